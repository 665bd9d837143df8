// Files kept in memory, for tests and fuzzing: no folder, no disk.
#ifndef DRALVEX_IO_MEMORY_FILE_SYSTEM_H_
#define DRALVEX_IO_MEMORY_FILE_SYSTEM_H_

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "io/file_system.h"

namespace dralvex {

class MemoryFileSystem : public FileSystem {
 public:
  // Paths are taken as they are: "./zev.lex" and "zev.lex" are two files.
  std::map<std::string, std::string> files;

  std::unique_ptr<InputFile> open_for_reading(const std::string& path) override;
  std::unique_ptr<AppendFile> open_for_appending(const std::string& path) override;
  bool replace_atomically(const std::string& path, std::string_view bytes) override;
  bool remove_file(const std::string& path) override;
  bool same_file(const std::string& a, const std::string& b) override;
};

}  // namespace dralvex

#endif  // DRALVEX_IO_MEMORY_FILE_SYSTEM_H_
