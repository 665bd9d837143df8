#include "render/unknown_words.h"

#include <algorithm>
#include <numeric>

namespace dralvex {

namespace {

// What word() writes of a word without a reading, before its suggestions;
// a word with readings gets no bytes at all.
constexpr char UNKNOWN = '?';

}  // namespace

void UnknownWordsRenderer::word(const WordAnalysis& analysis, Output& out) {
  if (analysis.found()) return;
  out.text(UNKNOWN);
  const std::vector<std::string>& suggestions = analysis.suggestions();
  for (std::size_t i = 0; i < suggestions.size(); ++i) {
    if (i > 0) out.text(',');
    out.klingon(suggestions[i]);
  }
}

void UnknownWordsRenderer::place(const PlacedWord& word, std::string_view bytes, Output&) {
  if (bytes.empty() || bytes[0] != UNKNOWN) return;
  const std::string key(word.latin);
  const auto found = index_.find(key);
  if (found != index_.end()) {
    ++tallies_[found->second].count;
  } else if (tallies_.size() < MAX_UNKNOWN_WORDS) {
    index_.emplace(key, tallies_.size());
    tallies_.push_back({key, std::string(bytes.substr(1)), 1});
  } else {
    ++left_out_;
  }
}

void UnknownWordsRenderer::end_run(std::uint64_t, Output& out) {
  std::vector<std::size_t> order(tallies_.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(),
                   [this](std::size_t a, std::size_t b) { return tallies_[a].count > tallies_[b].count; });
  for (const std::size_t i : order) {
    const Tally& tally = tallies_[i];
    out.number(tally.count);
    out.text('\t');
    out.klingon(tally.word);
    out.text('\t');
    out.text(tally.suggestions);
    out.text('\n');
    out.word_ended();
  }
}

std::string UnknownWordsRenderer::notice() const {
  if (left_out_ == 0) return {};
  return std::to_string(left_out_) + " words without a reading were not counted: only the first " +
         std::to_string(MAX_UNKNOWN_WORDS) + " different ones are";
}

}  // namespace dralvex
