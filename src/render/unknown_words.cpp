/*
 * Counts the words without a reading and lists them when the run ends. word() writes a marker byte
 * and the suggestions; place() recognises the marker, finds the word through a hash index and
 * raises its count or stores it. Tallies and index slots refer to stored data by position, so
 * nothing stored may move to another position while words still arrive.
 */
#include "render/unknown_words.h"

#include <algorithm>
#include <functional>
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

std::size_t UnknownWordsRenderer::slot_of(std::string_view word) const {
  const std::size_t mask = index_.size() - 1;
  // Masking works as a remainder because the slot count is a power of two, and an empty slot
  // always remains to end the search. The index must be allocated before the call, or the mask
  // would wrap.
  for (std::size_t slot = std::hash<std::string_view>{}(word) & mask;; slot = (slot + 1) & mask) {
    if (index_[slot] == 0 || word_of(tallies_[index_[slot] - 1]) == word) return slot;
  }
}

bool UnknownWordsRenderer::shows_suggestions(std::string_view latin) const {
  if (index_.empty()) return true;
  // The size of the suggestions is not known yet, so only the word's own is tested; place() checks
  // both.
  return index_[slot_of(latin)] == 0 && tallies_.size() < MAX_UNKNOWN_WORDS &&
         latin.size() <= MAX_UNKNOWN_BYTES - bytes_.size();
}

void UnknownWordsRenderer::place(const PlacedWord& word, std::string_view bytes, Output&) {
  if (bytes.empty() || bytes[0] != UNKNOWN) return;
  if (index_.empty()) {
    index_.assign(INDEX_SLOTS, 0);
    bytes_.reserve(MAX_UNKNOWN_BYTES);  // pages are taken only as bytes arrive
    tallies_.reserve(MAX_UNKNOWN_WORDS);
  }
  const std::size_t slot = slot_of(word.latin);
  if (index_[slot] != 0) {
    ++tallies_[index_[slot] - 1].count;
    return;
  }
  const std::string_view suggestions = bytes.substr(1);
  if (tallies_.size() == MAX_UNKNOWN_WORDS || word.latin.size() + suggestions.size() > MAX_UNKNOWN_BYTES - bytes_.size()) {
    ++left_out_;
    return;
  }
  // The start is read before the bytes are appended. A first word of 3 bytes with 5 of suggestions
  // gets start 0 and slot value 1; the next starts at 8.
  tallies_.push_back({static_cast<std::uint32_t>(bytes_.size()), static_cast<std::uint32_t>(word.latin.size()),
                      static_cast<std::uint32_t>(suggestions.size()), 1});
  bytes_.append(word.latin.data(), word.latin.size());
  bytes_.append(suggestions.data(), suggestions.size());
  index_[slot] = static_cast<std::uint32_t>(tallies_.size());
}

void UnknownWordsRenderer::end_run(std::uint64_t, Output& out) {
  std::vector<std::size_t> order(tallies_.size());
  std::iota(order.begin(), order.end(), 0);
  // Stability keeps equal counts in order of arrival: counts 2, 5, 2 give places 1, 0, 2.
  std::stable_sort(order.begin(), order.end(),
                   [this](std::size_t a, std::size_t b) { return tallies_[a].count > tallies_[b].count; });
  for (const std::size_t i : order) {
    const Tally& tally = tallies_[i];
    out.number(tally.count);
    out.text('\t');
    out.klingon(word_of(tally));
    out.text('\t');
    out.text(std::string_view(bytes_).substr(tally.start + tally.word_size, tally.suggestions_size));
    out.text('\n');
    out.word_ended();
  }
}

std::string UnknownWordsRenderer::notice() const {
  if (left_out_ == 0) return {};
  return std::to_string(left_out_) + " words without a reading were not counted: only the first " +
         std::to_string(MAX_UNKNOWN_WORDS) + " different ones, in at most " +
         std::to_string(MAX_UNKNOWN_BYTES >> 20) + " MiB, are";
}

}  // namespace dralvex
