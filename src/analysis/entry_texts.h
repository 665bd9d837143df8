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
    if (entry >= kept_.size()) kept_.resize(entry + 1);
    Kept& kept = kept_[entry];
    if (!kept.made || kept.gloss != gloss) {
      made_.clear();
      make(gloss, made_);
      kept.gloss = store(gloss);
      kept.text = store(made_);
      kept.made = true;
    }
    return kept.text;
  }

 private:
  struct Kept {
    bool made = false;
    std::string_view gloss, text;
  };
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
