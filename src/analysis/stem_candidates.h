// The lexicon entries that can be the stem at the start of a text.
#ifndef DRALVEX_ANALYSIS_STEM_CANDIDATES_H_
#define DRALVEX_ANALYSIS_STEM_CANDIDATES_H_

#include <cstddef>
#include <string_view>
#include <vector>

#include "analysis/lexicon_walk.h"

namespace dralvex {

class Lexicon;

// Fills `out` with the entries, in increasing index order, that a stem at
// the start of `text` can be: those whose word is a prefix of `text`, and,
// when prefix_length is not 0, those whose word is a prefix of the letters
// behind it. With the plain walk, simply every entry.
void stem_candidates(const Lexicon& lexicon, LexiconWalk walk, std::string_view text, std::size_t prefix_length,
                     std::vector<int>& out);

// An entry a stem can be, and where it can stand.
struct StemCandidate {
  int entry;
  bool at_start;       // its word begins the text
  bool behind_prefix;  // its word begins the letters behind the prefix
};

// The same entries, each with the places its word fits, so that the walk
// that found them is not done again: one walk of the index for each place,
// the two lists merged. The plain walk compares every entry's word at both
// places instead, and keeps those that fit one.
void stem_candidates(const Lexicon& lexicon, LexiconWalk walk, std::string_view text, std::size_t prefix_length,
                     std::vector<StemCandidate>& out);

}  // namespace dralvex

#endif  // DRALVEX_ANALYSIS_STEM_CANDIDATES_H_
