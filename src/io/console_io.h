// The console: every byte the program shows and every line it reads.
#ifndef DRALVEX_IO_CONSOLE_IO_H_
#define DRALVEX_IO_CONSOLE_IO_H_

#include <istream>
#include <ostream>
#include <string>
#include <string_view>

namespace dralvex {

// Wraps the three console streams. Output is written byte for byte as
// built; it may be buffered, but every read flushes it first, so a prompt is
// always on the screen before the program waits for its answer.
class Console {
 public:
  Console(std::istream& in, std::ostream& out, std::ostream& errors) : in_(in), out_(out), errors_(errors) {}
  // Standard error shares the output stream, as on a terminal.
  Console(std::istream& in, std::ostream& out) : Console(in, out, out) {}

  void write(std::string_view text) { out_.write(text.data(), static_cast<std::streamsize>(text.size())); }
  void flush() { out_.flush(); }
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
  // when the input has ended before any byte of a line.
  bool read_line(std::string& line);

  // Single bytes, for the token reads of the add-word dialog.
  // Both return -1 at the end of input.
  int get();
  int peek();

 private:
  int byte_or_end(std::istream::int_type c);

  std::istream& in_;
  std::ostream& out_;
  std::ostream& errors_;
};

}  // namespace dralvex

#endif  // DRALVEX_IO_CONSOLE_IO_H_
