// A number a writer keeps with a word's cached output, such as where it
// listed the word, so as not to look that up at each occurrence: 0 until
// it is set. It lies unaligned among the cache's bytes, so it is read and
// written through memcpy; a note that refers to nothing holds nothing.
#ifndef DRALVEX_RENDER_WORD_NOTE_H_
#define DRALVEX_RENDER_WORD_NOTE_H_

#include <cstdint>
#include <cstring>

namespace dralvex {

class WordNote {
 public:
  WordNote() = default;
  explicit WordNote(char* at) : at_(at) {}

  explicit operator bool() const { return at_ != nullptr; }
  std::uint32_t get() const {
    std::uint32_t value = 0;
    if (at_ != nullptr) std::memcpy(&value, at_, sizeof value);
    return value;
  }
  void set(std::uint32_t value) const {
    if (at_ != nullptr) std::memcpy(at_, &value, sizeof value);
  }

 private:
  char* at_ = nullptr;
};

}  // namespace dralvex

#endif  // DRALVEX_RENDER_WORD_NOTE_H_
