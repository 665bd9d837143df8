#include "io/console_io.h"

#include "io/text.h"

namespace dralvex {

bool Console::read_line(std::string& line) {
  flush();
  line.clear();
  if (!std::getline(in_, line)) {
    line.clear();
    in_.clear(std::ios::eofbit);
    return false;
  }
  const bool ended_by_lf = !in_.eof();
  if (ended_by_lf && !line.empty() && line.back() == '\r') line.pop_back();
  cut_at_nul(line);
  return true;
}

int Console::byte_or_end(std::istream::int_type c) {
  if (c != std::istream::traits_type::eof()) return static_cast<unsigned char>(c);
  in_.clear(std::ios::eofbit);  // keep the stream usable: the next read finds the end again
  return -1;
}

int Console::get() {
  flush();
  return byte_or_end(in_.get());
}

int Console::peek() {
  flush();
  return byte_or_end(in_.peek());
}

}  // namespace dralvex
