#include "render/json_string.h"

#include <array>

#include "io/utf8.h"

namespace dralvex {

namespace {

// Bytes that a JSON string holds as they are: printable ASCII but the quote
// and the backslash.
constexpr std::array<bool, 256> plain_bytes() {
  std::array<bool, 256> plain{};
  for (std::size_t c = 0x20; c < 0x80; ++c) plain[c] = c != '"' && c != '\\';
  return plain;
}
constexpr std::array<bool, 256> PLAIN_BYTES = plain_bytes();

// Writes the escape of `c` at `at`; returns its end.
char* put_escaped_byte(char* at, unsigned char c) {
  constexpr char HEX[] = "0123456789abcdef";
  if (c == '"' || c == '\\') {
    at[0] = '\\';
    at[1] = static_cast<char>(c);
    return at + 2;
  }
  const char escape[] = {'\\', 'u', '0', '0', HEX[c >> 4], HEX[c & 0xF]};
  std::memcpy(at, escape, sizeof escape);
  return at + sizeof escape;
}

}  // namespace

char* put_json_string_escaped(char* at, std::string_view text) {
  const char* s = text.data();
  const std::size_t n = text.size();
  *at++ = '"';
  std::size_t i = 0;
  while (i < n) {
    // A run of plain bytes, eight at a time, then one by one.
    const std::size_t run = i;
    for (std::uint64_t x; i + 8 <= n; i += 8) {
      std::memcpy(&x, s + i, 8);
      if (json_string_detail::has_special_byte(x)) break;
    }
    while (i < n && PLAIN_BYTES[static_cast<unsigned char>(s[i])]) ++i;
    std::memcpy(at, s + run, i - run);
    at += i - run;
    if (i == n) break;
    const auto c = static_cast<unsigned char>(s[i]);
    const std::size_t sequence = c >= 0x80 ? utf8_sequence(text.substr(i)) : 0;
    if (sequence > 0) {
      std::memcpy(at, s + i, sequence);
      at += sequence;
      i += sequence;
    } else {
      at = put_escaped_byte(at, c);
      ++i;
    }
  }
  *at++ = '"';
  return at;
}

}  // namespace dralvex
