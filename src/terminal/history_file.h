// The recalled lines of every dialog, kept across runs in one file: a line
// per entry, a letter for its dialog, a blank and the text.
#ifndef DRALVEX_TERMINAL_HISTORY_FILE_H_
#define DRALVEX_TERMINAL_HISTORY_FILE_H_

#include <cstddef>
#include <string>
#include <vector>

#include "io/keyboard.h"

namespace dralvex {

inline constexpr std::size_t HISTORY_LINES = 1000;

struct HistoryEntry {
  LineHistory history;
  std::string text;
};

// $XDG_STATE_HOME/dralvex/history, or ~/.local/state/dralvex/history from
// $HOME; empty when neither is set to an absolute path. The arguments are
// the variables' values, null when unset.
std::string history_file_path(const char* xdg_state_home, const char* home);

// The entries of the file, oldest first; none when it is missing, a
// symbolic link, no regular file or unreadable, or when its folder is a
// symbolic link or not the user's own.
std::vector<HistoryEntry> load_history(const std::string& path);

// Writes the last HISTORY_LINES entries: folders made as needed (mode
// 0700), the file with mode 0600, written beside its place and renamed
// over it, so a planted link is replaced and never followed; a folder that
// is a link or another user's is not written in. False when any step
// failed; nothing is reported.
bool save_history(const std::string& path, const std::vector<HistoryEntry>& entries);

}  // namespace dralvex

#endif  // DRALVEX_TERMINAL_HISTORY_FILE_H_
