#include "io/file_system.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace dralvex {

namespace {

class PosixInputFile : public InputFile {
 public:
  // A regular file is limited to its size at opening; other readable files
  // (pipes, devices) are read to their end.
  PosixInputFile(int fd, bool limited, off_t size, bool owned = true)
      : fd_(fd), limited_(limited), owned_(owned), size_(size), left_(size) {}
  ~PosixInputFile() override {
    if (owned_) ::close(fd_);
  }

  std::size_t read(char* buffer, std::size_t size) override {
    if (limited_) {
      if (left_ <= 0) return 0;
      if (static_cast<off_t>(size) > left_) size = static_cast<std::size_t>(left_);
    }
    for (;;) {
      const ssize_t n = ::read(fd_, buffer, size);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) return 0;
      left_ -= n;
      return static_cast<std::size_t>(n);
    }
  }

  std::int64_t known_size() const override { return limited_ ? static_cast<std::int64_t>(size_) : -1; }

 private:
  int fd_;
  bool limited_;
  bool owned_;
  off_t size_;
  off_t left_;
};

// The failure that errno names after a failed call.
FileStatus last_error() { return FileStatus{errno}; }

// Writes all of `bytes`, retrying after interrupts and short writes.
FileStatus write_all(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return last_error();
    if (n == 0) return FileStatus{EIO};  // no progress and no errno: never loop on it
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return {};
}

class PosixAppendFile : public AppendFile {
 public:
  explicit PosixAppendFile(int fd) : fd_(fd) {}
  ~PosixAppendFile() override { ::close(fd_); }

  FileStatus append(std::string_view bytes) override { return write_all(fd_, bytes); }

 private:
  int fd_;
};

}  // namespace

FileStatus read_whole_file(FileSystem& fs, const std::string& path, std::string& contents) {
  contents.clear();
  auto opened = fs.open_for_reading(path);
  if (!opened.file) return FileStatus{opened.error};
  char buffer[65536];
  while (const std::size_t n = opened.file->read(buffer, sizeof buffer)) contents.append(buffer, n);
  return {};
}

std::unique_ptr<InputFile> standard_input() {
  // Redirected from a regular file, its size from here on is known.
  struct stat info;
  const off_t at = ::lseek(STDIN_FILENO, 0, SEEK_CUR);
  if (::fstat(STDIN_FILENO, &info) == 0 && S_ISREG(info.st_mode) && at >= 0 && at <= info.st_size)
    return std::make_unique<PosixInputFile>(STDIN_FILENO, true, info.st_size - at, false);
  return std::make_unique<PosixInputFile>(STDIN_FILENO, false, 0, false);
}

OpenResult<InputFile> PosixFileSystem::open_for_reading(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return {nullptr, errno};
  struct stat info;
  const int error = ::fstat(fd, &info) != 0 ? errno : S_ISDIR(info.st_mode) ? EISDIR : 0;
  if (error != 0) {
    ::close(fd);
    return {nullptr, error};
  }
  return {std::make_unique<PosixInputFile>(fd, S_ISREG(info.st_mode), info.st_size), 0};
}

OpenResult<AppendFile> PosixFileSystem::open_for_appending(const std::string& path) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
  if (fd < 0) return {nullptr, errno};
  return {std::make_unique<PosixAppendFile>(fd), 0};
}

FileStatus PosixFileSystem::replace_atomically(const std::string& path, std::string_view bytes) {
  // A symbolic link is kept: its target is the file replaced. An existing
  // file keeps its permissions.
  std::string target = path;
  struct stat info;
  if (::lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode)) {
    if (char* resolved = ::realpath(path.c_str(), nullptr)) {
      target = resolved;
      std::free(resolved);
    }
  }
  const bool existed = ::stat(target.c_str(), &info) == 0;
  const std::string temporary = target + ".tmp";
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) return last_error();
  // The first failure is the one reported; later steps are skipped.
  FileStatus status;
  if (existed && ::fchmod(fd, info.st_mode & 07777) != 0) status = last_error();
  if (status) status = write_all(fd, bytes);
  if (status && ::fsync(fd) != 0) status = last_error();
  if (::close(fd) != 0 && status) status = last_error();
  if (status && ::rename(temporary.c_str(), target.c_str()) != 0) status = last_error();
  if (!status) ::unlink(temporary.c_str());
  return status;
}

FileStatus PosixFileSystem::remove_file(const std::string& path) {
  if (::unlink(path.c_str()) != 0) return last_error();
  return {};
}

bool PosixFileSystem::same_file(const std::string& a, const std::string& b) {
  struct stat first, second;
  if (::stat(a.c_str(), &first) != 0 || ::stat(b.c_str(), &second) != 0) return false;
  return first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

}  // namespace dralvex
