// The English of a reading, rendered from its morphemes.
#ifndef DRALVEX_ANALYSIS_ENGLISH_H_
#define DRALVEX_ANALYSIS_ENGLISH_H_

#include <cstdint>
#include <string>
#include <string_view>

#include "analysis/reading_sink.h"
#include "io/text_buffer.h"

namespace dralvex {

// Appends to `english` what follows "word: " in the result line of a
// reading of `kind` whose pieces, in word order, are `pieces`: the pieces
// of render_english_pieces (english_pieces.h) joined as they come, so
// suffixes stand with nothing between and empty texts keep their blanks.
// "*** NOT FOUND ***" for NotFound; a kind outside 1 to 11 has no English.
void render_english(std::int32_t kind, std::string_view word, MorphemeList pieces, std::string& english);
// The same into a TextBuffer, as the analyzer renders each reading's.
void render_english(std::int32_t kind, std::string_view word, MorphemeList pieces, TextBuffer& english);

}  // namespace dralvex

#endif  // DRALVEX_ANALYSIS_ENGLISH_H_
