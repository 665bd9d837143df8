#include "terminal/history_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

}  // namespace

std::string history_file_path(const char* xdg_state_home, const char* home) {
  if (absolute(xdg_state_home)) return std::string(xdg_state_home) + "/dralvex/history";
  if (absolute(home)) return std::string(home) + "/.local/state/dralvex/history";
  return {};
}

std::vector<HistoryEntry> load_history(const std::string& path) {
  std::vector<HistoryEntry> entries;
  if (!folder_is_ours(path)) return entries;
  const int fd = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return entries;
  struct stat status {};
  std::string bytes;
  if (fstat(fd, &status) == 0 && S_ISREG(status.st_mode)) {
    char block[65536];
    for (;;) {
      const ssize_t got = read(fd, block, sizeof block);
      if (got < 0 && errno == EINTR) continue;
      if (got <= 0) break;
      bytes.append(block, static_cast<std::size_t>(got));
    }
  }
  close(fd);
  std::size_t at = 0;
  while (at < bytes.size()) {
    std::size_t end = bytes.find('\n', at);
    if (end == std::string::npos) end = bytes.size();
    const std::string_view line(bytes.data() + at, end - at);
    at = end + 1;
    if (line.size() < 3 || line[1] != ' ') continue;
    for (std::size_t h = 1; h < sizeof HISTORY_LETTERS; ++h)
      if (line[0] == HISTORY_LETTERS[h]) entries.push_back({static_cast<LineHistory>(h), std::string(line.substr(2))});
  }
  if (entries.size() > HISTORY_LINES)
    entries.erase(entries.begin(), entries.end() - static_cast<std::ptrdiff_t>(HISTORY_LINES));
  return entries;
}

bool save_history(const std::string& path, const std::vector<HistoryEntry>& entries) {
  if (path.empty() || !make_parent_folders(path) || !folder_is_ours(path)) return false;
  std::string bytes;
  const std::size_t first = entries.size() > HISTORY_LINES ? entries.size() - HISTORY_LINES : 0;
  for (std::size_t i = first; i < entries.size(); ++i) {
    if (entries[i].history == LineHistory::None) continue;
    bytes += HISTORY_LETTERS[static_cast<std::size_t>(entries[i].history)];
    bytes += ' ';
    bytes += entries[i].text;
    bytes += '\n';
  }
  const std::string temporary = path + ".new" + std::to_string(getpid());
  const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  const bool written = static_cast<bool>(write_all(fd, bytes));
  const bool closed = close(fd) == 0;
  if (written && closed && rename(temporary.c_str(), path.c_str()) == 0) return true;
  unlink(temporary.c_str());
  return false;
}

}  // namespace dralvex
