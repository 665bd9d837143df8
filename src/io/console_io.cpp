#include "io/console_io.h"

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
  const std::size_t nul = line.find('\0');
  if (nul != std::string::npos) line.resize(nul);
  return true;
}

int Console::get() {
  flush();
  const auto c = in_.get();
  if (c == std::istream::traits_type::eof()) {
    in_.clear(std::ios::eofbit);
    return -1;
  }
  return static_cast<unsigned char>(c);
}

int Console::peek() {
  flush();
  const auto c = in_.peek();
  if (c == std::istream::traits_type::eof()) {
    in_.clear(std::ios::eofbit);
    return -1;
  }
  return static_cast<unsigned char>(c);
}

}  // namespace dralvex
