// The console: every byte the program shows and every line it reads.
#ifndef DRALVEX_IO_CONSOLE_IO_H_
#define DRALVEX_IO_CONSOLE_IO_H_

#include <istream>
#include <ostream>
#include <string>
#include <string_view>

namespace dralvex {

// Wraps the two console streams. Output is written byte for byte as built;
// it may be buffered, but every read flushes it first, so a prompt is always
// on the screen before the program waits for its answer.
class Console {
 public:
  Console(std::istream& in, std::ostream& out) : in_(in), out_(out) {}

  void write(std::string_view text) { out_.write(text.data(), static_cast<std::streamsize>(text.size())); }
  void flush() { out_.flush(); }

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
};

}  // namespace dralvex

#endif  // DRALVEX_IO_CONSOLE_IO_H_
