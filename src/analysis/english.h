// The English of a reading, rendered from its morphemes.
#ifndef DRALVEX_ANALYSIS_ENGLISH_H_
#define DRALVEX_ANALYSIS_ENGLISH_H_

#include <cstdint>
#include <string>
#include <string_view>

#include "analysis/reading_sink.h"

namespace dralvex {

// Appends to `english` what follows "word: " in the result line of a
// reading of `kind` whose pieces, in word order, are `pieces`:
//   noun             noun suffixes " " stem
//   verb             subject " " verb suffixes " " stem " " object
//   pronoun          verb suffixes " " stem " (to be)", or noun suffixes " "
//                    stem, or the stem alone
//   adverb, conjunction, exclamation, question word: the stem
//   number           the number's own English ("twenty hundred days from now")
//   compound         first half " | " " " second half
//   nominalized verb noun suffixes " " subject " " verb suffixes " " stem " " object
//   not found        "*** NOT FOUND ***"
// Suffixes are glossed last first, with nothing between; the subject and
// object are the prefix's. Empty texts keep their blanks. A kind outside 1
// to 11 has no English.
void render_english(std::int32_t kind, std::string_view word, MorphemeList pieces, std::string& english);

}  // namespace dralvex

#endif  // DRALVEX_ANALYSIS_ENGLISH_H_
