// The tab-separated lines of the field's lookup tools, one a reading in
// rank order (merged readings once):
//   word TAB lemma TAB pos TAB segments TAB gloss TAB readable
// then an empty line; a word without readings is "word TAB +?", with
// "TAB suggestion,suggestion..." where it has some, and the empty line. The
// words, lemmas, segments and suggestions are written in the script asked
// for.
#ifndef DRALVEX_RENDER_TSV_LINES_H_
#define DRALVEX_RENDER_TSV_LINES_H_

#include <string>
#include <string_view>
#include <vector>

#include "analysis/klingon_letters.h"

namespace dralvex {

class WordGrammar;

// Appends the lines of `word`, whose readings `grammar` holds (finished);
// `suggestions` are those of a word without a reading.
void append_tsv_word(std::string& out, std::string_view word, const WordGrammar& grammar,
                     const std::vector<std::string>& suggestions, Script script);

}  // namespace dralvex

#endif  // DRALVEX_RENDER_TSV_LINES_H_
