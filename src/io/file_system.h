// File access, behind a small interface so that tests can replace it.
#ifndef DRALVEX_IO_FILE_SYSTEM_H_
#define DRALVEX_IO_FILE_SYSTEM_H_

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "io/page_block.h"

namespace dralvex {

// The outcome of a file operation: success, or the errno value that made
// it fail (ENOENT, EACCES, ENOSPC, ...), ready for strerror().
struct FileStatus {
  int error = 0;
  explicit operator bool() const { return error == 0; }
};

// Writes all of `bytes` to the descriptor `fd`, retrying after interrupts and
// short writes; a write that makes no progress fails with EIO.
FileStatus write_all(int fd, std::string_view bytes);

// The error of a file that exists but is no regular file (a FIFO, a
// device): no system call sets it, so it never stands for an errno value.
inline constexpr int NOT_REGULAR_FILE = -1;

// The error of an input that is the file standard output writes to (see
// InputFile::is_standard_output), not read for that reason.
inline constexpr int INPUT_IS_OUTPUT = -2;

// The error of a copy whose source no longer holds the bytes it held when
// it was first read: the copy is not used.
inline constexpr int SOURCE_CHANGED = -3;

// The text that explains an error value, for messages: strerror()'s,
// "not a regular file", "input file is output file" or "file changed
// while it was copied".
std::string error_text(int error);

// Which file a name stood for, and which version of it: a file written or
// replaced since then has another identity (unless the clock and the size
// are fooled).
struct FileIdentity {
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  std::int64_t size = 0;
  std::int64_t modified_seconds = 0;
  std::int64_t modified_nanoseconds = 0;
};
bool operator==(const FileIdentity& a, const FileIdentity& b);
inline bool operator!=(const FileIdentity& a, const FileIdentity& b) { return !(a == b); }

// A replacement that worked, with the identity of the new file, or the
// error value of the failure.
struct ReplaceResult {
  FileIdentity identity;
  int error = 0;
  explicit operator bool() const { return error == 0; }
};

// A file just opened, or the errno value of the failure to open it.
template <typename File>
struct OpenResult {
  std::unique_ptr<File> file;  // null exactly when error is not 0
  int error = 0;
};

// A file opened for reading. Every file is read to its end, whatever size
// the system stated for it (files under /proc state 0).
class InputFile {
 public:
  virtual ~InputFile() = default;
  // Reads up to `size` bytes into `buffer`; returns 0 at the end and after
  // a failed read. A pipe or terminal returns what it holds, without
  // waiting for `size`.
  virtual std::size_t read(char* buffer, std::size_t size) = 0;
  // The errno of the read that failed; 0 while none has. A 0 from read()
  // with no error is the end of the file.
  int error() const { return error_; }
  // The size a regular file had at opening (what a progress line expects
  // to read); -1 for other files.
  virtual std::int64_t known_size() const { return -1; }
  // True when this is the regular file that standard output writes to:
  // whoever writes as it reads would read back its own output, without end.
  virtual bool is_standard_output() const { return false; }

