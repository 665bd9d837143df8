#include "analysis/corpus_counts.h"

#include <cmath>

namespace dralvex {

namespace {

// FNV-1a over the lemma, a NUL (which neither text holds) and the part of speech.
std::uint64_t hash_of(std::string_view lemma, std::string_view pos) {
  std::uint64_t h = 14695981039346656037u;
  const auto mix = [&h](unsigned char c) { h = (h ^ c) * 1099511628211u; };
  for (const char c : lemma) mix(static_cast<unsigned char>(c));
  mix(0);
  for (const char c : pos) mix(static_cast<unsigned char>(c));
  return h;
}

}  // namespace

CorpusLikelihoods::CorpusLikelihoods(CorpusCounts counts) : counts_(counts) {
  const double all = static_cast<double>(counts.words) + static_cast<double>(counts.size) + 1.0;
  unseen_ = std::log(1.0 / all);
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
    if (counts_.rows[row].lemma == lemma && counts_.rows[row].pos == pos) return logs_[row];
  }
  return unseen_;
}

}  // namespace dralvex
