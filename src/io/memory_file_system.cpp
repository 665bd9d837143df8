#include "io/memory_file_system.h"

#include <algorithm>
#include <cstring>

namespace dralvex {

namespace {

// Holds a copy: later appends to the file are not seen, as with a file on disk.
class MemoryInputFile : public InputFile {
 public:
  explicit MemoryInputFile(std::string bytes) : bytes_(std::move(bytes)) {}
  std::size_t read(char* buffer, std::size_t size) override {
    const std::size_t n = std::min(size, bytes_.size() - at_);
    std::memcpy(buffer, bytes_.data() + at_, n);
    at_ += n;
    return n;
  }

 private:
  std::string bytes_;
  std::size_t at_ = 0;
};

class MemoryAppendFile : public AppendFile {
 public:
  MemoryAppendFile(std::map<std::string, std::string>& files, std::string path)
      : files_(files), path_(std::move(path)) {}
  bool append(std::string_view bytes) override {
    files_[path_].append(bytes);
    return true;
  }

 private:
  std::map<std::string, std::string>& files_;
  std::string path_;
};

}  // namespace

std::unique_ptr<InputFile> MemoryFileSystem::open_for_reading(const std::string& path) {
  const auto found = files.find(path);
  if (found == files.end()) return nullptr;
  return std::make_unique<MemoryInputFile>(found->second);
}

std::unique_ptr<AppendFile> MemoryFileSystem::open_for_appending(const std::string& path) {
  files[path];
  return std::make_unique<MemoryAppendFile>(files, path);
}

bool MemoryFileSystem::replace_atomically(const std::string& path, std::string_view bytes) {
  files[path] = std::string(bytes);
  return true;
}

bool MemoryFileSystem::remove_file(const std::string& path) { return files.erase(path) == 1; }

bool MemoryFileSystem::same_file(const std::string& a, const std::string& b) {
  return a == b && files.count(a) == 1;
}

}  // namespace dralvex
