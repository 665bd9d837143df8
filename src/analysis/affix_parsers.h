// Parsers for the affixes around a stem. They append a morpheme for each
// affix taken and return the letters they took; whether a reading is
// complete is the caller's test.
#ifndef DRALVEX_ANALYSIS_AFFIX_PARSERS_H_
#define DRALVEX_ANALYSIS_AFFIX_PARSERS_H_

#include <cstddef>
#include <string_view>
#include <vector>

#include "analysis/reading_sink.h"

namespace dralvex {

class Lexicon;
struct PrefixEntry;

// What one run of suffixes took.
struct SuffixRun {
  std::size_t letters = 0;
  bool out_of_order = false;  // a suffix stands after one of a higher type
  bool nominalized = false;   // verb suffixes: the run ended on ghach or wI'
};

// Takes noun suffixes from `position` of `word`, as many as follow one
// another, the first matching table row each time.
SuffixRun parse_noun_suffixes(std::string_view word, std::size_t position, std::vector<Morpheme>& pieces);

// The same for verb suffixes. Rovers are never out of order. Stops right
// after a nominalizing suffix.
SuffixRun parse_verb_suffixes(std::string_view word, std::size_t position, std::vector<Morpheme>& pieces);

// The verb prefix at the start of `text`, or null; a prefix counts only
// with at least two letters behind it.
const PrefixEntry* find_verb_prefix(std::string_view text);

// Whether the letters of `text` after prefix_length begin with the word of
// entry `entry_index` and that entry is a Verb.
bool prefix_stem_matches(const Lexicon& lexicon, std::string_view text, std::size_t prefix_length, int entry_index);

}  // namespace dralvex

#endif  // DRALVEX_ANALYSIS_AFFIX_PARSERS_H_
