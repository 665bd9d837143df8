// Compound words: a second stem in the letters that follow a first stem and
// its suffixes.
#ifndef DRALVEX_ANALYSIS_COMPOUND_WORDS_H_
#define DRALVEX_ANALYSIS_COMPOUND_WORDS_H_

#include <cstddef>

#include "analysis/analysis.h"

namespace dralvex {

// The remainder starts at stem_length + consumed of current_word; the
// workspace holds the first stem's suffix glosses and ordering_error. Emits
// one Compound line for each entry that explains the whole remainder.
void analyze_compound(Analysis& a, int entry_index, std::size_t stem_length, std::size_t consumed);

}  // namespace dralvex

#endif  // DRALVEX_ANALYSIS_COMPOUND_WORDS_H_
