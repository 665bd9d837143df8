// Texts made once per lexicon entry: what a function makes of an entry's
// gloss (its Leipzig label, its first sense) is the same in every word the
// entry is a stem of, so it is made the first time and kept. A text is kept
// under the entry's index with the gloss it was made from, compared byte
// for byte, so an index that names another gloss (another lexicon, an
// entry replaced) gets its text made anew. The kept texts stay put: their
// views stay valid as long as the EntryTexts lives.
//
//   EntryTexts senses;
//   std::string_view sense = senses.get(m.entry, m.gloss, append_sense);
#ifndef DRALVEX_ANALYSIS_ENTRY_TEXTS_H_
#define DRALVEX_ANALYSIS_ENTRY_TEXTS_H_

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace dralvex {

class EntryTexts {
 public:
  // What `make(gloss, out)` appends to an empty `out`, for entry `entry`
  // (an index of 0 or more) with the gloss `gloss`.
  template <typename Make>
  std::string_view get(std::size_t entry, std::string_view gloss, Make&& make) {
    if (entry < kept_.size()) {
      const Kept& kept = kept_[entry];
      if (kept.text != nullptr && same_bytes(kept.gloss(), gloss)) return kept.text_view();
    }
    return make_text(entry, gloss, make);
  }

 private:
  // A pointer and a size for each text, so that a lexicon's worth of
  // entries takes little room in every grammar that keeps texts. A lexicon
  // text is far shorter than 4 GiB.
  struct Kept {
    const char* gloss_at = nullptr;
    const char* text = nullptr;  // null: not made yet
    std::uint32_t gloss_size = 0, text_size = 0;

    std::string_view gloss() const { return {gloss_at, gloss_size}; }
    std::string_view text_view() const { return {text, text_size}; }
  };
  static_assert(sizeof(Kept) <= 24);
  // Whether two texts are the same bytes: most glosses are short, and are
  // compared in two loads from each end rather than by a call.
  static bool same_bytes(std::string_view a, std::string_view b) {
    const std::size_t n = a.size();
    if (n != b.size()) return false;
    if (n > 16) return a == b;
    if (n >= 8) return ends_equal<std::uint64_t>(a.data(), b.data(), n);
    if (n >= 4) return ends_equal<std::uint32_t>(a.data(), b.data(), n);
    for (std::size_t i = 0; i < n; ++i)
      if (a[i] != b[i]) return false;
    return true;
  }
  // Whether the first and the last sizeof(T) bytes of n, 1 to 2 times that, are the same.
  template <typename T>
  static bool ends_equal(const char* a, const char* b, std::size_t n) {
    T a_first, b_first, a_last, b_last;
    std::memcpy(&a_first, a, sizeof(T));
    std::memcpy(&b_first, b, sizeof(T));
    std::memcpy(&a_last, a + n - sizeof(T), sizeof(T));
    std::memcpy(&b_last, b + n - sizeof(T), sizeof(T));
    return ((a_first ^ b_first) | (a_last ^ b_last)) == 0;
  }
  // The first time: out of line, so that the look-up stays small where it
  // is inlined.
  template <typename Make>
  [[gnu::noinline]] std::string_view make_text(std::size_t entry, std::string_view gloss, Make& make) {
    if (entry >= kept_.size()) kept_.resize(entry + 1);
    made_.clear();
    make(gloss, made_);
    const std::string_view stored_gloss = store(gloss);
    const std::string_view stored_text = store(made_);
    kept_[entry] = {stored_gloss.data(), stored_text.data(), static_cast<std::uint32_t>(stored_gloss.size()),
                    static_cast<std::uint32_t>(stored_text.size())};
    return kept_[entry].text_view();
  }
  // A copy of `text` in the chunks, where it stays put.
  std::string_view store(std::string_view text) {
    if (chunks_.empty() || chunks_.back().capacity() - chunks_.back().size() < text.size()) {
      chunks_.emplace_back();
      chunks_.back().reserve(std::max(CHUNK, text.size()));
    }
    std::string& chunk = chunks_.back();
    const std::size_t at = chunk.size();
    chunk.append(text.data(), text.size());  // within its capacity: the chunk does not move
    return std::string_view(chunk).substr(at, text.size());
  }

  static constexpr std::size_t CHUNK = 16384;
  std::vector<Kept> kept_;
  std::deque<std::string> chunks_;
  std::string made_;  // scratch
};

}  // namespace dralvex

#endif  // DRALVEX_ANALYSIS_ENTRY_TEXTS_H_
