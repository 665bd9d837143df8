// A text built from many short pieces (a reading's English, a result
// record, the output gathered for a block): appended inline, a copy of the
// piece and a check of the room, without the call that each std::string
// append costs. Its bytes are seen as a view; they carry no NUL at the end.
// The appends a writer of std::string uses (+=, append of a count of one
// byte) are here too, so such a writer appends to either.
#ifndef DRALVEX_IO_TEXT_BUFFER_H_
#define DRALVEX_IO_TEXT_BUFFER_H_

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>
#include <utility>

namespace dralvex {

class TextBuffer {
 public:
  TextBuffer() : bytes_(new char[FIRST_ROOM]), room_(FIRST_ROOM) {}
  TextBuffer(const TextBuffer&) = delete;
  TextBuffer& operator=(const TextBuffer&) = delete;

  void append(std::string_view piece) {
    if (piece.size() > room_ - size_) grow(piece.size());
    copy(bytes_.get() + size_, piece.data(), piece.size());
    size_ += piece.size();
  }
  void append(const char* bytes, std::size_t n) { append(std::string_view(bytes, n)); }
  void append(std::size_t n, char c) {
    std::memset(room(n), c, n);
    size_ += n;
  }
  void push_back(char c) {
    if (size_ == room_) grow(1);
    bytes_[size_++] = c;
  }
  TextBuffer& operator+=(std::string_view piece) {
    append(piece);
    return *this;
  }
  TextBuffer& operator+=(char c) {
    push_back(c);
    return *this;
  }
  // Room for `bytes` in all, taken now, so that no append up to there grows it.
  void reserve(std::size_t bytes) {
    if (bytes > room_) grow(bytes - size_);
  }
  // Where at least `bytes` more bytes may be written, for a writer that
  // writes them in place; advance() then counts those it wrote.
  char* room(std::size_t bytes) {
    if (bytes > room_ - size_) grow(bytes);
    return bytes_.get() + size_;
  }
  void advance(std::size_t bytes) { size_ += bytes; }
  // Copies `piece` to `to`, inside room() or any other room of its size,
  // inline as the appends copy; returns the byte after it.
  static char* put(char* to, std::string_view piece) {
    copy(to, piece.data(), piece.size());
    return to + piece.size();
  }
  // The last byte; the text must not be empty.
  char& back() { return bytes_[size_ - 1]; }

  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  std::string_view view() const { return {bytes_.get(), size_}; }
  // The bytes from `at` on, which is at most size().
  std::string_view view_from(std::size_t at) const { return {bytes_.get() + at, size_ - at}; }
  operator std::string_view() const { return view(); }
  // The bytes written so far, to change in place.
  char* data() { return bytes_.get(); }
  char& operator[](std::size_t at) { return bytes_[at]; }
  // Empties it, keeping its room for the next text.
  void clear() { size_ = 0; }

 private:
  static constexpr std::size_t FIRST_ROOM = 256;

  // Most pieces are a few bytes long: up to 32 are copied inline, as two
  // loads and stores of a fixed size that may overlap, where a call of
  // memcpy would cost more than the copy.
  struct Sixteen {
    char bytes[16];
  };
  static void copy(char* to, const char* from, std::size_t n) {
    if (n >= 8 && n <= 16) return copy_ends<std::uint64_t>(to, from, n);
    if (n >= 4 && n < 8) return copy_ends<std::uint32_t>(to, from, n);
    if (n > 16 && n <= 32) return copy_ends<Sixteen>(to, from, n);
    if (n > 32) {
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

  // Makes room for `more` bytes after the text: at least twice as much.
  void grow(std::size_t more) {
    const std::size_t room = room_ + (more > room_ ? more : room_);
    std::unique_ptr<char[]> bytes(new char[room]);
    std::memcpy(bytes.get(), bytes_.get(), size_);
    bytes_ = std::move(bytes);
    room_ = room;
  }

  std::unique_ptr<char[]> bytes_;
  std::size_t size_ = 0;
  std::size_t room_;
};

}  // namespace dralvex

#endif  // DRALVEX_IO_TEXT_BUFFER_H_
