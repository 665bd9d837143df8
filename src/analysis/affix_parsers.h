// Parsers for the affixes around a stem. They read current_word, leave the
// glosses of what they matched in the workspace, append a morpheme for each
// suffix taken and return letter counts; whether a reading is complete is
// the caller's test.
#ifndef DRALVEX_ANALYSIS_AFFIX_PARSERS_H_
#define DRALVEX_ANALYSIS_AFFIX_PARSERS_H_

#include <cstddef>
#include <string_view>

#include "analysis/workspace.h"

namespace dralvex {

class Lexicon;

// Takes noun suffixes from `position` of current_word, as many as follow
// one another, and returns the number of letters they take;
// noun_suffix_gloss holds their glosses. May set ordering_error.
std::size_t parse_noun_suffixes(AnalysisWorkspace& ws, std::size_t position);

// The same for verb suffixes, into verb_suffix_gloss. Rovers are never out
// of order. Stops right after a nominalizing suffix, with nominalized set
// (else cleared).
std::size_t parse_verb_suffixes(AnalysisWorkspace& ws, std::size_t position);

struct PrefixEntry;

// The verb prefix at the start of `text`, or null; a prefix counts only
// with at least two letters behind it. Changes nothing.
const PrefixEntry* find_verb_prefix(std::string_view text);

// The length (2 or 3) of the verb prefix at the start of `text`, or 0; a
// prefix counts only with at least two letters behind it. Sets
// prefix_subject and prefix_object to its glosses (empty when none).
std::size_t match_verb_prefix(AnalysisWorkspace& ws, std::string_view text);

// Whether the letters of `text` after prefix_length begin with the word of
// entry `entry_index` and that entry is a Verb.
bool prefix_stem_matches(const Lexicon& lexicon, std::string_view text, std::size_t prefix_length, int entry_index);

}  // namespace dralvex

#endif  // DRALVEX_ANALYSIS_AFFIX_PARSERS_H_
