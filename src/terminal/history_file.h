// The recalled lines of every dialog, kept across runs in one file: a line
// per entry, a letter for its dialog, a blank and the text. Every program
// at a terminal appends its new lines to the same file, so the lines of
// runs at the same time are all kept; the file's size stays bounded.
#ifndef DRALVEX_TERMINAL_HISTORY_FILE_H_
#define DRALVEX_TERMINAL_HISTORY_FILE_H_

#include <cstddef>
#include <string>
#include <vector>

#include "io/keyboard.h"

namespace dralvex {

// The most entries recalled, and the longest text an entry may have: a
// longer line is recalled in its run but never stored.
inline constexpr std::size_t HISTORY_LINES = 1000;
inline constexpr std::size_t HISTORY_LINE_BYTES = 4096;
// Only this much of the file's end is read; once the file has grown past
// twice as much, the append that finds it so rewrites it to its last
// entries within that end.
inline constexpr std::size_t HISTORY_TAIL_BYTES = 64 * 1024;

struct HistoryEntry {
  LineHistory history;
  std::string text;
};

// $XDG_STATE_HOME/dralvex/history, or ~/.local/state/dralvex/history from
// $HOME; empty when neither is set to an absolute path. The arguments are
// the variables' values, null when unset.
std::string history_file_path(const char* xdg_state_home, const char* home);

// Whether `text` can be an entry of `history`: a dialog's, not empty, at
// most HISTORY_LINE_BYTES, without a line feed.
bool storable_history_line(LineHistory history, const std::string& text);

// The last HISTORY_LINES entries of the file's last HISTORY_TAIL_BYTES,
// oldest first (a line cut by that start, and lines that are no entry,
// passed over); none when it is missing, a symbolic link, no regular file
// or unreadable, or when its folder is a symbolic link or not the user's
// own.
std::vector<HistoryEntry> load_history(const std::string& path);

// Appends one entry to the file under an advisory lock (flock), which every
// program appending or rewriting holds: folders made as needed (mode 0700),
// the file with mode 0600. A file renamed over the name while the lock was
// awaited is opened again, so no line goes to a file that has no name. A
// planted link (or another kind of file) in its place is replaced by a new
// file, never followed; a folder that is a link or another user's is not
// written in. False, with nothing reported, when the entry cannot be stored
// or a step failed; a lock not given within about a second is a failure
// too, so a line typed never waits for long.
bool append_history(const std::string& path, const HistoryEntry& entry);

}  // namespace dralvex

#endif  // DRALVEX_TERMINAL_HISTORY_FILE_H_
