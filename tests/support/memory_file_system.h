// Files kept in memory, for tests and fuzzing: no folder, no disk. Fault
// switches make chosen operations fail as they can on a real disk.
#ifndef DRALVEX_TESTS_SUPPORT_MEMORY_FILE_SYSTEM_H_
#define DRALVEX_TESTS_SUPPORT_MEMORY_FILE_SYSTEM_H_

#include <cstddef>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "io/file_system.h"

namespace dralvex {

// A file that reads `bytes`: a test's standard input.
std::unique_ptr<InputFile> memory_input(std::string bytes);

class MemoryFileSystem : public FileSystem {
 public:
  // The operations that a fault switch can make fail. OpenForReading
  // covers both ways of opening; Read makes the first read of the file
  // fail with the errno, as after a read error. Replace fails a replacement before
  // anything is written, Rename at its last step; Move fails a move_new()
  // from the path. A creation with create_atomically() is a replacement of
  // a file that is not there yet: CreateNew, Replace and Rename all apply
  // to it.
  enum class Operation {
    OpenForReading, Read, Identify, OpenForAppending, CreateNew, Lock, Append, Replace, Rename, Move, Remove
  };

  // Paths are taken as they are: "./zev.lex" and "zev.lex" are two files.
  // A replacement's temporary file is here too while it is written, named
  // after the target: "./zev.lex.tmp1".
  std::map<std::string, std::string> files;
  // The paths removed and replaced, in order; failed attempts are not
  // listed. The temporary files that failed replacements removed are.
  std::vector<std::string> removed;
  std::vector<std::string> replaced;

  // From now on `operation` on `path` fails with `error` (an errno value,
  // or NOT_REGULAR_FILE) and changes nothing; an error of 0 switches the
  // fault off.
  void fail(Operation operation, const std::string& path, int error);
  // Appends and replacements may write `bytes` more in all, then fail with
  // ENOSPC as on a full disk: an append writes what still fits, and a
  // replacement writes what fits to its temporary file, then removes it.
  // Removing, replacing or cutting back a file gives no room back; only a failed
  // replacement's temporary file gives back what it took.
  void limit_writes(std::size_t bytes) { room_ = bytes; }

  // A file's identity here is its name, its size and a digest of its bytes
  // (for the modification time): a change that keeps every byte is unseen.
  OpenResult<InputFile> open_for_reading(const std::string& path) override;
  OpenResult<InputFile> open_regular_file(const std::string& path, FileIdentity& identity) override;
  FileStatus identify(const std::string& path, FileIdentity& identity) override;
  OpenResult<AppendFile> open_for_appending(const std::string& path) override;
  OpenResult<AppendFile> create_new(const std::string& path) override;
  // A lock that excludes nothing: one program runs here.
  OpenResult<FileLock> lock_for_replacing(const std::string& path) override;
  using FileSystem::create_atomically;
  using FileSystem::replace_atomically;
  ReplaceResult replace_atomically(const std::string& path, const ContentWriter& write) override;
  ReplaceResult create_atomically(const std::string& path, const ContentWriter& write) override;
  FileStatus move_new(const std::string& from, const std::string& to) override;
  FileStatus remove_file(const std::string& path) override;
  bool same_file(const std::string& a, const std::string& b) override;
  // The folders are those the paths name: "docs/a.md" makes a folder
  // "docs"; "." (or "") is the one of the names without a folder, with or
  // without "./".
  FileStatus list_folder(const std::string& path, std::string_view start, std::size_t most,
                         std::vector<FolderEntry>& entries) override;

 private:
  friend class MemoryAppendFile;

  // The errno value switched on for `operation` on `path`, or 0.
  int fault(Operation operation, const std::string& path) const;
  FileStatus append(const std::string& path, std::string_view bytes);

  std::map<std::pair<Operation, std::string>, int> faults_;
  std::size_t room_ = std::numeric_limits<std::size_t>::max();
  int temporaries_ = 0;  // names the temporary files
};

}  // namespace dralvex

#endif  // DRALVEX_TESTS_SUPPORT_MEMORY_FILE_SYSTEM_H_
