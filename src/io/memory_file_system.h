// Files kept in memory, for tests and fuzzing: no folder, no disk. Fault
// switches make chosen operations fail as they can on a real disk.
#ifndef DRALVEX_IO_MEMORY_FILE_SYSTEM_H_
#define DRALVEX_IO_MEMORY_FILE_SYSTEM_H_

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
  // The operations that a fault switch can make fail.
  enum class Operation { OpenForReading, OpenForAppending, Append, Replace, Remove };

  // Paths are taken as they are: "./zev.lex" and "zev.lex" are two files.
  std::map<std::string, std::string> files;
  // The paths removed and replaced, in order; failed attempts are not listed.
  std::vector<std::string> removed;
  std::vector<std::string> replaced;

  // From now on `operation` on `path` fails with `error` (an errno value)
  // and changes nothing; an error of 0 switches the fault off.
  void fail(Operation operation, const std::string& path, int error);
  // Appends and replacements may write `bytes` more in all, then fail with
  // ENOSPC as on a full disk: an append writes what still fits, and a
  // replacement that does not fit leaves the old file whole. Removing or
  // replacing a file gives no room back.
  void limit_writes(std::size_t bytes) { room_ = bytes; }

  OpenResult<InputFile> open_for_reading(const std::string& path) override;
  OpenResult<AppendFile> open_for_appending(const std::string& path) override;
  FileStatus replace_atomically(const std::string& path, std::string_view bytes) override;
  FileStatus remove_file(const std::string& path) override;
  bool same_file(const std::string& a, const std::string& b) override;

 private:
  friend class MemoryAppendFile;

  // The errno value switched on for `operation` on `path`, or 0.
  int fault(Operation operation, const std::string& path) const;
  FileStatus append(const std::string& path, std::string_view bytes);

  std::map<std::pair<Operation, std::string>, int> faults_;
  std::size_t room_ = std::numeric_limits<std::size_t>::max();
};

}  // namespace dralvex

#endif  // DRALVEX_IO_MEMORY_FILE_SYSTEM_H_
