// JSON strings as the JSON formats write them: valid UTF-8 stays as it is
// (but the quote, the backslash and the control bytes, which are escaped),
// and every other byte becomes \u00XX of its value, so that a string is
// valid JSON and valid UTF-8 whatever bytes the text holds.
//
//   char* at = buffer.room(json_string_room(text.size()));
//   buffer.advance(put_json_string(at, text) - at);
//
// Most texts need no escape: they are tested and copied 16 bytes at a time
// (8 or 4, for a short one) inline, with no call; a text that needs one is
// written by a loop out of line.
#ifndef DRALVEX_RENDER_JSON_STRING_H_
#define DRALVEX_RENDER_JSON_STRING_H_

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "io/text_buffer.h"

namespace dralvex {

// The most bytes the string of a text of `size` bytes takes, quotes
// included: every byte escaped as \u00XX.
constexpr std::size_t json_string_room(std::size_t size) { return 6 * size + 2; }

namespace json_string_detail {

// Whether some byte of `x` is below 0x20, 0x80 or above, a quote or a
// backslash, for T of 4 or 8 bytes.
template <typename T>
bool has_special_byte(T x) {
  constexpr T ONES = static_cast<T>(0x0101010101010101u), HIGHS = static_cast<T>(0x8080808080808080u);
  const auto has_zero = [](T v) { return static_cast<T>((v - ONES) & ~v & HIGHS); };
  return ((x & HIGHS) | has_zero(x ^ (ONES * '"')) | has_zero(x ^ (ONES * '\\')) |
          static_cast<T>((x - ONES * 0x20) & ~x & HIGHS)) != 0;
}

// Whether the first and the last sizeof(T) bytes of the n at `from` (n is
// 1 to 2 times that) need no look; with `Copy`, copies them to `to` if so.
template <bool Copy, typename T>
bool plain_ends(char* to, const char* from, std::size_t n) {
  T first, last;
  std::memcpy(&first, from, sizeof first);
  std::memcpy(&last, from + n - sizeof last, sizeof last);
  if (has_special_byte<T>(first) || has_special_byte<T>(last)) return false;
  if (Copy) {
    std::memcpy(to, &first, sizeof first);
    std::memcpy(to + n - sizeof last, &last, sizeof last);
  }
  return true;
}

// Whether none of the n bytes at `from` needs a look; with `Copy`, copies
// them to `to` as it reads them (some of them, or none, where one does).
// The last piece read overlaps those before it.
template <bool Copy>
bool plain_run(char* to, const char* from, std::size_t n) {
  if (n >= 16) {
#ifdef __SSE2__
    const __m128i space = _mm_set1_epi8(0x20), quote = _mm_set1_epi8('"'), backslash = _mm_set1_epi8('\\');
    // Signed, below the blank is the control bytes and those from 0x80 on.
    const auto plain = [&](std::size_t at) {
      const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + at));
      const __m128i special =
          _mm_or_si128(_mm_cmplt_epi8(x, space), _mm_or_si128(_mm_cmpeq_epi8(x, quote), _mm_cmpeq_epi8(x, backslash)));
      if (_mm_movemask_epi8(special) != 0) return false;
      if (Copy) _mm_storeu_si128(reinterpret_cast<__m128i*>(to + at), x);
      return true;
    };
    constexpr std::size_t PIECE = 16;
#else
    const auto plain = [&](std::size_t at) {
      std::uint64_t x;
      std::memcpy(&x, from + at, 8);
      if (has_special_byte(x)) return false;
      if (Copy) std::memcpy(to + at, &x, 8);
      return true;
    };
    constexpr std::size_t PIECE = 8;
#endif
    for (std::size_t i = 0; i + PIECE < n; i += PIECE)
      if (!plain(i)) return false;
    return plain(n - PIECE);
  }
  if (n >= 8) return plain_ends<Copy, std::uint64_t>(to, from, n);
  if (n >= 4) return plain_ends<Copy, std::uint32_t>(to, from, n);
  for (std::size_t i = 0; i < n; ++i) {
    const auto c = static_cast<unsigned char>(from[i]);
    if (c < 0x20 || c >= 0x80 || c == '"' || c == '\\') return false;
    if (Copy) to[i] = from[i];
  }
  return true;
}

}  // namespace json_string_detail

// Whether `text` is written as it is, between the quotes.
inline bool json_plain(std::string_view text) {
  return json_string_detail::plain_run<false>(nullptr, text.data(), text.size());
}

// Writes `text` at `at` as a JSON string, out of line; returns its end.
char* put_json_string_escaped(char* at, std::string_view text);

// Writes `text` at `at` as a JSON string, quotes included, where
// json_string_room(text.size()) bytes are free; returns its end.
inline char* put_json_string(char* at, std::string_view text) {
  *at = '"';
  if (!json_string_detail::plain_run<true>(at + 1, text.data(), text.size())) return put_json_string_escaped(at, text);
  at[text.size() + 1] = '"';
  return at + text.size() + 2;
}

// Appends `text` as a JSON string, quotes included.
inline void append_json_string(TextBuffer& out, std::string_view text) {
  char* const at = out.room(json_string_room(text.size()));
  out.advance(static_cast<std::size_t>(put_json_string(at, text) - at));
}

}  // namespace dralvex

#endif  // DRALVEX_RENDER_JSON_STRING_H_
