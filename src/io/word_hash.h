// A 32-bit hash of a short text, such as a word, for the open hash tables
// of words (the cache of finished output, the page's word list), and the
// comparison of two words' bytes that their lookups make. Words are
// short: one of up to 16 bytes is read as two pieces that may overlap, a
// longer one 16 bytes at a time before that, with the length mixed in
// first, and three multiplications mix it. Inline, as it runs for every
// word of a text.
#ifndef DRALVEX_IO_WORD_HASH_H_
#define DRALVEX_IO_WORD_HASH_H_

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace dralvex {

namespace word_hash_detail {

template <typename T>
std::uint64_t load(const char* at) {
  T value;
  std::memcpy(&value, at, sizeof value);
  return value;
}

}  // namespace word_hash_detail

inline std::uint32_t word_hash(std::string_view word) {
  using word_hash_detail::load;
  const char* at = word.data();
  std::size_t left = word.size();
  std::uint64_t h = 0x9e3779b97f4a7c15u ^ left;
  for (; left > 16; at += 16, left -= 16) {
    h = (h ^ load<std::uint64_t>(at)) * 0xbf58476d1ce4e5b9u;
    h ^= (load<std::uint64_t>(at + 8) * 0x94d049bb133111ebu) >> 7;
  }
  // The last 16 bytes at most as two pieces, which may overlap, of 8 bytes
  // or of 4, or a tail of 1 to 3 bytes as its first, middle and last.
  std::uint64_t first = 0, last = 0;
  if (left > 8) {
    first = load<std::uint64_t>(at);
    last = load<std::uint64_t>(at + left - 8);
  } else if (left >= 4) {
    first = load<std::uint32_t>(at);
    last = load<std::uint32_t>(at + left - 4);
  } else if (left > 0) {
    const auto byte = [at](std::size_t i) { return std::uint64_t{static_cast<unsigned char>(at[i])}; };
    first = byte(0) << 16 | byte(left / 2) << 8 | byte(left - 1);
  }
  // Two products apart, so that neither waits for the other, then one
  // whose high half depends on every bit of both.
  const std::uint64_t x = (first ^ h) * 0xbf58476d1ce4e5b9u;
  const std::uint64_t y = (last ^ 0x94d049bb133111ebu) * 0x9e3779b97f4a7c15u;
  const std::uint64_t z = x ^ (y >> 31 | y << 33);
  return static_cast<std::uint32_t>((z * 0xd6e8feb86659fd93u) >> 32);
}

// Whether the n bytes at a and at b are the same, for the same tables: 8
// bytes at a time, the last 8 overlapping, and a shorter word as two
// pieces of 4 or byte by byte, with no call of memcmp.
inline bool same_word_bytes(const char* a, const char* b, std::size_t n) {
  using word_hash_detail::load;
  if (n >= 8) {
    for (std::size_t i = 0; i + 8 < n; i += 8)
      if (load<std::uint64_t>(a + i) != load<std::uint64_t>(b + i)) return false;
    return load<std::uint64_t>(a + n - 8) == load<std::uint64_t>(b + n - 8);
  }
  if (n >= 4) return load<std::uint32_t>(a) == load<std::uint32_t>(b) && load<std::uint32_t>(a + n - 4) == load<std::uint32_t>(b + n - 4);
  for (std::size_t i = 0; i < n; ++i)
    if (a[i] != b[i]) return false;
  return true;
}

}  // namespace dralvex

#endif  // DRALVEX_IO_WORD_HASH_H_
