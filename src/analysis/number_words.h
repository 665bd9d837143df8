// Number and time words: a number word, then optionally "maH" (tens), one
// multiplier and one closing element, rendered by joining English pieces.
#ifndef DRALVEX_ANALYSIS_NUMBER_WORDS_H_
#define DRALVEX_ANALYSIS_NUMBER_WORDS_H_

#include <cstddef>

#include "analysis/workspace.h"

namespace dralvex {

class Lexicon;

// Whether current_word is a number or time expression that begins with the
// Number entry `entry_index` (whose word is its first stem_length letters);
// if so, number_gloss holds its English. Appends its pieces to morphemes as
// it takes them: the stem, then "maH", the multiplier, the closing element.
bool gloss_number(AnalysisWorkspace& ws, const Lexicon& lexicon, std::size_t stem_length, int entry_index);

}  // namespace dralvex

#endif  // DRALVEX_ANALYSIS_NUMBER_WORDS_H_
