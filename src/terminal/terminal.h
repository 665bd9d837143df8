// The one place that decides whether a person is at a terminal, and what
// follows from it: the keyboard with line editing and history, and colour.
#ifndef DRALVEX_TERMINAL_TERMINAL_H_
#define DRALVEX_TERMINAL_TERMINAL_H_

#include <memory>
#include <string>

#include "io/keyboard.h"

namespace dralvex {

// The keyboard of a person at a terminal when standard input and standard
// output both are terminals; null otherwise, and every byte is then read
// and written as it is. `history_path` is where the recalled lines are kept
// (empty: nowhere). The terminal's mode is left as it was found: after the
// keyboard is gone, and when SIGINT, SIGTERM, SIGHUP or SIGQUIT end the
// program during a read; a stop (SIGTSTP) gives it back until the resume.
std::unique_ptr<Keyboard> open_terminal_keyboard(const std::string& history_path);

enum class ColourChoice { Auto, Always, Never };

// Whether result lines are coloured. Auto colours only at a terminal and
// only when NO_COLOR is unset and TERM is not "dumb" (the arguments are the
// variables' values, null when unset).
bool colour_wanted(ColourChoice choice, bool at_terminal, const char* no_color, const char* term);

}  // namespace dralvex

#endif  // DRALVEX_TERMINAL_TERMINAL_H_
