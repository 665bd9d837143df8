/*
 * Turns a table of lemma counts into smoothed log likelihoods. The constructor takes every
 * logarithm and fills an open-addressed hash table of row numbers; log_likelihood() then only
 * probes it, with the same hash and the same step.
 */
#include "analysis/corpus_counts.h"

#include <cmath>

#include "io/word_hash.h"

namespace dralvex {

namespace {

// The lemma's word hash, with the part of speech's length and first byte
// mixed in: the parts of speech are a few names that differ in those.
std::uint32_t hash_of(std::string_view lemma, std::string_view pos) {
  const std::uint32_t part = static_cast<std::uint32_t>(pos.size()) |
                             (pos.empty() ? 0u : static_cast<std::uint32_t>(static_cast<unsigned char>(pos[0])) << 8);
  return word_hash(lemma) ^ (part * 0x9E3779B9u);
}

bool same_text(std::string_view a, std::string_view b) {
  return a.size() == b.size() && same_word_bytes(a.data(), b.data(), a.size());
}

}  // namespace

CorpusLikelihoods::CorpusLikelihoods(CorpusCounts counts) : counts_(counts) {
  // The shares add up to one: counts 2 and 1 in two rows make 3 + 2 + 1 = 6, so 3/6, 2/6, and 1/6
  // for the unseen.
  const double all = static_cast<double>(counts.words) + static_cast<double>(counts.size) + 1.0;
  unseen_ = std::log(1.0 / all);
  // At least half the slots stay empty, so every probe ends at a 0; 20 rows get 64 slots.
  std::size_t size = 16;
  while (size < 2 * counts.size) size *= 2;
  slots_.assign(size, 0);
  logs_.resize(counts.size);
  for (std::size_t row = 0; row < counts.size; ++row) {
    const LemmaCount& r = counts.rows[row];
    logs_[row] = std::log((static_cast<double>(r.count) + 1.0) / all);
    std::size_t slot = hash_of(r.lemma, r.pos) & (size - 1);
    while (slots_[slot] != 0) slot = (slot + 1) & (size - 1);
    slots_[slot] = static_cast<std::uint32_t>(row + 1);
  }
}

double CorpusLikelihoods::log_likelihood(std::string_view lemma, std::string_view pos) const {
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t slot = hash_of(lemma, pos) & mask; slots_[slot] != 0; slot = (slot + 1) & mask) {
    const std::size_t row = slots_[slot] - 1;
    // Hashes can collide, so both texts decide; the rows are read again here and must outlive this
    // object.
    if (same_text(counts_.rows[row].lemma, lemma) && same_text(counts_.rows[row].pos, pos)) return logs_[row];
  }
  return unseen_;
}

}  // namespace dralvex
