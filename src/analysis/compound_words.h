// Compound words: a second stem in the letters that follow a first stem and
// its suffixes.
#ifndef DRALVEX_ANALYSIS_COMPOUND_WORDS_H_
#define DRALVEX_ANALYSIS_COMPOUND_WORDS_H_

namespace dralvex {

struct WordWalk;
struct StemPlaces;

// `first` is the first half: its stem and suffixes, which end where the
// remainder begins; `first_half_out_of_order` tells whether those suffixes
// are out of order. Emits one Compound reading for each entry that explains
// the whole remainder. What explains a remainder is found once a word.
void analyze_compound(WordWalk& w, const StemPlaces& first, bool first_half_out_of_order);

}  // namespace dralvex

#endif  // DRALVEX_ANALYSIS_COMPOUND_WORDS_H_
