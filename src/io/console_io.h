// The console: every byte the program shows and every line it reads.
#ifndef DRALVEX_IO_CONSOLE_IO_H_
#define DRALVEX_IO_CONSOLE_IO_H_

#include <istream>
#include <ostream>
#include <string>
#include <string_view>

#include "io/keyboard.h"

namespace dralvex {

// Wraps the three console streams. Output is written byte for byte as
// built; it may be buffered, but every read flushes it first, so a prompt is
// always on the screen before the program waits for its answer.
class Console {
 public:
  Console(std::istream& in, std::ostream& out, std::ostream& errors) : in_(in), out_(out), errors_(errors) {}
  // Standard error shares the output stream, as on a terminal.
  Console(std::istream& in, std::ostream& out) : Console(in, out, out) {}

  void write(std::string_view text) {
    if (keyboard_ != nullptr) return hold_prompt(text);
    emit(text);
  }
  void flush() {
    emit_prompt();
    out_.flush();
  }
  // True once a write to standard output has failed (a full disk, a closed
  // reader); what follows it is lost.
  bool output_failed() const { return out_.fail(); }

  // Standard error: messages and the progress line, shown at once.
  void write_error(std::string_view text) {
    errors_.write(text.data(), static_cast<std::streamsize>(text.size()));
    errors_.flush();
  }

  // Reads one line up to LF; the LF, and a CR right before it, are dropped.
  // The text ends at its first NUL byte. Returns false, with `line` empty,
  // when the input has ended before any byte of a line. At a terminal the
  // line is edited, with the text written since the last line feed as its
  // prompt, and Up and Down recall the earlier lines of `history`.
  bool read_line(std::string& line, LineHistory history = LineHistory::None);

  // A person at a terminal: reads go through `keyboard` from then on (null:
  // the input stream again). Start-up attaches it once, before any output.
  void attach_keyboard(Keyboard* keyboard) { keyboard_ = keyboard; }
  bool at_terminal() const { return keyboard_ != nullptr; }

  // At a terminal: one key, without Enter (see Keyboard::read_key), and the
  // screen's rows (0 when unknown). Elsewhere -1 and 0.
  int read_key();
  int screen_rows() { return keyboard_ != nullptr ? keyboard_->rows() : 0; }

  // Whether result lines are coloured; decided once at start-up.
  bool colour() const { return colour_; }
  void set_colour(bool colour) { colour_ = colour; }
  // A terminal's control sequence (a colour, an erase), written as it is.
  void write_control(std::string_view sequence) {
    emit_prompt();
    emit(sequence);
  }

  // Single bytes, for the token reads of the add-word dialog.
  // Both return -1 at the end of input.
  int get();
  int peek();

 private:
  int byte_or_end(std::istream::int_type c);
  void emit(std::string_view text) { out_.write(text.data(), static_cast<std::streamsize>(text.size())); }
  // At a terminal the text after the last line feed is held back: it is the
  // prompt when a line is read next, and written as it is otherwise.
  void hold_prompt(std::string_view text);
  void emit_prompt() {
    emit(prompt_);
    prompt_.clear();
  }

  std::istream& in_;
  std::ostream& out_;
  std::ostream& errors_;
  Keyboard* keyboard_ = nullptr;
  std::string prompt_;
  bool colour_ = false;
};

}  // namespace dralvex

#endif  // DRALVEX_IO_CONSOLE_IO_H_
