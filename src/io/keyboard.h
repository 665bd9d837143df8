// What a person at a terminal types: edited lines and single keys. The
// console reads through a Keyboard only at a terminal; tests give it a
// scripted one to run the terminal's dialogs on strings.
#ifndef DRALVEX_IO_KEYBOARD_H_
#define DRALVEX_IO_KEYBOARD_H_

#include <string>

namespace dralvex {

class Completion;

// The lines that Up and Down recall together: each dialog keeps its own.
enum class LineHistory { None, Menu, Translation, Search, FileName };

// What read_key returns for a key that sends several bytes (an arrow, a
// function key), so that it is not taken for Esc.
inline constexpr int KEY_SEQUENCE = 256;
inline constexpr int KEY_ESCAPE = 27;

class Keyboard {
 public:
  virtual ~Keyboard() = default;

  // Shows `prompt` and reads one edited line into `line`, without its line
  // end; a line of `history` that is not empty is kept for recall. Tab
  // completes the word before the cursor from `completion` (see
  // press_tab); without one it is typed as it is. False, with `line`
  // empty, at the end of input.
  virtual bool read_line(const std::string& prompt, LineHistory history, Completion* completion,
                         std::string& line) = 0;

  // Reads one key without waiting for Enter and without echo: its byte, or
  // KEY_SEQUENCE; -1 at the end of input.
  virtual int read_key() = 0;

  // The rows and the columns of the screen now (it may have been resized);
  // 0 when unknown.
  virtual int rows() = 0;
  virtual int columns() = 0;
};

}  // namespace dralvex

#endif  // DRALVEX_IO_KEYBOARD_H_
