/*
 * Keeps the record of one word's pieces: reset_workspace empties it between readings, and the add
 * functions append to morphemes in the order they are called. Pieces are cut from current_word, so
 * that must be set first.
 */
#include "analysis/workspace.h"

#include "analysis/affix_tables.h"
#include "lexicon/lexicon.h"

namespace dralvex {

void reset_workspace(AnalysisWorkspace& ws) {
  ws.noun_suffix_gloss.clear();
  ws.verb_suffix_gloss.clear();
  ws.prefix_subject.clear();
  ws.prefix_object.clear();
  ws.ordering_error = false;
  ws.consumed_length = 0;
  ws.morphemes.clear();
}

void add_stem(AnalysisWorkspace& ws, const Lexicon& lexicon, int entry_index, std::size_t position) {
  const LexiconEntry& entry = lexicon[entry_index];
  // substr shortens a length that runs past the end, but throws when position lies beyond it.
  ws.morphemes.push_back({std::string_view(ws.current_word).substr(position, entry.word.size()), entry.gloss, {},
                          MorphemeRole::Stem, 0, entry_index, entry.category});
}

void add_prefix(AnalysisWorkspace& ws, const PrefixEntry& prefix, std::size_t position) {
  ws.morphemes.push_back({std::string_view(ws.current_word).substr(position, prefix.prefix.size()),
                          prefix.subject_gloss, prefix.object_gloss, MorphemeRole::Prefix, 0, -1, 0});
}

}  // namespace dralvex
