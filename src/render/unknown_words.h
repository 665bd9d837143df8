// -f unknown: the words of the run that have no reading, each once, after
// the last input, most frequent first (of the same count, the one that
// came first first):
//   count TAB word TAB suggestion,suggestion...
// (the third field empty for a word without suggestions). At most
// MAX_UNKNOWN_WORDS different words are counted, so memory stays bounded;
// the words left out after that are counted by left_out() and told at the
// end of the run. The words and
// suggestions are in the run's script.
#ifndef DRALVEX_RENDER_UNKNOWN_WORDS_H_
#define DRALVEX_RENDER_UNKNOWN_WORDS_H_

#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "render/renderer.h"

namespace dralvex {

inline constexpr std::size_t MAX_UNKNOWN_WORDS = 100000;

class UnknownWordsRenderer final : public Renderer {
 public:
  RenderNeeds needs() const override {
    RenderNeeds needs;
    needs.suggestions = true;
    needs.places = true;
    return needs;
  }
  void word(const WordAnalysis& analysis, Output& out) override;
  void place(const PlacedWord& word, std::string_view bytes, Output& out) override;
  void end_run(std::uint64_t words, Output& out) override;

  // The occurrences of words without a reading that were not counted, as
  // MAX_UNKNOWN_WORDS others were counted already.
  std::uint64_t left_out() const { return left_out_; }
  // Where some were left out: "N words without a reading were not counted:
  // only the first 100000 different ones are".
  std::string notice() const override;

 private:
  struct Tally {
    std::string word;
    std::string suggestions;  // as word() wrote them
    std::uint64_t count;
  };
  std::vector<Tally> tallies_;  // in the order the words first came
  std::unordered_map<std::string, std::size_t> index_;
  std::uint64_t left_out_ = 0;
};

}  // namespace dralvex

#endif  // DRALVEX_RENDER_UNKNOWN_WORDS_H_
