#include "io/console_io.h"

#include "io/text.h"

namespace dralvex {

namespace {

// Past this, held-back text is no prompt but a long line being written.
constexpr std::size_t PROMPT_LIMIT = 4096;

}  // namespace

void Console::hold_prompt(std::string_view text) {
  const std::size_t line_end = text.rfind('\n');
  if (line_end != std::string_view::npos) {
    emit_prompt();
    emit(text.substr(0, line_end + 1));
    text.remove_prefix(line_end + 1);
  }
  prompt_ += text;
  if (prompt_.size() > PROMPT_LIMIT) emit_prompt();
}

int Console::read_key() {
  flush();
  return keyboard_ != nullptr ? keyboard_->read_key() : -1;
}

bool Console::read_line(std::string& line, LineHistory history) {
  if (keyboard_ != nullptr) {
    out_.flush();
    const bool read = keyboard_->read_line(prompt_, history, line);
    prompt_.clear();
    cut_at_nul(line);
    return read;
  }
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
