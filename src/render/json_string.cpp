#include "render/json_string.h"

#include <array>
#include <cstdint>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "io/byte_lanes.h"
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

// Whether some byte of `x` is below 0x20, 0x80 or above, a quote or a
// backslash, for T of 4 or 8 bytes.
template <typename T>
bool has_special_byte(T x) {
  return ((x & byte_lanes<T>(0x80)) | bytes_equal(x, '"') | bytes_equal(x, '\\') | bytes_below(x, 0x20)) != 0;
}

// Copies the first and the last sizeof(T) bytes of the n at `from` (n is
// 1 to 2 times that) to `to`; false, with nothing copied, where one of them
// needs a look.
template <typename T>
bool plain_ends(char* to, const char* from, std::size_t n) {
  T first, last;
  std::memcpy(&first, from, sizeof first);
  std::memcpy(&last, from + n - sizeof last, sizeof last);
  if (has_special_byte<T>(first) || has_special_byte<T>(last)) return false;
  std::memcpy(to, &first, sizeof first);
  std::memcpy(to + n - sizeof last, &last, sizeof last);
  return true;
}

}  // namespace

// The last piece read overlaps those before it.
bool copy_plain(char* to, std::string_view text) {
  const char* const from = text.data();
  const std::size_t n = text.size();
  if (n >= 16) {
#ifdef __SSE2__
    const __m128i space = _mm_set1_epi8(0x20), quote = _mm_set1_epi8('"'), backslash = _mm_set1_epi8('\\');
    // Signed, below the blank is the control bytes and those from 0x80 on.
    const auto plain = [&](std::size_t at) {
      const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + at));
      const __m128i special =
          _mm_or_si128(_mm_cmplt_epi8(x, space), _mm_or_si128(_mm_cmpeq_epi8(x, quote), _mm_cmpeq_epi8(x, backslash)));
      if (_mm_movemask_epi8(special) != 0) return false;
      _mm_storeu_si128(reinterpret_cast<__m128i*>(to + at), x);
      return true;
    };
    constexpr std::size_t PIECE = 16;
#else
    const auto plain = [&](std::size_t at) {
      std::uint64_t x;
      std::memcpy(&x, from + at, 8);
      if (has_special_byte(x)) return false;
      std::memcpy(to + at, &x, 8);
      return true;
    };
    constexpr std::size_t PIECE = 8;
#endif
    for (std::size_t i = 0; i + PIECE < n; i += PIECE)
      if (!plain(i)) return false;
    return plain(n - PIECE);
  }
  if (n >= 8) return plain_ends<std::uint64_t>(to, from, n);
  if (n >= 4) return plain_ends<std::uint32_t>(to, from, n);
  for (std::size_t i = 0; i < n; ++i) {
    const auto c = static_cast<unsigned char>(from[i]);
    if (c < 0x20 || c >= 0x80 || c == '"' || c == '\\') return false;
    to[i] = from[i];
  }
  return true;
}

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
      if (has_special_byte(x)) break;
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
