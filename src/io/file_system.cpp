#include "io/file_system.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <optional>
#include <utility>

#include "io/interrupt_cleanup.h"

namespace dralvex {

namespace {

class PosixInputFile : public InputFile {
 public:
  // `size` is a regular file's size at opening, -1 for other files.
  PosixInputFile(int fd, std::int64_t size, bool owned = true)
      : fd_(fd), owned_(owned), size_(size), is_standard_output_(names_standard_output(fd)) {}
  ~PosixInputFile() override {
    if (owned_) ::close(fd_);
  }

  std::size_t read(char* buffer, std::size_t size) override {
    for (;;) {
      const ssize_t n = ::read(fd_, buffer, size);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) error_ = errno;
      if (n <= 0) return 0;
      return static_cast<std::size_t>(n);
    }
  }

  std::int64_t known_size() const override { return size_; }
  bool is_standard_output() const override { return is_standard_output_; }

 private:
  // The same regular file as standard output, opened under any name. With
  // standard output closed, a file opened may itself get its descriptor.
  static bool names_standard_output(int fd) {
    struct stat in, out;
    return fd != STDOUT_FILENO && ::fstat(fd, &in) == 0 && S_ISREG(in.st_mode) && ::fstat(STDOUT_FILENO, &out) == 0 &&
           in.st_dev == out.st_dev && in.st_ino == out.st_ino;
  }

  int fd_;
  bool owned_;
  std::int64_t size_;
  bool is_standard_output_;
};

// The failure that errno names after a failed call.
FileStatus last_error() { return FileStatus{errno}; }

FileIdentity identity_of(const struct stat& info) {
  return {static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino), info.st_size,
          info.st_mtim.tv_sec, info.st_mtim.tv_nsec};
}

// 0 for a regular file, else the error of a file of that kind.
int kind_error(mode_t mode) { return S_ISREG(mode) ? 0 : S_ISDIR(mode) ? EISDIR : NOT_REGULAR_FILE; }

