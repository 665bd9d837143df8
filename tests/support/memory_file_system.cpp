/*
 * Simulates a disk with one map from path to bytes, returning errno values for missing files,
 * taken names and lack of room. Most operations ask fault() for their path before they look at the
 * map, so a switched-on error wins over ENOENT or EEXIST. Appends and replacements draw on the
 * same room_, so what one writes leaves less for the other. An input file owns its bytes, while an
 * append file refers back to the file system, which must outlive it.
 */
#include "support/memory_file_system.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <functional>

namespace dralvex {

namespace {

// Holds a copy: later appends to the file are not seen, as with a file on disk.
class MemoryInputFile : public InputFile {
 public:
  // `error`, when not 0, is what the first read fails with.
  MemoryInputFile(std::string bytes, int error) : bytes_(std::move(bytes)) { error_ = error; }
  std::size_t read(char* buffer, std::size_t size) override {
    // The end of the file returns 0 too, so only error_ tells a failure from the end.
    if (error_ != 0) return 0;
    // at_ never passes the size, so the subtraction cannot wrap.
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

FileIdentity identity_of(const std::string& path, const std::string& bytes) {
  FileIdentity identity;
  identity.inode = std::hash<std::string>{}(path);
  identity.size = static_cast<std::int64_t>(bytes.size());
  // A change of the same length still shows: "abc" made "abd" keeps inode and size, and only this
  // hash differs.
  identity.modified_seconds = static_cast<std::int64_t>(std::hash<std::string>{}(bytes));
  return identity;
}

}  // namespace

std::unique_ptr<InputFile> memory_input(std::string bytes) { return std::make_unique<MemoryInputFile>(std::move(bytes), 0); }

// Appends through the file system, so its switches apply to every append.
class MemoryAppendFile : public AppendFile {
 public:
  // operator[] makes an empty file where none exists, so opening alone creates it. length_ is read
  // through path_, which must stay declared before it because path has been moved from.
  MemoryAppendFile(MemoryFileSystem& fs, std::string path)
      : fs_(fs), path_(std::move(path)), length_(fs_.files[path_].size()) {}
  FileStatus append(std::string_view bytes) override { return fs_.append(path_, bytes); }
  FileStatus cut_back() override {
    fs_.files[path_].resize(length_);
    return {};
  }
  void cut_back_when_interrupted() override {}

