// A text built of many short pieces: a buffer of its own that grows as it
// needs (each append checks its room) and never shrinks, so appends cost a
// comparison and a copy once it has grown, with no call into the library
// for each piece. Writers that append dozens of pieces a line build the
// line here and hand it on in one piece.
//
//   TextBuilder line;
//   line.put("{\"word\":");
//   char* at = line.room(6);  // up to 6 bytes written at `at`
//   line.advance(written);
//   out.append(line.view());
#ifndef DRALVEX_IO_TEXT_BUILDER_H_
#define DRALVEX_IO_TEXT_BUILDER_H_

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <memory>
#include <utility>

namespace dralvex {

class TextBuilder {
 public:
  void clear() { size_ = 0; }
  std::size_t size() const { return size_; }
  std::string_view view() const { return {bytes_.get(), size_}; }
  // Bytes [begin, end) of the text.
  std::string_view view(std::size_t begin, std::size_t end) const { return {bytes_.get() + begin, end - begin}; }

  void put(char c) { *room(1) = c; ++size_; }
  void put(std::string_view text) {
    copy(room(text.size()), text.data(), text.size());
    size_ += text.size();
  }
  template <std::size_t N>
  void put(const char (&constant)[N]) {
    std::memcpy(room(N - 1), constant, N - 1);
    size_ += N - 1;
  }

  // Where at least `bytes` more bytes may be written; advance() then counts
  // those that were.
  char* room(std::size_t bytes) {
    if (capacity_ - size_ < bytes) grow(bytes);
    return bytes_.get() + size_;
  }
  void advance(std::size_t bytes) { size_ += bytes; }
  // The last byte; the text must not be empty.
  char& back() { return bytes_[size_ - 1]; }

 private:
  static constexpr std::size_t MIN_CAPACITY = 1024;

  void grow(std::size_t bytes) {
    const std::size_t capacity = std::max({capacity_ * 2, size_ + bytes, MIN_CAPACITY});
    std::unique_ptr<char[]> grown(new char[capacity]);
    if (size_ != 0) std::memcpy(grown.get(), bytes_.get(), size_);
    bytes_ = std::move(grown);
    capacity_ = capacity;
  }

  // Most pieces are a few bytes long: up to 16 are copied inline, as two
  // loads and stores of a fixed size that may overlap, where a call of
  // memcpy would cost more than the copy.
  static void copy(char* to, const char* from, std::size_t n) {
    if (n >= 8 && n <= 16) return copy_ends<std::uint64_t>(to, from, n);
    if (n >= 4 && n < 8) return copy_ends<std::uint32_t>(to, from, n);
    if (n > 16) {
      std::memcpy(to, from, n);
    } else if (n > 0) {
      to[0] = from[0];
      to[n / 2] = from[n / 2];
      to[n - 1] = from[n - 1];
    }
  }
  // The first and the last sizeof(T) bytes of n, which is 1 to 2 times that.
  template <typename T>
  static void copy_ends(char* to, const char* from, std::size_t n) {
    T first, last;
    std::memcpy(&first, from, sizeof first);
    std::memcpy(&last, from + n - sizeof last, sizeof last);
    std::memcpy(to, &first, sizeof first);
    std::memcpy(to + n - sizeof last, &last, sizeof last);
  }
  std::unique_ptr<char[]> bytes_;  // as large as it has been needed; the text is its first size_ bytes
  std::size_t capacity_ = 0;
  std::size_t size_ = 0;
};

}  // namespace dralvex

#endif  // DRALVEX_IO_TEXT_BUILDER_H_
