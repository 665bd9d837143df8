// The word analyzer: every way the lexicon and the affix tables explain
// current_word completely, each handed to the sink as one reading.
#ifndef DRALVEX_ANALYSIS_WORD_ANALYZER_H_
#define DRALVEX_ANALYSIS_WORD_ANALYZER_H_

#include <string_view>
#include <vector>

#include "analysis/analysis.h"

namespace dralvex {

// Tries every lexicon entry, in table order, as the stem at the start of
// current_word or behind its verb prefix, and emits a line per complete
// reading; one NotFound line when there is none.
void analyze_word(Analysis& a);

// The entries, in increasing index order, that a stem at the start of
// `text` can be: those whose word is a prefix of `text`, and, when
// prefix_length is not 0, the Verb entries whose word is a prefix of the
// letters behind it. With the plain walk, simply every entry.
void stem_candidates(const Analysis& a, std::string_view text, std::size_t prefix_length, std::vector<int>& out);

}  // namespace dralvex

#endif  // DRALVEX_ANALYSIS_WORD_ANALYZER_H_
