#include "io/console_io.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <sys/ioctl.h>
#include <sys/uio.h>

#include "io/text.h"
#include "io/utf8.h"

namespace dralvex {

namespace {

// Past this, held-back text is no prompt but a long line being written.
constexpr std::size_t PROMPT_LIMIT = 4096;

void append_hex(unsigned char c, std::string& out) {
  static constexpr char DIGITS[] = "0123456789ABCDEF";
  out += "\\x";
  out += DIGITS[c >> 4];
  out += DIGITS[c & 0xF];
}

// Appends `text` as a terminal may show it; returns the bytes of a UTF-8
// sequence that `text` ends inside, which `final` says to show as they are.
std::size_t append_visibly(std::string_view text, bool final, std::string& out) {
  std::size_t at = 0;
  while (at < text.size()) {
    const auto c = static_cast<unsigned char>(text[at]);
    if (c < 0x80) {
      if ((c < 0x20 && c != '\t' && c != '\n') || c == 0x7F) {
        out += '^';
        out += static_cast<char>(c ^ 0x40);  // 0x1B is ^[, 0x7F is ^?
      } else {
        out += static_cast<char>(c);
      }
      ++at;
      continue;
    }
    const std::string_view rest = text.substr(at);
    const std::size_t valid = utf8_sequence(rest);
    if (valid == 0 && !final && utf8_prefix(rest) == rest.size()) return rest.size();
    if (valid > 0) {
      // U+0080 to U+009F are the C1 controls, encoded.
      if (c == 0xC2 && static_cast<unsigned char>(text[at + 1]) <= 0x9F) {
        append_hex(c, out);
        append_hex(static_cast<unsigned char>(text[at + 1]), out);
      } else {
        out.append(text.substr(at, valid));
      }
      at += valid;
      continue;
    }
    if (c <= 0x9F) {
      append_hex(c, out);
    } else {
      out += static_cast<char>(c);
    }
    ++at;
  }
  return 0;
}

}  // namespace

void Console::write_visibly(std::string_view text) {
  std::string shown;
  std::string_view rest = text;
  if (!pending_.empty()) {
    pending_.append(text);
    rest = pending_;
  }
  const std::size_t held = append_visibly(rest, false, shown);
  std::string kept(rest.substr(rest.size() - held));
  pending_ = std::move(kept);
  show(shown);
}

void Console::write_error(std::string_view text) {
  if (!visible_error_controls_) return write_error_control(text);
  // A message is whole: a UTF-8 sequence it ends inside is shown as bytes.
  std::string shown;
  append_visibly(text, true, shown);
  write_error_control(shown);
}

void Console::show_pending() {
  if (pending_.empty()) return;
  std::string shown;
  append_visibly(pending_, true, shown);
  pending_.clear();
  show(shown);
}

void Console::hold_prompt(std::string_view text) {
  const std::size_t line_end = text.rfind('\n');
  if (line_end != std::string_view::npos) {
    emit_prompt();
    put(text.substr(0, line_end + 1));
    text.remove_prefix(line_end + 1);
  }
  prompt_ += text;
  if (prompt_.size() > PROMPT_LIMIT) emit_prompt();
}

void Console::write_pieces(const std::string_view* pieces, std::size_t count) {
  if (descriptor_ < 0 || visible_controls_ || keyboard_ != nullptr) {
    for (std::size_t i = 0; i < count; ++i) write(pieces[i]);
    return;
  }
  flush();
  if (out_.fail()) return;
  const int error = write_gathered(descriptor_, pieces, count);
  if (error == 0) return;
  output_error_ = error;
  out_.setstate(std::ios::badbit);  // what follows is lost, as after a failed write to the stream
}

void Console::flush() {
  show_pending();
  emit_prompt();
  if (out_.fail()) return;
  errno = 0;
  out_.flush();
  if (out_.fail()) output_error_ = errno != 0 ? errno : EIO;
}

int Console::read_key() {
  flush();
  return keyboard_ != nullptr ? keyboard_->read_key() : -1;
}

bool Console::read_line(const std::function<void(std::string_view)>& take, LineHistory history,
                        Completion* completion) {
  if (keyboard_ != nullptr) {
    show_pending();
    out_.flush();
    std::string line;
    const bool read = keyboard_->read_line(prompt_, history, completion, line);
    prompt_.clear();
    cut_at_nul(line);
    if (!line.empty()) take(line);
    return read;
  }
  flush();
  char buffer[65536];
  bool any = false;     // a byte of the line was read
  bool cut = false;     // a NUL ended the text
  bool held_cr = false;  // the last piece ended in a CR, which an LF next drops
  for (;;) {
    in_.getline(buffer, sizeof buffer);
    const auto count = static_cast<std::size_t>(in_.gcount());
    // Three ends: the input's, the line's (the LF was read and counted),
    // or a full buffer with more of the line to come.
    const bool at_end = in_.eof();
    const bool full = !at_end && in_.fail();
    const bool ended_by_lf = !at_end && !full;
    if (count == 0 && at_end && !any) {
      in_.clear(std::ios::eofbit);
      return false;
    }
    any = true;
    std::string_view piece(buffer, ended_by_lf ? count - 1 : count);
    if (held_cr && !cut && !(ended_by_lf && piece.empty())) take("\r");
    held_cr = false;
    if (!cut) {
      const std::size_t nul = piece.find('\0');
      if (nul != std::string_view::npos) {
        piece = piece.substr(0, nul);
        cut = true;
      } else if (!piece.empty() && piece.back() == '\r' && !at_end) {
        piece.remove_suffix(1);  // dropped before an LF, kept otherwise
        held_cr = full;
      }
      if (!piece.empty()) take(piece);
    }
    if (!full) break;
    in_.clear();
  }
  if (in_.eof()) in_.clear(std::ios::eofbit);
  return true;
}

bool Console::read_line(std::string& line, LineHistory history, Completion* completion) {
  line.clear();
  return read_line(
      [&line](std::string_view piece) {
        line.append(piece.substr(0, MAX_LINE_BYTES - std::min(MAX_LINE_BYTES, line.size())));
      },
      history, completion);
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

int write_gathered(int fd, const std::string_view* pieces, std::size_t count) {
#ifdef IOV_MAX
  constexpr std::size_t MOST = IOV_MAX < 1024 ? IOV_MAX : 1024;
#else
  constexpr std::size_t MOST = 1024;
#endif
  iovec vectors[MOST];
  std::size_t next = 0;    // the first piece not written whole
  std::size_t offset = 0;  // of its bytes, those written already
  while (next < count) {
    // The first piece from where the last write left it, then the others whole.
    std::size_t used = 0;
    std::size_t bytes = pieces[next].size() - offset;
    if (bytes != 0) vectors[used++] = {const_cast<char*>(pieces[next].data() + offset), bytes};
    std::size_t end = next + 1;  // past the last piece in `vectors`
    for (; end < count && used < MOST; ++end) {
      const std::size_t size = pieces[end].size();
      if (size == 0) continue;
      vectors[used++] = {const_cast<char*>(pieces[end].data()), size};
      bytes += size;
    }
    if (used == 0) return 0;
    const ssize_t written = ::writev(fd, vectors, static_cast<int>(used));
    if (written < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    if (static_cast<std::size_t>(written) == bytes) {
      next = end;
      offset = 0;
      continue;
    }
    // Cut short: on from the first piece not written whole.
    auto left = static_cast<std::size_t>(written);
    while (left >= pieces[next].size() - offset) {
      left -= pieces[next].size() - offset;
      offset = 0;
      ++next;
    }
    offset += left;
  }
  return 0;
}

int terminal_width(int fd) {
  struct winsize size {};
  if (::ioctl(fd, TIOCGWINSZ, &size) != 0) return 0;
  return size.ws_col;
}

}  // namespace dralvex