 protected:
  int error_ = 0;
};

// A file opened for appending.
class AppendFile {
 public:
  virtual ~AppendFile() = default;
  // Appends `bytes` with a single write, so the record reaches the file
  // whole before the call returns. Fails when not all of it was written;
  // the part written before the failure stays in the file.
  virtual FileStatus append(std::string_view bytes) = 0;
  // Cuts the file back to the length it had when it was opened, dropping
  // every byte appended since (fails on pipes and devices).
  virtual FileStatus cut_back() = 0;
  // From now until the object goes, SIGINT, SIGTERM or SIGHUP cut the file
  // back before the program ends with status 128 + the signal's number.
  virtual void cut_back_when_interrupted() = 0;
};

// An advisory lock, held until the object goes.
class FileLock {
 public:
  virtual ~FileLock() = default;
};

// The bytes of a new file made as they are written: a ContentWriter hands
// them to `put` a piece at a time and returns the first failure, put's or
// its own (a source that could not be read, or SOURCE_CHANGED); a failure
// leaves no new file.
using PutBytes = std::function<FileStatus(std::string_view piece)>;
using ContentWriter = std::function<FileStatus(const PutBytes& put)>;

// A name in a folder, and whether it names a folder (links followed).
struct FolderEntry {
  std::string name;
  bool folder = false;
};

class FileSystem {
 public:
  virtual ~FileSystem() = default;
  // Fails when the file is missing, unreadable or a folder (EISDIR).
  virtual OpenResult<InputFile> open_for_reading(const std::string& path) = 0;
  // Opens a regular file, or a link to one, and sets `identity` to its
  // identity. Never waits (a FIFO is refused at once). Fails with EISDIR
  // for a folder and NOT_REGULAR_FILE for any other kind of file.
  virtual OpenResult<InputFile> open_regular_file(const std::string& path, FileIdentity& identity) = 0;
  // Sets `identity` to that of the file `path` names now, links followed;
  // fails with ENOENT when there is none.
  virtual FileStatus identify(const std::string& path, FileIdentity& identity) = 0;
  // Opens a regular file, or a link to one, creating it when absent. Never
  // waits: a FIFO or a device fails at once with NOT_REGULAR_FILE (a folder
  // with EISDIR).
  virtual OpenResult<AppendFile> open_for_appending(const std::string& path) = 0;
  // Creates `path` as a new, empty file to append to. Fails with EEXIST
  // when anything has that name, a symbolic link included (dangling or
  // not): an existing file is never opened, nor a link's target.
  virtual OpenResult<AppendFile> create_new(const std::string& path) = 0;
  // Takes the lock that replacements of `path` hold: every program that
  // takes it for the same file (links followed) waits for the one holding
  // it. A check of the file's identity made under the lock still holds
  // at the rename of a replacement made under it.
  virtual OpenResult<FileLock> lock_for_replacing(const std::string& path) = 0;
  // Writes what `write` makes (or `bytes`) to a new file of a unique name
  // beside `path` (beside the
  // target of a link, a dangling one too: the link stays), created
  // exclusively, and renames it over `path`. A signal that ends the program
  // meanwhile removes the temporary file.
  // Only a regular file, or no file, is replaced: a folder fails with
  // EISDIR, anything else with NOT_REGULAR_FILE. The new file has the old
  // one's permissions; a first one gets those of any new file. On any
  // failure the old file stays whole and the temporary file is removed.
  virtual ReplaceResult replace_atomically(const std::string& path, const ContentWriter& write) = 0;
  ReplaceResult replace_atomically(const std::string& path, std::string_view bytes) {
    return replace_atomically(path, whole(bytes));
  }
  // Creates `path` holding what `write` makes (or `bytes`), whole or not at
  // all: it is written to
  // a new file of a unique name beside `path`, which then gets the name
  // `path` only if nothing has it. Fails with EEXIST when anything has that
  // name, a symbolic link included (dangling or not): no existing file is
  // replaced, and no link is followed. On any failure no file is left.
  virtual ReplaceResult create_atomically(const std::string& path, const ContentWriter& write) = 0;
  ReplaceResult create_atomically(const std::string& path, std::string_view bytes) {
    return create_atomically(path, whole(bytes));
  }
  // Renames the file `from` to `to`, which must not exist (EEXIST when
  // anything has that name, a dangling link included), in one step: the
  // file has one name or the other, never both and never neither. Fails
  // where the system cannot do that (another file system, one that cannot
  // refuse to replace).
  virtual FileStatus move_new(const std::string& from, const std::string& to) = 0;
  // Deletes a file (never a folder); fails when nothing was deleted.
  virtual FileStatus remove_file(const std::string& path) = 0;
  // True when both names exist and name the same file, or when neither
  // exists and both name the same place, so that creating one creates both.
  virtual bool same_file(const std::string& a, const std::string& b) = 0;
  // Fills `entries` with the entries of the folder `path` whose names begin
  // with `start`, "." and ".." left out, in no particular order, and stops
  // after `most` + 1 of them, so that a caller can tell there are more
  // than it takes. Fails when the folder cannot be read.
  virtual FileStatus list_folder(const std::string& path, std::string_view start, std::size_t most,
                                 std::vector<FolderEntry>& entries) = 0;

 private:
  static ContentWriter whole(std::string_view bytes) {
    return [bytes](const PutBytes& put) { return put(bytes); };
  }
};

// Reads a whole file into `contents` (left empty when it cannot be opened).
FileStatus read_whole_file(FileSystem& fs, const std::string& path, std::string& contents);

// Reads a whole regular file (see open_regular_file) to its end into
// `contents`. Fails with EIO, `contents` left empty, when fewer bytes than
// the file's stated size could be read: half a file is never taken for all
// of it.
FileStatus read_regular_file(FileSystem& fs, const std::string& path, std::string& contents, FileIdentity& identity);
// The same into a block of whole pages made present at once (a large file
// read once: no fault for each page it fills); its first `size` bytes are
// the file's.
FileStatus read_regular_file(FileSystem& fs, const std::string& path, PageBlock& contents, std::size_t& size,
                             FileIdentity& identity);

// The process's standard input (descriptor 0), read as it comes; redirected
// from a regular file, its known size is that file's from here on. It stays
// open when the object goes.
std::unique_ptr<InputFile> standard_input();

// The operating system's files.
class PosixFileSystem : public FileSystem {
 public:
  OpenResult<InputFile> open_for_reading(const std::string& path) override;
  OpenResult<InputFile> open_regular_file(const std::string& path, FileIdentity& identity) override;
  FileStatus identify(const std::string& path, FileIdentity& identity) override;
  OpenResult<AppendFile> open_for_appending(const std::string& path) override;
  OpenResult<AppendFile> create_new(const std::string& path) override;
  OpenResult<FileLock> lock_for_replacing(const std::string& path) override;
  using FileSystem::create_atomically;
  using FileSystem::replace_atomically;
  ReplaceResult replace_atomically(const std::string& path, const ContentWriter& write) override;
  ReplaceResult create_atomically(const std::string& path, const ContentWriter& write) override;
  FileStatus move_new(const std::string& from, const std::string& to) override;
  FileStatus remove_file(const std::string& path) override;
  bool same_file(const std::string& a, const std::string& b) override;
  FileStatus list_folder(const std::string& path, std::string_view start, std::size_t most,
                         std::vector<FolderEntry>& entries) override;
};

}  // namespace dralvex

#endif  // DRALVEX_IO_FILE_SYSTEM_H_
