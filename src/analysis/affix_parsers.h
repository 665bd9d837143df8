// Parsers for the affixes around a stem. They read current_word, leave the
// glosses of what they matched in the workspace and return letter counts;
// whether a reading is complete is the caller's test.
#ifndef DRALVEX_ANALYSIS_AFFIX_PARSERS_H_
#define DRALVEX_ANALYSIS_AFFIX_PARSERS_H_

#include <cstddef>
#include <string_view>

#include "analysis/workspace.h"

namespace dralvex {

class Lexicon;

// Takes noun suffixes from position stem_length + consumed of current_word,
// as many as follow one another. Returns consumed plus the letters taken;
// noun_suffix_gloss holds their glosses. May set ordering_error.
std::size_t parse_noun_suffixes(AnalysisWorkspace& ws, std::size_t stem_length, std::size_t consumed);

// The same for verb suffixes from prefix_length + stem_length + consumed,
// into verb_suffix_gloss. Rovers are never out of order. Stops right after a
// nominalizing suffix, with nominalized set to 1 (else 0).
std::size_t parse_verb_suffixes(AnalysisWorkspace& ws, std::size_t prefix_length, std::size_t stem_length,
                                std::size_t consumed);

struct PrefixEntry;

// The verb prefix at the start of `text`, or null; a prefix counts only
// with at least two letters behind it. Changes nothing.
const PrefixEntry* find_verb_prefix(std::string_view text);

// The length (2 or 3) of the verb prefix at the start of `text`, or 0; a
// prefix counts only with at least two letters behind it. Sets
// prefix_subject and prefix_object to its glosses (empty when none).
std::size_t match_verb_prefix(AnalysisWorkspace& ws, std::string_view text);

// 1 when the letters of `text` after prefix_length begin with the word of
// entry `entry_index` and that entry is a Verb; 0 otherwise.
int prefix_stem_matches(AnalysisWorkspace& ws, const Lexicon& lexicon, std::string_view text,
                        std::size_t prefix_length, int entry_index);

}  // namespace dralvex

#endif  // DRALVEX_ANALYSIS_AFFIX_PARSERS_H_
