// File access, behind a small interface so that tests can replace it.
#ifndef DRALVEX_IO_FILE_SYSTEM_H_
#define DRALVEX_IO_FILE_SYSTEM_H_

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace dralvex {

// The outcome of a file operation: success, or the errno value that made
// it fail (ENOENT, EACCES, ENOSPC, ...), ready for strerror().
struct FileStatus {
  int error = 0;
  explicit operator bool() const { return error == 0; }
};

// A file just opened, or the errno value of the failure to open it.
template <typename File>
struct OpenResult {
  std::unique_ptr<File> file;  // null exactly when error is not 0
  int error = 0;
};

// A file opened for reading. A regular file is read as it was when it was
// opened: bytes appended later are not returned.
class InputFile {
 public:
  virtual ~InputFile() = default;
  // Reads up to `size` bytes into `buffer`; returns 0 at the end (or on error).
  // A pipe or terminal returns what it holds, without waiting for `size`.
  virtual std::size_t read(char* buffer, std::size_t size) = 0;
  // The number of bytes a read to the end returns, when known at opening
  // (a regular file); -1 otherwise.
  virtual std::int64_t known_size() const { return -1; }
};

// A file opened for appending.
class AppendFile {
 public:
  virtual ~AppendFile() = default;
  // Appends `bytes` with a single write, so the record reaches the file
  // whole before the call returns. Fails when not all of it was written;
  // the part written before the failure stays in the file.
  virtual FileStatus append(std::string_view bytes) = 0;
};

class FileSystem {
 public:
  virtual ~FileSystem() = default;
  // Fails when the file is missing, unreadable or a folder (EISDIR).
  virtual OpenResult<InputFile> open_for_reading(const std::string& path) = 0;
  // Creates the file when it is absent.
  virtual OpenResult<AppendFile> open_for_appending(const std::string& path) = 0;
  // Writes `bytes` to a temporary file beside `path` and renames it over
  // `path`; on any failure the old file stays whole.
  virtual FileStatus replace_atomically(const std::string& path, std::string_view bytes) = 0;
  // Deletes a file (never a folder); fails when nothing was deleted.
  virtual FileStatus remove_file(const std::string& path) = 0;
  // True when both names exist and name the same file.
  virtual bool same_file(const std::string& a, const std::string& b) = 0;
};

// Reads a whole file into `contents` (left empty when it cannot be opened).
FileStatus read_whole_file(FileSystem& fs, const std::string& path, std::string& contents);

// The process's standard input (descriptor 0), read as it comes; redirected
// from a regular file, it has that file's size from here on. It stays open
// when the object goes.
std::unique_ptr<InputFile> standard_input();

// The operating system's files.
class PosixFileSystem : public FileSystem {
 public:
  OpenResult<InputFile> open_for_reading(const std::string& path) override;
  OpenResult<AppendFile> open_for_appending(const std::string& path) override;
  FileStatus replace_atomically(const std::string& path, std::string_view bytes) override;
  FileStatus remove_file(const std::string& path) override;
  bool same_file(const std::string& a, const std::string& b) override;
};

}  // namespace dralvex

#endif  // DRALVEX_IO_FILE_SYSTEM_H_
