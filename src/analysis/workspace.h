// The analysis workspace: what the parts of one word's analysis hand on to
// each other. One instance per program.
#ifndef DRALVEX_ANALYSIS_WORKSPACE_H_
#define DRALVEX_ANALYSIS_WORKSPACE_H_

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/reading_sink.h"

namespace dralvex {

class Lexicon;
struct PrefixEntry;

struct AnalysisWorkspace {
  // One word: set by the word splitter, or by the analyzer as it walks.
  std::string current_word;
  bool result_printed = false;  // a line has been emitted for current_word
  int current_entry = 0;        // the lexicon entry being tried as the stem

  // One reading: what the parsers found for the reading in progress.
  // reset_workspace clears the glosses, the flag, the count and the
  // morphemes; the compound's first half serves every line of one compound
  // analysis, and the other compound and number texts are written afresh
  // before each line that shows them.
  std::string noun_suffix_gloss;  // last suffix first, nothing between
  std::string verb_suffix_gloss;
  std::string prefix_subject;
  std::string prefix_object;
  std::string compound_first;  // ends in " | "
  std::string compound_second;
  std::string number_gloss;
  bool ordering_error = false;  // a suffix stands after one of a higher type
  bool nominalized = false;     // the latest verb-suffix parse ended on ghach or wI'
  std::size_t consumed_length = 0;
  std::vector<Morpheme> morphemes;                // the pieces found so far, in word order
  std::vector<Morpheme> compound_first_morphemes;  // the first half's pieces

  // Whole run: buffers reused from word to word, so the analysis of a word
  // allocates nothing once they have grown. Their contents mean nothing
  // between uses.
  std::string english;  // of the reading being emitted
  std::vector<int> candidates;
  std::vector<int> compound_candidates;
};

// Clears the affix glosses, ordering_error, consumed_length and the
// morphemes; every other field keeps its value.
void reset_workspace(AnalysisWorkspace& ws);

// Appends to morphemes the piece of current_word of `length` letters at
// `position`, which has no lexicon entry.
inline void add_morpheme(AnalysisWorkspace& ws, MorphemeRole role, std::size_t position, std::size_t length,
                         std::string_view gloss, int type = 0) {
  ws.morphemes.push_back({std::string_view(ws.current_word).substr(position, length), gloss, {}, role,
                          static_cast<std::int8_t>(type), -1, 0});
}

// Appends the word of entry `entry_index`, which stands at `position`.
void add_stem(AnalysisWorkspace& ws, const Lexicon& lexicon, int entry_index, std::size_t position);

// Appends `prefix`, which stands at `position`.
void add_prefix(AnalysisWorkspace& ws, const PrefixEntry& prefix, std::size_t position);

}  // namespace dralvex

#endif  // DRALVEX_ANALYSIS_WORKSPACE_H_
