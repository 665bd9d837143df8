// The analysis workspace: what the parts of one word's analysis hand on to
// each other. One instance per program.
#ifndef DRALVEX_ANALYSIS_WORKSPACE_H_
#define DRALVEX_ANALYSIS_WORKSPACE_H_

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace dralvex {

struct AnalysisWorkspace {
  // One word: set by the word splitter, or by the analyzer as it walks.
  std::string current_word;
  bool result_printed = false;  // a line has been emitted for current_word
  int current_entry = 0;        // the lexicon entry being tried as the stem

  // One reading: what the parsers found for the reading in progress.
  // reset_workspace clears the glosses, the flag and the count; the compound
  // halves and number_gloss are written afresh before each line showing them.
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

  // Whole run: buffers reused from word to word, so the analysis of a word
  // allocates nothing once they have grown. Their contents mean nothing
  // between uses.
  std::string english;  // of the reading being emitted
  std::vector<std::uint8_t> suffix_rows;  // a byte per suffix: a long chain stays small
  std::vector<int> candidates;
  std::vector<int> compound_candidates;
};

// Clears the affix glosses, ordering_error and consumed_length; every other
// field keeps its value.
void reset_workspace(AnalysisWorkspace& ws);

}  // namespace dralvex

#endif  // DRALVEX_ANALYSIS_WORKSPACE_H_