// Creates a file named `base` + "." + six random letters, exclusively: never
// an existing file nor a link planted under that name. Mode 0666, so the
// umask and the folder's default ACL apply as to any new file. Returns the
// descriptor, or -1 with errno set.
int create_unique_file(const std::string& base, std::string& name) {
  static constexpr char LETTERS[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  for (int attempt = 0; attempt < 100; ++attempt) {
    unsigned char random[6];
    const ssize_t got = ::getrandom(random, sizeof random, 0);
    if (got < 0 && errno != EINTR) return -1;
    if (got != static_cast<ssize_t>(sizeof random)) continue;
    name = base + '.';
    for (const unsigned char r : random) name += LETTERS[r % (sizeof LETTERS - 1)];
    const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;  // errno is EEXIST
}

FileStatus read_to_end(InputFile& file, std::string& contents) {
  char buffer[65536];
  while (const std::size_t n = file.read(buffer, sizeof buffer)) contents.append(buffer, n);
  return FileStatus{file.error()};
}

// Creates a temporary file beside `target` (see create_unique_file) that
// `interrupted` removes when a signal comes: signals are held from before
// its creation until it is registered. -1, with errno set, for none.
int create_temporary(const std::string& target, InterruptCleanup& interrupted, std::string& temporary) {
  interrupted.hold_signals();
  const int fd = create_unique_file(target, temporary);
  if (fd >= 0) interrupted.register_step(temporary);
  return fd;
}

// Writes the bytes `write` makes to the new file `fd`, makes them durable, sets `written`
// to what the file is then and closes it, unless `status` is a failure
// already. The first failure is the one returned; `fd` is always closed.
// A rename or a link keeps the inode and the modification time, so
// `written` is the identity of the file under its final name.
FileStatus finish_new_file(int fd, const ContentWriter& write, struct stat& written, FileStatus status) {
  if (status) status = write([fd](std::string_view piece) { return write_all(fd, piece); });
  if (status && ::fsync(fd) != 0) status = last_error();
  if (status && ::fstat(fd, &written) != 0) status = last_error();
  if (::close(fd) != 0 && status) status = last_error();
  return status;
}

class PosixAppendFile : public AppendFile {
 public:
  PosixAppendFile(int fd, off_t length) : fd_(fd), length_(length) {}
  ~PosixAppendFile() override {
    interrupted_.reset();  // before the descriptor goes
    ::close(fd_);
  }

  FileStatus append(std::string_view bytes) override { return write_all(fd_, bytes); }

  FileStatus cut_back() override {
    while (::ftruncate(fd_, length_) != 0) {
      if (errno != EINTR) return last_error();
    }
    return {};
  }

  void cut_back_when_interrupted() override {
    if (interrupted_) return;
    interrupted_.emplace();
    interrupted_->register_step("", fd_, length_);
  }

 private:
  int fd_;
  off_t length_;  // at opening
  std::optional<InterruptCleanup> interrupted_;
};

// A lock taken with flock on a descriptor; closing it lets the lock go.
class PosixFileLock : public FileLock {
 public:
  explicit PosixFileLock(int fd) : fd_(fd) {}
  ~PosixFileLock() override { ::close(fd_); }

 private:
  int fd_;
};

// The file a path stands for once every symbolic link in its last part is
// followed, a dangling one too: the path that a replacement renames over.
std::string link_target(const std::string& path) {
  std::string target = path;
  for (int depth = 0; depth < 40; ++depth) {  // as many links as the system follows
    struct stat info;
    if (::lstat(target.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) break;
    std::string link(static_cast<std::size_t>(info.st_size > 0 ? info.st_size : 4096) + 1, '\0');
    const ssize_t n = ::readlink(target.c_str(), link.data(), link.size());
    if (n <= 0 || static_cast<std::size_t>(n) >= link.size()) break;
    link.resize(static_cast<std::size_t>(n));
    const std::size_t slash = target.rfind('/');
    target = link.front() == '/' || slash == std::string::npos ? link : target.substr(0, slash + 1) + link;
  }
  return target;
}

// The folder that holds `path`'s last part.
std::string folder_of(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// Wraps a descriptor just opened for appending (-1: the open failed); only
// a regular file is kept.
OpenResult<AppendFile> append_file(int fd) {
  if (fd < 0) return {nullptr, errno};
  struct stat info;
  if (const int error = ::fstat(fd, &info) != 0 ? errno : kind_error(info.st_mode)) {
    ::close(fd);
    return {nullptr, error};
  }
  return {std::make_unique<PosixAppendFile>(fd, info.st_size), 0};
}

}  // namespace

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

std::string error_text(int error) {
  if (error == NOT_REGULAR_FILE) return "not a regular file";
  if (error == INPUT_IS_OUTPUT) return "input file is output file";
  if (error == SOURCE_CHANGED) return "file changed while it was copied";
  return std::strerror(error);
}

bool operator==(const FileIdentity& a, const FileIdentity& b) {
  return a.device == b.device && a.inode == b.inode && a.size == b.size && a.modified_seconds == b.modified_seconds &&
         a.modified_nanoseconds == b.modified_nanoseconds;
}

FileStatus read_whole_file(FileSystem& fs, const std::string& path, std::string& contents) {
  contents.clear();
  auto opened = fs.open_for_reading(path);
  if (!opened.file) return FileStatus{opened.error};
  return read_to_end(*opened.file, contents);
}

FileStatus read_regular_file(FileSystem& fs, const std::string& path, std::string& contents, FileIdentity& identity) {
  contents.clear();
  auto opened = fs.open_regular_file(path, identity);
  if (!opened.file) return FileStatus{opened.error};
  // Room for the size stated at opening, so a large file is read in place.
  constexpr std::int64_t RESERVE_LIMIT = std::int64_t{64} << 20;
  if (identity.size > 0) contents.reserve(static_cast<std::size_t>(std::min(identity.size, RESERVE_LIMIT)));
  const FileStatus read = read_to_end(*opened.file, contents);
  if (!read) {
    contents.clear();
    return read;
  }
  if (static_cast<std::int64_t>(contents.size()) < identity.size) {
    contents.clear();
    return FileStatus{EIO};
  }
  return {};
}

FileStatus read_regular_file(FileSystem& fs, const std::string& path, PageBlock& contents, std::size_t& size,
                             FileIdentity& identity) {
  contents = PageBlock();
  size = 0;
  auto opened = fs.open_regular_file(path, identity);
  if (!opened.file) return FileStatus{opened.error};
  // Room for the size stated at opening and a byte more, so that the end
  // is seen without growing; a file that grew meanwhile moves to a block
  // twice as large each time it fills one.
  PageBlock block(static_cast<std::size_t>(std::max<std::int64_t>(identity.size, 0)) + 1);
  std::size_t filled = 0;
  while (const std::size_t n = opened.file->read(block.get() + filled, block.size() - filled)) {
    filled += n;
    if (filled < block.size()) continue;
    PageBlock larger(2 * block.size());
    std::memcpy(larger.get(), block.get(), filled);
    block = std::move(larger);
  }
  if (const int error = opened.file->error(); error != 0) return FileStatus{error};
  if (static_cast<std::int64_t>(filled) < identity.size) return FileStatus{EIO};
  contents = std::move(block);
  size = filled;
  return {};
}

std::unique_ptr<InputFile> standard_input() {
  // Redirected from a regular file, its size from here on is known.
  struct stat info;
  const off_t at = ::lseek(STDIN_FILENO, 0, SEEK_CUR);
  if (::fstat(STDIN_FILENO, &info) == 0 && S_ISREG(info.st_mode) && at >= 0 && at <= info.st_size)
    return std::make_unique<PosixInputFile>(STDIN_FILENO, info.st_size - at, false);
  return std::make_unique<PosixInputFile>(STDIN_FILENO, -1, false);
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
  return {std::make_unique<PosixInputFile>(fd, S_ISREG(info.st_mode) ? info.st_size : -1), 0};
}

OpenResult<InputFile> PosixFileSystem::open_regular_file(const std::string& path, FileIdentity& identity) {
  // Looking first means that a device is never opened (opening some has
  // effects); O_NONBLOCK keeps a FIFO put there since from blocking, and
  // fstat sees what was opened.
  struct stat info;
  if (::stat(path.c_str(), &info) != 0) return {nullptr, errno};
  if (const int error = kind_error(info.st_mode)) return {nullptr, error};
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return {nullptr, errno};
  const int error = ::fstat(fd, &info) != 0 ? errno : kind_error(info.st_mode);
  if (error != 0) {
    ::close(fd);
    return {nullptr, error};
  }
  identity = identity_of(info);
  return {std::make_unique<PosixInputFile>(fd, info.st_size), 0};
}

FileStatus PosixFileSystem::identify(const std::string& path, FileIdentity& identity) {
  struct stat info;
  if (::stat(path.c_str(), &info) != 0) return last_error();
  identity = identity_of(info);
  return {};
}

OpenResult<AppendFile> PosixFileSystem::open_for_appending(const std::string& path) {
  // Looking first means that a device is never opened; O_NONBLOCK keeps a
  // FIFO put there since from blocking (it fails with ENXIO without a
  // reader), and append_file sees what was opened.
  struct stat info;
  if (::stat(path.c_str(), &info) == 0) {
    if (const int error = kind_error(info.st_mode)) return {nullptr, error};
  }
  const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0666);
  if (fd < 0 && errno == ENXIO) return {nullptr, NOT_REGULAR_FILE};
  return append_file(fd);
}

OpenResult<AppendFile> PosixFileSystem::create_new(const std::string& path) {
  // O_EXCL alone already refuses a link; O_NOFOLLOW says so once more.
  return append_file(::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
}

OpenResult<FileLock> PosixFileSystem::lock_for_replacing(const std::string& path) {
  // The folder is locked, not the file: the file may be absent, and a
  // replacement puts a new one in its place.
  const int fd = ::open(folder_of(link_target(path)).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return {nullptr, errno};
  while (::flock(fd, LOCK_EX) != 0) {
    if (errno != EINTR) {
      const int error = errno;
      ::close(fd);
      return {nullptr, error};
    }
  }
  return {std::make_unique<PosixFileLock>(fd), 0};
}

ReplaceResult PosixFileSystem::replace_atomically(const std::string& path, const ContentWriter& write) {
  // A symbolic link is kept: its target is the file replaced.
  const std::string target = link_target(path);
  struct stat info;
  const bool existed = ::stat(target.c_str(), &info) == 0;
  if (!existed && errno != ENOENT) return {{}, errno};
  if (existed) {
    if (const int error = kind_error(info.st_mode)) return {{}, error};
  }
  InterruptCleanup interrupted;
  std::string temporary;
  const int fd = create_temporary(target, interrupted, temporary);
  if (fd < 0) return {{}, errno};
  FileStatus status;
  if (existed && ::fchmod(fd, info.st_mode & 07777) != 0) status = last_error();
  struct stat written {};
  status = finish_new_file(fd, write, written, status);
  if (status && ::rename(temporary.c_str(), target.c_str()) != 0) status = last_error();
  if (status) interrupted.register_step("");  // the name is the lexicon's now
  if (!status) {
    ::unlink(temporary.c_str());
    return {{}, status.error};
  }
  return {identity_of(written), 0};
}

ReplaceResult PosixFileSystem::create_atomically(const std::string& path, const ContentWriter& write) {
  InterruptCleanup interrupted;
  std::string temporary;
  const int fd = create_temporary(path, interrupted, temporary);
  if (fd < 0) return {{}, errno};
  struct stat written {};
  FileStatus status = finish_new_file(fd, write, written, {});
  // link() never replaces nor follows what has the name already, a link
  // included, so the file appears whole or not at all. Once it has, the
  // temporary name is a second name of it, which may go at any time.
  if (status && ::link(temporary.c_str(), path.c_str()) != 0) status = last_error();
  ::unlink(temporary.c_str());
  interrupted.register_step("");
  if (!status) return {{}, status.error};
  return {identity_of(written), 0};
}

FileStatus PosixFileSystem::move_new(const std::string& from, const std::string& to) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) != 0) return last_error();
  return {};
}

FileStatus PosixFileSystem::remove_file(const std::string& path) {
  if (::unlink(path.c_str()) != 0) return last_error();
  return {};
}

bool PosixFileSystem::same_file(const std::string& a, const std::string& b) {
  struct stat first, second;
  const bool a_there = ::stat(a.c_str(), &first) == 0;
  const bool b_there = ::stat(b.c_str(), &second) == 0;
  if (a_there != b_there) return false;
  if (!a_there) {
    // Neither is there yet: they become one file when, links followed, they
    // name the same last part in the same folder ("temp.lex", "./temp.lex").
    const std::string a_target = link_target(a);
    const std::string b_target = link_target(b);
    if (a_target.substr(a_target.rfind('/') + 1) != b_target.substr(b_target.rfind('/') + 1)) return false;
    if (::stat(folder_of(a_target).c_str(), &first) != 0 || ::stat(folder_of(b_target).c_str(), &second) != 0)
      return false;
  }
  return first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

FileStatus PosixFileSystem::list_folder(const std::string& path, std::string_view start, std::size_t most,
                                        std::vector<FolderEntry>& entries) {
  entries.clear();
  DIR* folder = ::opendir(path.c_str());
  if (folder == nullptr) return last_error();
  for (;;) {
    errno = 0;
    const dirent* entry = ::readdir(folder);
    if (entry == nullptr) break;
    const std::string_view name = entry->d_name;
    if (name == "." || name == ".." || name.substr(0, start.size()) != start) continue;
    bool is_folder = entry->d_type == DT_DIR;
    struct stat target;
    if ((entry->d_type == DT_LNK || entry->d_type == DT_UNKNOWN) && ::fstatat(::dirfd(folder), entry->d_name, &target, 0) == 0)
      is_folder = S_ISDIR(target.st_mode);
    entries.push_back({std::string(name), is_folder});
    if (entries.size() > most) break;
  }
  const FileStatus read{errno};
  ::closedir(folder);
  return read;
}

}  // namespace dralvex
