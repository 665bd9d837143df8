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
#include <cstring>
#include <string_view>
#include <vector>

namespace dralvex {

class TextBuilder {
 public:
  void clear() { size_ = 0; }
  std::size_t size() const { return size_; }
  std::string_view view() const { return {bytes_.data(), size_}; }
  // Bytes [begin, end) of the text.
  std::string_view view(std::size_t begin, std::size_t end) const { return {bytes_.data() + begin, end - begin}; }

  void put(char c) { *room(1) = c; ++size_; }
  void put(std::string_view text) {
    if (text.empty()) return;
    std::memcpy(room(text.size()), text.data(), text.size());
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
    if (bytes_.size() - size_ < bytes) bytes_.resize(std::max({bytes_.size() * 2, size_ + bytes, MIN_CAPACITY}));
    return bytes_.data() + size_;
  }
  void advance(std::size_t bytes) { size_ += bytes; }

 private:
  static constexpr std::size_t MIN_CAPACITY = 1024;
  std::vector<char> bytes_;  // as large as it has been needed; the text is its first size_ bytes
  std::size_t size_ = 0;
};

}  // namespace dralvex

#endif  // DRALVEX_IO_TEXT_BUILDER_H_
