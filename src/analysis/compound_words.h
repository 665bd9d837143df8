// Compound words: a second stem in the letters that follow a first stem and
// its suffixes.
#ifndef DRALVEX_ANALYSIS_COMPOUND_WORDS_H_
#define DRALVEX_ANALYSIS_COMPOUND_WORDS_H_

#include <cstddef>

#include "analysis/word_places.h"
#include "analysis/word_walk.h"

namespace dralvex {

// Keeps the second halves of the remainder at `at` (WordPlaces::keep_halves).
void find_halves(WordWalk& w, std::size_t at);

// `first` is the first half: its stem and suffixes, which end where the
// remainder begins; `first_half_out_of_order` tells whether those suffixes
// are out of order. Emits one Compound reading for each entry that explains
// the whole remainder. What explains a remainder is found once a word;
// inline, as most first halves find none.
inline void analyze_compound(WordWalk& w, const StemPlaces& first, bool first_half_out_of_order) {
  const std::size_t at = first.nouns_end;
  if (!w.places.halves_known(at)) find_halves(w, at);
  // The first half's ordering warning goes with the first compound reading
  // only; the later ones warn for their second half alone.
  bool warned = first_half_out_of_order;
  for (const SecondHalf& second : w.places.halves(at)) {
    w.emit(Compound, warned || second.out_of_order, first, &second.half);
    warned = false;
  }
}

}  // namespace dralvex

#endif  // DRALVEX_ANALYSIS_COMPOUND_WORDS_H_
