#include "terminal/history_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string_view>

#include "io/file_system.h"

namespace dralvex {

namespace {

// The letter of each history in the file, by LineHistory value.
constexpr char HISTORY_LETTERS[] = {'\0', 'm', 't', 's', 'f'};

bool absolute(const char* path) { return path != nullptr && path[0] == '/'; }

// Makes every missing folder of `path` up to its last '/'.
bool make_parent_folders(const std::string& path) {
  for (std::size_t slash = path.find('/', 1); slash != std::string::npos; slash = path.find('/', slash + 1)) {
    const std::string folder = path.substr(0, slash);
    if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return false;
  }
  return true;
}

// The file's own folder must be a folder of this user, not a link to one:
// no one else can then swap the file under it.
bool folder_is_ours(const std::string& path) {
  struct stat status {};
  const std::string folder = path.substr(0, path.rfind('/'));
  return lstat(folder.empty() ? "/" : folder.c_str(), &status) == 0 && S_ISDIR(status.st_mode) &&
         status.st_uid == geteuid();
}

// Waits about a second at most for the lock `operation` (LOCK_SH or
// LOCK_EX) on `fd`: a program stopped while it holds the lock must not
// stop every other one.
bool lock_within(int fd, int operation) {
  for (int tries = 0; tries < 1000; ++tries) {
    if (flock(fd, operation | LOCK_NB) == 0) return true;
    if (errno != EWOULDBLOCK && errno != EINTR) return false;
    usleep(1000);
  }
  return false;
}

std::string line_of(const HistoryEntry& entry) {
  return HISTORY_LETTERS[static_cast<std::size_t>(entry.history)] + (" " + entry.text) + "\n";
}

// The whole lines within the last HISTORY_TAIL_BYTES of the file open on
// `fd`. The byte before that end is read too: a line starts there only
// after a line feed.
bool read_tail(int fd, std::string& bytes) {
  struct stat status {};
  if (fstat(fd, &status) != 0) return false;
  const auto size = static_cast<std::size_t>(status.st_size);
  const std::size_t start = size > HISTORY_TAIL_BYTES ? size - HISTORY_TAIL_BYTES - 1 : 0;
  bytes.resize(size - start);
  std::size_t got = 0;
  while (got < bytes.size()) {
    const ssize_t n = pread(fd, &bytes[got], bytes.size() - got, static_cast<off_t>(start + got));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  bytes.resize(got);
  if (start > 0) bytes.erase(0, std::min(bytes.size(), bytes.find('\n') + 1));
  return true;
}

// The last HISTORY_LINES entries of `bytes`.
std::vector<HistoryEntry> entries_of(std::string_view bytes) {
  std::vector<HistoryEntry> entries;
  std::size_t at = 0;
  while (at < bytes.size()) {
    std::size_t end = bytes.find('\n', at);
    if (end == std::string_view::npos) end = bytes.size();
    const std::string_view line = bytes.substr(at, end - at);
    at = end + 1;
    if (line.size() < 3 || line[1] != ' ' || line.size() - 2 > HISTORY_LINE_BYTES) continue;
    for (std::size_t h = 1; h < sizeof HISTORY_LETTERS; ++h)
      if (line[0] == HISTORY_LETTERS[h]) entries.push_back({static_cast<LineHistory>(h), std::string(line.substr(2))});
  }
  if (entries.size() > HISTORY_LINES)
    entries.erase(entries.begin(), entries.end() - static_cast<std::ptrdiff_t>(HISTORY_LINES));
  return entries;
}

// Puts a new file holding `entries` in the place of `path`: written beside
// it and renamed over it, so whatever had the name is replaced, never
// written through.
bool replace_history(const std::string& path, const std::vector<HistoryEntry>& entries) {
  std::string bytes;
  for (const HistoryEntry& entry : entries) bytes += line_of(entry);
  const std::string temporary = path + ".new" + std::to_string(getpid());
  // One left by a run that had this process's number and ended before its
  // rename goes first; the folder is the user's own.
  if (unlink(temporary.c_str()) != 0 && errno != ENOENT) return false;
  const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  const bool written = static_cast<bool>(write_all(fd, bytes));
  const bool closed = close(fd) == 0;
  if (written && closed && rename(temporary.c_str(), path.c_str()) == 0) return true;
  unlink(temporary.c_str());
  return false;
}

// Whether `path` still names the file open on `fd`.
bool still_named(int fd, const std::string& path) {
  struct stat open_file {}, named {};
  return fstat(fd, &open_file) == 0 && lstat(path.c_str(), &named) == 0 && open_file.st_dev == named.st_dev &&
         open_file.st_ino == named.st_ino;
}

// Appends `line` to the regular file open on `fd` under the lock, and
// rewrites the file to its last entries once it has grown past twice its
// bound. Renamed when `path` no longer names the file, to be opened again.
enum class Appended { Done, Failed, Renamed };
Appended append_locked(int fd, const std::string& path, const std::string& line) {
  if (!lock_within(fd, LOCK_EX)) return Appended::Failed;
  if (!still_named(fd, path)) return Appended::Renamed;
  if (!write_all(fd, line)) return Appended::Failed;
  struct stat status {};
  if (fstat(fd, &status) != 0) return Appended::Failed;
  if (static_cast<std::size_t>(status.st_size) <= 2 * HISTORY_TAIL_BYTES) return Appended::Done;
  std::string tail;
  if (!read_tail(fd, tail)) return Appended::Failed;
  // Renamed while the lock is held: whoever waits for it then finds the
  // name gone to the new file and opens that one.
  return replace_history(path, entries_of(tail)) ? Appended::Done : Appended::Failed;
}

}  // namespace

std::string history_file_path(const char* xdg_state_home, const char* home) {
  if (absolute(xdg_state_home)) return std::string(xdg_state_home) + "/dralvex/history";
  if (absolute(home)) return std::string(home) + "/.local/state/dralvex/history";
  return {};
}

bool storable_history_line(LineHistory history, const std::string& text) {
  return history != LineHistory::None && !text.empty() && text.size() <= HISTORY_LINE_BYTES &&
         text.find('\n') == std::string::npos;
}

std::vector<HistoryEntry> load_history(const std::string& path) {
  if (!folder_is_ours(path)) return {};
  const int fd = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return {};
  struct stat status {};
  std::string bytes;
  // Appends and rewrites hold the lock, so under it no line is half
  // written. Not given, the file is read all the same: at worst its last
  // line is cut short.
  const bool readable = fstat(fd, &status) == 0 && S_ISREG(status.st_mode);
  if (readable) lock_within(fd, LOCK_SH);
  const bool read = readable && read_tail(fd, bytes);
  close(fd);
  return read ? entries_of(bytes) : std::vector<HistoryEntry>{};
}

bool append_history(const std::string& path, const HistoryEntry& entry) {
  if (path.empty() || !storable_history_line(entry.history, entry.text)) return false;
  if (!make_parent_folders(path) || !folder_is_ours(path)) return false;
  const std::string line = line_of(entry);
  // A rename by another program between the open and the lock means
  // opening again; a few times is more than programs at terminals make.
  for (int attempt = 0; attempt < 8; ++attempt) {
    const int fd = open(path.c_str(), O_RDWR | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK, 0600);
    if (fd < 0) return errno == ELOOP && replace_history(path, {entry});
    struct stat status {};
    if (fstat(fd, &status) != 0) {
      close(fd);
      return false;
    }
    if (!S_ISREG(status.st_mode)) {  // a FIFO or a device planted in its place
      close(fd);
      return replace_history(path, {entry});
    }
    const Appended appended = append_locked(fd, path, line);
    const bool closed = close(fd) == 0;  // gives the lock back
    if (appended != Appended::Renamed) return appended == Appended::Done && closed;
  }
  return false;
}

}  // namespace dralvex
