#include "io/installation.h"

#include <unistd.h>

#include <vector>

namespace dralvex {

std::string beside_program(std::string_view relative) {
  // readlink() neither ends the text with a NUL nor says it was cut short:
  // a result that fills the buffer may be cut, so it is read again into a
  // larger one.
  std::vector<char> buffer(256);
  for (;;) {
    const ssize_t n = ::readlink("/proc/self/exe", buffer.data(), buffer.size());
    if (n < 0) return {};
    if (static_cast<std::size_t>(n) < buffer.size()) {
      const std::string program(buffer.data(), static_cast<std::size_t>(n));
      const std::size_t slash = program.rfind('/');
      if (program.empty() || program.front() != '/' || slash == std::string::npos) return {};
      return program.substr(0, slash + 1) + std::string(relative);
    }
    if (buffer.size() >= 65536) return {};
    buffer.resize(buffer.size() * 2);
  }
}

}  // namespace dralvex
