// -f unknown: the words of the run that have no reading, each once, after
// the last input, most frequent first (of the same count, the one that
// came first first):
//   count TAB word TAB suggestion,suggestion...
// (the third field empty for a word without suggestions). At most
// MAX_UNKNOWN_WORDS different words are counted, and at most
// MAX_UNKNOWN_BYTES of their bytes and suggestions, so memory stays bounded
// however long the words are; the words left out after that are counted by
// left_out() and told at the end of the run. The words and suggestions are
// in the run's script.
#ifndef DRALVEX_RENDER_UNKNOWN_WORDS_H_
#define DRALVEX_RENDER_UNKNOWN_WORDS_H_

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "render/renderer.h"

namespace dralvex {

inline constexpr std::size_t MAX_UNKNOWN_WORDS = 100000;
inline constexpr std::size_t MAX_UNKNOWN_BYTES = std::size_t{4} << 20;

class UnknownWordsRenderer final : public Renderer {
 public:
  RenderNeeds needs() const override {
    RenderNeeds needs;
    needs.suggestions = true;
    needs.places = true;
    needs.held_bytes = HELD_BYTES;
    return needs;
  }
  void word(const WordAnalysis& analysis, Output& out) override;
  // Only for a word that is not counted yet and may still be: the
  // suggestions of one counted are kept, and once the room is taken it
  // never comes back.
  bool shows_suggestions(std::string_view latin) const override;
  void place(const PlacedWord& word, std::string_view bytes, Output& out) override;
  void end_run(std::uint64_t words, Output& out) override;

  // The occurrences of words without a reading that were not counted, as
  // the words counted already took all the room.
  std::uint64_t left_out() const { return left_out_; }
  // Where some were left out: "N words without a reading were not counted:
  // only the first 100000 different ones, in at most 4 MiB, are".
  std::string notice() const override;

 private:
  // A counted word: its bytes and then its suggestions (as word() wrote
  // them) in bytes_.
  struct Tally {
    std::uint32_t start;
    std::uint32_t word_size;
    std::uint32_t suggestions_size;
    std::uint64_t count;
  };
  // The slots of the index: a power of two, more than twice the most words.
  static constexpr std::size_t INDEX_SLOTS = std::size_t{1} << 18;
  static_assert(INDEX_SLOTS > 2 * MAX_UNKNOWN_WORDS && (INDEX_SLOTS & (INDEX_SLOTS - 1)) == 0);
  // All a run's tallies may take: their bytes, the tallies (reserved at
  // once, so never moved while growing), the index, and the order end_run()
  // sorts them in.
  static constexpr std::size_t HELD_BYTES = MAX_UNKNOWN_BYTES + MAX_UNKNOWN_WORDS * (sizeof(Tally) + sizeof(std::size_t)) +
                                            INDEX_SLOTS * sizeof(std::uint32_t);
  std::string_view word_of(const Tally& tally) const { return std::string_view(bytes_).substr(tally.start, tally.word_size); }
  // The slot of index_ that holds `word`'s tally, or the empty one where it
  // would go.
  std::size_t slot_of(std::string_view word) const;

  std::vector<Tally> tallies_;  // in the order the words first came
  std::string bytes_;
  // Open addressing over tallies_: a slot holds a tally's place + 1, 0 when
  // empty. More than twice MAX_UNKNOWN_WORDS slots keep the probes short.
  std::vector<std::uint32_t> index_;
  std::uint64_t left_out_ = 0;
};

}  // namespace dralvex

#endif  // DRALVEX_RENDER_UNKNOWN_WORDS_H_
