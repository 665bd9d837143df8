// Number and time words: a number word, then optionally "maH" (tens), one
// multiplier and one closing element.
#ifndef DRALVEX_ANALYSIS_NUMBER_WORDS_H_
#define DRALVEX_ANALYSIS_NUMBER_WORDS_H_

#include <cstddef>
#include <string_view>
#include <vector>

#include "analysis/reading_sink.h"

namespace dralvex {

class Lexicon;

// Whether `word` is a number or time expression that begins with the
// Number entry `entry_index` (whose word is its first stem_length letters
// and already the last of `pieces`). Appends the elements it takes, as it
// takes them: "maH", the multiplier, the closing element.
bool parse_number(std::string_view word, const Lexicon& lexicon, std::size_t stem_length, int entry_index,
                  std::vector<Morpheme>& pieces);

}  // namespace dralvex

#endif  // DRALVEX_ANALYSIS_NUMBER_WORDS_H_
