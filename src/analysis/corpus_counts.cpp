#include "analysis/corpus_counts.h"

#include <algorithm>
#include <cmath>

namespace dralvex {

std::uint32_t corpus_count(const CorpusCounts& counts, std::string_view lemma, std::string_view pos) {
  const LemmaCount* end = counts.rows + counts.size;
  const LemmaCount* row = std::lower_bound(counts.rows, end, LemmaCount{lemma, pos, 0},
                                           [](const LemmaCount& a, const LemmaCount& b) {
                                             return a.lemma != b.lemma ? a.lemma < b.lemma : a.pos < b.pos;
                                           });
  return row != end && row->lemma == lemma && row->pos == pos ? row->count : 0;
}

double corpus_log_likelihood(const CorpusCounts& counts, std::string_view lemma, std::string_view pos) {
  const double seen = static_cast<double>(corpus_count(counts, lemma, pos)) + 1.0;
  return std::log(seen / (static_cast<double>(counts.words) + static_cast<double>(counts.size) + 1.0));
}

}  // namespace dralvex
