// The rules every text of the program follows, each in one place.
#ifndef DRALVEX_IO_TEXT_H_
#define DRALVEX_IO_TEXT_H_

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

namespace dralvex {

// A text ends at its first NUL byte, as a C string would: these give the
// part before it (all of it when there is none).
inline std::string_view up_to_nul(std::string_view text) { return text.substr(0, text.find('\0')); }
inline void cut_at_nul(std::string& text) { text.resize(up_to_nul(text).size()); }

// Blank, tab, line feed, vertical tab, form feed and carriage return. Takes a
// byte as 0 to 255, or -1 for the end of input, which is no white space.
inline bool is_white_space(int c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
inline bool is_digit(int c) { return c >= '0' && c <= '9'; }

// The letters of `text` from `offset` (at most its length) to the end.
inline std::string_view tail_from(std::string_view text, std::size_t offset) { return text.substr(offset); }

// Byte for byte and case-sensitive, as every comparison of the analysis.
// Compared inline: the texts are a few bytes long and most trials fail at
// the first, where a call of memcmp would cost more than the comparison.
inline bool starts_with(std::string_view text, std::string_view start) {
  if (text.size() < start.size()) return false;
  for (std::size_t i = 0; i < start.size(); ++i)
    if (text[i] != start[i]) return false;
  return true;
}

// Reads a text byte by byte with the peek() and get() of the console, so one
// reader of numbers serves both.
class TextCursor {
 public:
  explicit TextCursor(std::string_view text) : text_(text) {}
  int peek() const { return at_ < text_.size() ? static_cast<unsigned char>(text_[at_]) : -1; }
  int get() {
    const int c = peek();
    if (c != -1) ++at_;
    return c;
  }

 private:
  std::string_view text_;
  std::size_t at_ = 0;
};

// The same number given a byte at a time, for a text that comes in pieces:
// take() says whether the byte is part of the number (an optional sign,
// then digits), and the first byte that is not ends it.
class DecimalReader {
 public:
  bool take(int c) {
    if (!started_ && (c == '+' || c == '-')) {
      started_ = true;
      negative_ = c == '-';
      return true;
    }
    started_ = true;
    if (!is_digit(c)) return false;
    any_digit_ = true;
    if (magnitude_ <= LIMIT) magnitude_ = magnitude_ * 10 + (c - '0');  // past the limit it only has to stay there
    return true;
  }
  // False when no digit followed the sign or the number does not fit 32 bits.
  bool value(std::int32_t& value) const {
    const std::int64_t signed_value = negative_ ? -magnitude_ : magnitude_;
    if (!any_digit_ || signed_value > LIMIT - 1 || signed_value < -LIMIT) return false;
    value = static_cast<std::int32_t>(signed_value);
    return true;
  }

 private:
  static constexpr std::int64_t LIMIT = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;
  bool started_ = false;
  bool negative_ = false;
  bool any_digit_ = false;
  std::int64_t magnitude_ = 0;
};

// Reads an optional sign and decimal digits from `source` (anything with
// peek() and get() that give a byte or -1 at the end), leaving the byte after
// them unread. False when no digit follows the sign or the number does not
// fit 32 bits; every digit is read either way.
template <typename Source>
bool read_decimal(Source& source, std::int32_t& value) {
  DecimalReader number;
  while (number.take(source.peek())) source.get();
  return number.value(value);
}

}  // namespace dralvex

#endif  // DRALVEX_IO_TEXT_H_
