// The console: every byte the program shows and every line it reads.
#ifndef DRALVEX_IO_CONSOLE_IO_H_
#define DRALVEX_IO_CONSOLE_IO_H_

#include <cerrno>
#include <cstddef>
#include <functional>
#include <istream>
#include <ostream>
#include <string>
#include <string_view>

#include "io/keyboard.h"

namespace dralvex {

// The most bytes of a line that read_line keeps; the rest of a longer line
// is read and dropped. More than any path can hold, so a file name cut
// short still names no file.
inline constexpr std::size_t MAX_LINE_BYTES = std::size_t{2} << 20;

// Wraps the three console streams. Output is written byte for byte as
// built; it may be buffered, but every read flushes it first, so a prompt is
// always on the screen before the program waits for its answer.
class Console {
 public:
  Console(std::istream& in, std::ostream& out, std::ostream& errors) : in_(in), out_(out), errors_(errors) {}
  // Standard error shares the output stream, as on a terminal.
  Console(std::istream& in, std::ostream& out) : Console(in, out, out) {}

  // Set once at start-up when standard output is a terminal: from then on
  // every control byte is shown in caret notation (^[, ^?) and every C1
  // control byte (0x80-0x9F, alone or UTF-8 encoded) as \xHH, so a file
  // can never drive the terminal. Tab, line feed and valid UTF-8 stay.
  void show_controls_visibly() { visible_controls_ = true; }
  // The same for standard error, set once at start-up when it is a
  // terminal: a message naming a file or a word shows its control bytes
  // the same way. Decided apart from standard output, since either may be
  // a terminal while the other is a file or a pipe.
  void show_error_controls_visibly() { visible_error_controls_ = true; }

  void write(std::string_view text) {
    if (visible_controls_) {
      write_visibly(text);
    } else {
      show(text);
    }
  }
  // The pieces in order, as write() of each one after another would. Where
  // standard output is a descriptor of its own (write_straight_to), they
  // go to it at once, after what the stream holds, with no copy made.
  void write_pieces(const std::string_view* pieces, std::size_t count);
  // Standard output is the descriptor `fd` (set once at start-up): pieces
  // written together go to it straight, not through the stream's buffer.
  void write_straight_to(int fd) { descriptor_ = fd; }
  void flush();
  // True once a write to standard output has failed (a full disk, a closed
  // reader); what follows it is lost.
  bool output_failed() const { return out_.fail(); }
  // The errno value of that failure (EIO when the stream gave none).
  int output_error() const { return output_error_; }

  // Standard error: messages, shown at once.
  void write_error(std::string_view text);
  // A terminal's control sequence on standard error (the progress line's
  // carriage returns), written as it is.
  void write_error_control(std::string_view sequence) {
    errors_.write(sequence.data(), static_cast<std::streamsize>(sequence.size()));
    errors_.flush();
  }

  // Reads one line up to LF; the LF, and a CR right before it, are dropped.
  // The text ends at its first NUL byte and keeps at most MAX_LINE_BYTES.
  // Returns false, with `line` empty, when the input has ended before any
  // byte of a line. At a terminal the line is edited, with the text written
  // since the last line feed as its prompt, and Up and Down recall the
  // earlier lines of `history`, and Tab completes from `completion`.
  bool read_line(std::string& line, LineHistory history = LineHistory::None, Completion* completion = nullptr);
  // The same line handed to `take` in pieces as it is read (none empty), so
  // that a line of any length needs no more memory than one piece.
  bool read_line(const std::function<void(std::string_view)>& take, LineHistory history = LineHistory::None,
                 Completion* completion = nullptr);

  // A person at a terminal: reads go through `keyboard` from then on (null:
  // the input stream again). Start-up attaches it once, before any output.
  void attach_keyboard(Keyboard* keyboard) { keyboard_ = keyboard; }
  bool at_terminal() const { return keyboard_ != nullptr; }

  // At a terminal: one key, without Enter (see Keyboard::read_key), and the
  // screen's rows and columns (0 when unknown). Elsewhere -1 and 0.
  int read_key();
  int screen_rows() { return keyboard_ != nullptr ? keyboard_->rows() : 0; }
  int screen_columns() { return keyboard_ != nullptr ? keyboard_->columns() : 0; }

  // Whether result lines are coloured; decided once at start-up.
  bool colour() const { return colour_; }
  void set_colour(bool colour) { colour_ = colour; }
  // A terminal's control sequence (a colour, an erase), written as it is.
  void write_control(std::string_view sequence) {
    show_pending();
    emit_prompt();
    put(sequence);
  }

  // Single bytes, for the token reads of the add-word dialog.
  // Both return -1 at the end of input.
  int get();
  int peek();

 private:
  int byte_or_end(std::istream::int_type c);
  void put(std::string_view text) {
    if (out_.fail()) return;
    errno = 0;
    out_.write(text.data(), static_cast<std::streamsize>(text.size()));
    if (out_.fail()) output_error_ = errno != 0 ? errno : EIO;
  }
  void write_visibly(std::string_view text);
  // Text as the terminal shows it: at a terminal the text after the last
  // line feed is held back, to be the prompt when a line is read next and
  // written as it is otherwise.
  void show(std::string_view text) {
    if (keyboard_ != nullptr) return hold_prompt(text);
    put(text);
  }
  void hold_prompt(std::string_view text);
  void emit_prompt() {
    put(prompt_);
    prompt_.clear();
  }
  // Shows the start of a UTF-8 sequence that the last write ended inside.
  void show_pending();

  std::istream& in_;
  std::ostream& out_;
  std::ostream& errors_;
  bool visible_controls_ = false;
  bool visible_error_controls_ = false;
  std::string pending_;  // the start of a UTF-8 sequence that a write ended inside
  int output_error_ = 0;
  int descriptor_ = -1;  // of standard output, for write_pieces; -1: none
  Keyboard* keyboard_ = nullptr;
  std::string prompt_;
  bool colour_ = false;
};

// Writes the pieces to `fd` in order, each whole (a write cut short or
// interrupted goes on); returns 0, or the errno value of the write that
// failed.
int write_gathered(int fd, const std::string_view* pieces, std::size_t count);

// The width in columns of the terminal on descriptor `fd`; 0 when it is no
// terminal or does not say.
int terminal_width(int fd);

}  // namespace dralvex

#endif  // DRALVEX_IO_CONSOLE_IO_H_
