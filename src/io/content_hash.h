// A 64-bit hash of a file's bytes, taken in pieces as they are read, so
// that a later copy can tell whether it read the same bytes without either
// being kept. Any split of the same bytes gives the same value; it is no
// defence against someone who chooses bytes to collide.
#ifndef DRALVEX_IO_CONTENT_HASH_H_
#define DRALVEX_IO_CONTENT_HASH_H_

#include <cstddef>
#include <cstdint>
#include <algorithm>
#include <cstring>
#include <string_view>

namespace dralvex {

class ContentHash {
 public:
  void add(std::string_view bytes) {
    length_ += bytes.size();
    if (held_ > 0) {
      const std::size_t taken = std::min(bytes.size(), sizeof held_bytes_ - held_);
      std::memcpy(held_bytes_ + held_, bytes.data(), taken);
      held_ += taken;
      bytes.remove_prefix(taken);
      if (held_ < sizeof held_bytes_) return;
      mix(load(held_bytes_));
      held_ = 0;
    }
    for (; bytes.size() >= 8; bytes.remove_prefix(8)) mix(load(bytes.data()));
    std::memcpy(held_bytes_, bytes.data(), bytes.size());
    held_ = bytes.size();
  }

  // The hash of every byte added so far.
  std::uint64_t value() const {
    std::uint64_t last = 0;
    std::memcpy(&last, held_bytes_, held_);
    std::uint64_t h = state_ ^ (last * 0x87C37B91114253D5u) ^ length_;
    // The final mix of MurmurHash3, so that every bit counts in every other.
    h ^= h >> 33;
    h *= 0xFF51AFD7ED558CCDu;
    h ^= h >> 33;
    h *= 0xC4CEB9FE1A85EC53u;
    h ^= h >> 33;
    return h;
  }

  std::uint64_t length() const { return length_; }

 private:
  static std::uint64_t load(const char* bytes) {
    std::uint64_t word = 0;
    std::memcpy(&word, bytes, sizeof word);
    return word;
  }
  static std::uint64_t rotate(std::uint64_t x, int by) { return (x << by) | (x >> (64 - by)); }
  void mix(std::uint64_t word) {
    state_ ^= rotate(word * 0x87C37B91114253D5u, 31) * 0x4CF5AD432745937Fu;
    state_ = rotate(state_, 27) * 5 + 0x52DCE729;
  }

  std::uint64_t state_ = 0x9E3779B97F4A7C15u;
  std::uint64_t length_ = 0;
  char held_bytes_[8] = {};  // the bytes after the last whole word
  std::size_t held_ = 0;
};

}  // namespace dralvex

#endif  // DRALVEX_IO_CONTENT_HASH_H_
