// Tests of the bytes of a word of 4 or 8 bytes at once (T is std::uint32_t
// or std::uint64_t, loaded with memcpy). Each gives bit 7 of every byte that
// passes, and perhaps of some bytes after the first that does, where a
// borrow runs on: the lowest bit set and "none" are exact.
#ifndef DRALVEX_IO_BYTE_LANES_H_
#define DRALVEX_IO_BYTE_LANES_H_

#include <cstdint>

namespace dralvex {

// `c` in every byte.
template <typename T>
constexpr T byte_lanes(unsigned char c) {
  return static_cast<T>(static_cast<T>(0x0101010101010101u) * c);
}

// The bytes of `v` below `c` (at most 0x80).
template <typename T>
constexpr T bytes_below(T v, unsigned char c) {
  return static_cast<T>((v - byte_lanes<T>(c)) & ~v & byte_lanes<T>(0x80));
}

// The bytes of `v` that are `c`.
template <typename T>
constexpr T bytes_equal(T v, unsigned char c) {
  return bytes_below<T>(static_cast<T>(v ^ byte_lanes<T>(c)), 1);
}

static_assert(bytes_equal<std::uint64_t>(0x4100000000000000u, 'A') == 0x8000000000000000u);
static_assert(bytes_below<std::uint32_t>(0x41412041u, ' ' + 1) == 0x00008000u);

}  // namespace dralvex

#endif  // DRALVEX_IO_BYTE_LANES_H_
