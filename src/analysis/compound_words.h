// Compound words: a second stem in the letters that follow a first stem and
// its suffixes.
#ifndef DRALVEX_ANALYSIS_COMPOUND_WORDS_H_
#define DRALVEX_ANALYSIS_COMPOUND_WORDS_H_

#include <cstddef>

namespace dralvex {

struct WordWalk;

// The walk's pieces are the first half: its stem and suffixes, which end at
// `remainder_start` of the word; `first_half_out_of_order` tells whether
// those suffixes are out of order. Emits one Compound reading for each entry
// that explains the whole remainder, and leaves the pieces as it found them.
void analyze_compound(WordWalk& w, std::size_t remainder_start, bool first_half_out_of_order);

}  // namespace dralvex

#endif  // DRALVEX_ANALYSIS_COMPOUND_WORDS_H_