 private:
  MemoryFileSystem& fs_;
  std::string path_;
  std::size_t length_;  // at opening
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
  // With room for 3, an append of 5 bytes writes 3, leaves room_ at 0 and returns ENOSPC.
  const std::size_t fits = std::min(bytes.size(), room_);
  files[path].append(bytes.substr(0, fits));
  room_ -= fits;
  return fits == bytes.size() ? FileStatus{} : FileStatus{ENOSPC};
}

OpenResult<InputFile> MemoryFileSystem::open_for_reading(const std::string& path) {
  if (const int error = fault(Operation::OpenForReading, path)) return {nullptr, error};
  const auto found = files.find(path);
  if (found == files.end()) return {nullptr, ENOENT};
  // The read fault is fixed at opening; switching it later does not reach a file already open.
  return {std::make_unique<MemoryInputFile>(found->second, fault(Operation::Read, path)), 0};
}

OpenResult<InputFile> MemoryFileSystem::open_regular_file(const std::string& path, FileIdentity& identity) {
  OpenResult<InputFile> opened = open_for_reading(path);
  // The identity is left untouched when the opening fails. An Identify fault plays no part here.
  if (opened.file) identity = identity_of(path, files[path]);
  return opened;
}

FileStatus MemoryFileSystem::identify(const std::string& path, FileIdentity& identity) {
  if (const int error = fault(Operation::Identify, path)) return FileStatus{error};
  const auto found = files.find(path);
  if (found == files.end()) return FileStatus{ENOENT};
  identity = identity_of(path, found->second);
  return {};
}

OpenResult<AppendFile> MemoryFileSystem::open_for_appending(const std::string& path) {
  if (const int error = fault(Operation::OpenForAppending, path)) return {nullptr, error};
  return {std::make_unique<MemoryAppendFile>(*this, path), 0};
}

OpenResult<AppendFile> MemoryFileSystem::create_new(const std::string& path) {
  if (const int error = fault(Operation::CreateNew, path)) return {nullptr, error};
  if (files.count(path) != 0) return {nullptr, EEXIST};
  return {std::make_unique<MemoryAppendFile>(*this, path), 0};
}

OpenResult<FileLock> MemoryFileSystem::lock_for_replacing(const std::string& path) {
  if (const int error = fault(Operation::Lock, path)) return {nullptr, error};
  return {std::make_unique<FileLock>(), 0};
}

ReplaceResult MemoryFileSystem::replace_atomically(const std::string& path, const ContentWriter& write) {
  if (const int error = fault(Operation::Replace, path)) return {{}, error};
  std::string temporary;
  do {
    // The counter serves all paths and is never reset; the loop also steps over a name that a test
    // has put in files itself.
    temporary = path + ".tmp" + std::to_string(++temporaries_);
  } while (files.count(temporary) != 0);
  // Makes the entry now, so that a writer that gives no pieces still leaves an empty file.
  files[temporary];
  std::size_t taken = 0;  // of the room
  // The result is what the writer returns, so a full disk stops the replacement only if the writer
  // passes on the status of its pieces.
  int error = write([&](std::string_view piece) {
                const std::size_t fits = std::min(piece.size(), room_);
                files[temporary].append(piece.substr(0, fits));
                room_ -= fits;
                taken += fits;
                return FileStatus{fits < piece.size() ? ENOSPC : 0};
              }).error;
  if (error == 0) error = fault(Operation::Rename, path);
  if (error != 0) {
    files.erase(temporary);
    // With room for 10, a piece of 12 takes 10 and fails; giving back 10 restores the room.
    room_ += taken;
    removed.push_back(temporary);
    return {{}, error};
  }
  // Until here the old bytes are untouched. The reference outlives the erase below, since a map
  // keeps its other elements in place.
  std::string& target = files[path];
  target = std::move(files[temporary]);
  files.erase(temporary);
  replaced.push_back(path);
  return {identity_of(path, target), 0};
}

ReplaceResult MemoryFileSystem::create_atomically(const std::string& path, const ContentWriter& write) {
  if (const int error = fault(Operation::CreateNew, path)) return {{}, error};
  if (files.count(path) != 0) return {{}, EEXIST};
  return replace_atomically(path, write);
}

FileStatus MemoryFileSystem::move_new(const std::string& from, const std::string& to) {
  if (const int error = fault(Operation::Move, from)) return FileStatus{error};
  const auto found = files.find(from);
  if (found == files.end()) return FileStatus{ENOENT};
  // Also refuses a move of a file onto itself, as the name is then taken.
  if (files.count(to) != 0) return FileStatus{EEXIST};
  std::string bytes = std::move(found->second);
  files.erase(found);
  files[to] = std::move(bytes);
  return {};
}

FileStatus MemoryFileSystem::remove_file(const std::string& path) {
  if (const int error = fault(Operation::Remove, path)) return FileStatus{error};
  if (files.erase(path) == 0) return FileStatus{ENOENT};
  removed.push_back(path);
  return {};
}

bool MemoryFileSystem::same_file(const std::string& a, const std::string& b) {
  return a == b;
}

FileStatus MemoryFileSystem::list_folder(const std::string& path, std::string_view start, std::size_t most,
                                         std::vector<FolderEntry>& entries) {
  entries.clear();
  auto plain = [](std::string_view name) { return name.substr(0, 2) == "./" ? name.substr(2) : name; };
  std::string folder(plain(path));
  if (folder == ".") folder.clear();
  // The slash keeps "docs" from matching "docs2/a.md".
  if (!folder.empty() && folder.back() != '/') folder += '/';
  // The top folder exists even without files; another exists only if some file lies under it.
  bool found = folder.empty();
  for (const auto& file : files) {
    const std::string_view name = plain(file.first);
    if (name.substr(0, folder.size()) != folder) continue;
    // Set before the filter on start, so a folder without matching names gives success and an
    // empty list, not ENOENT.
    found = true;
    const std::string_view rest = name.substr(folder.size());
    const std::size_t slash = rest.find('/');
    // For "docs/sub/b.md" in "docs" the rest is "sub/b.md", and the entry is "sub", a folder.
    // Without a slash the entry is the whole rest.
    const std::string_view entry = rest.substr(0, slash);
    if (entry.substr(0, start.size()) != start) continue;
    // Several files under one subfolder would otherwise list it repeatedly.
    const bool seen = std::any_of(entries.begin(), entries.end(), [&](const FolderEntry& e) { return e.name == entry; });
    if (!seen) entries.push_back({std::string(entry), slash != std::string_view::npos});
    // Stops at one entry more than most, so a caller can tell that the list was cut short.
    if (entries.size() > most) break;
  }
  return FileStatus{found ? 0 : ENOENT};
}

}  // namespace dralvex
