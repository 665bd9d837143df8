/*
 * Keeps each file as a string in a map and serves the file operations from it. Opening, appending,
 * replacing and removing look up their fault first, so a switched-on error comes before any
 * change. Appends and replacements draw on one shared count, room_. A reader owns a copy of the
 * bytes, while an append handle holds just a reference and a path and writes back through the file
 * system.
 */
#include "io/memory_file_system.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace dralvex {

namespace {

// Holds a copy: later appends to the file are not seen, as with a file on disk.
class MemoryInputFile : public InputFile {
 public:
  explicit MemoryInputFile(std::string bytes) : bytes_(std::move(bytes)) {}
  std::size_t read(char* buffer, std::size_t size) override {
    // at_ never passes the size, so the subtraction cannot wrap. Ten bytes read four at a time
    // give 4, 4, 2, then 0 for the end.
    const std::size_t n = std::min(size, bytes_.size() - at_);
    std::memcpy(buffer, bytes_.data() + at_, n);
    at_ += n;
    return n;
  }
  std::int64_t known_size() const override { return static_cast<std::int64_t>(bytes_.size()); }

 private:
  std::string bytes_;
  std::size_t at_ = 0;
};

}  // namespace

std::unique_ptr<InputFile> memory_input(std::string bytes) { return std::make_unique<MemoryInputFile>(std::move(bytes)); }

// Appends through the file system, so its switches apply to every append.
class MemoryAppendFile : public AppendFile {
 public:
  // Keeps a reference, so the file system must outlive the handle.
  MemoryAppendFile(MemoryFileSystem& fs, std::string path) : fs_(fs), path_(std::move(path)) {}
  FileStatus append(std::string_view bytes) override { return fs_.append(path_, bytes); }

 private:
  MemoryFileSystem& fs_;
  std::string path_;
};

void MemoryFileSystem::fail(Operation operation, const std::string& path, int error) {
  if (error == 0) {
    faults_.erase({operation, path});
  } else {
    faults_[{operation, path}] = error;
  }
}

int MemoryFileSystem::fault(Operation operation, const std::string& path) const {
  const auto found = faults_.find({operation, path});
  return found == faults_.end() ? 0 : found->second;
}

FileStatus MemoryFileSystem::append(const std::string& path, std::string_view bytes) {
  if (const int error = fault(Operation::Append, path)) return FileStatus{error};
  // With 5 bytes of room, an append of 8 stores the first 5, leaves room_ at 0 and returns ENOSPC.
  const std::size_t fits = std::min(bytes.size(), room_);
  files[path].append(bytes.substr(0, fits));
  room_ -= fits;
  return fits == bytes.size() ? FileStatus{} : FileStatus{ENOSPC};
}

OpenResult<InputFile> MemoryFileSystem::open_for_reading(const std::string& path) {
  if (const int error = fault(Operation::OpenForReading, path)) return {nullptr, error};
  const auto found = files.find(path);
  if (found == files.end()) return {nullptr, ENOENT};
  return {std::make_unique<MemoryInputFile>(found->second), 0};
}

OpenResult<AppendFile> MemoryFileSystem::open_for_appending(const std::string& path) {
  if (const int error = fault(Operation::OpenForAppending, path)) return {nullptr, error};
  // Indexing the map creates an empty file when there is none and leaves an existing one as it is.
  files[path];
  return {std::make_unique<MemoryAppendFile>(*this, path), 0};
}

FileStatus MemoryFileSystem::replace_atomically(const std::string& path, std::string_view bytes) {
  if (const int error = fault(Operation::Replace, path)) return FileStatus{error};
  // Checked before anything changes, so a replacement is all or nothing, unlike an append; one
  // that exactly fills the room still succeeds.
  if (bytes.size() > room_) return FileStatus{ENOSPC};
  files[path] = std::string(bytes);
  room_ -= bytes.size();
  replaced.push_back(path);
  return {};
}

FileStatus MemoryFileSystem::remove_file(const std::string& path) {
  if (const int error = fault(Operation::Remove, path)) return FileStatus{error};
  if (files.erase(path) == 0) return FileStatus{ENOENT};
  removed.push_back(path);
  return {};
}

bool MemoryFileSystem::same_file(const std::string& a, const std::string& b) {
  return a == b && files.count(a) == 1;
}

}  // namespace dralvex
