// The tab-separated lines of the field's lookup tools, one a reading in
// rank order (merged readings once):
//   word TAB lemma TAB pos TAB segments TAB gloss TAB readable
// then an empty line; a word without readings is "word TAB +?" and the
// empty line.
#ifndef DRALVEX_CONSOLE_TSV_LINES_H_
#define DRALVEX_CONSOLE_TSV_LINES_H_

#include <string>
#include <string_view>

namespace dralvex {

class WordGrammar;

// Appends the lines of `word`, whose readings `grammar` holds (finished).
void append_tsv_word(std::string& out, std::string_view word, const WordGrammar& grammar);

}  // namespace dralvex

#endif  // DRALVEX_CONSOLE_TSV_LINES_H_
