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

enum OutputMode : int {
  InteractiveTranslation = 1,
  TextFileAnalysis = 2,  // result lines also go to the results log
};

struct AnalysisWorkspace {
  std::string current_word;
  std::string noun_suffix_gloss;  // last suffix first, nothing between
  std::string verb_suffix_gloss;
  std::string prefix_subject;
  std::string prefix_object;
  std::string compound_first;  // ends in " | "
  std::string compound_second;
  std::string_view stem_scratch;  // letters after a verb prefix
  std::string number_gloss;
  int ordering_error = 0;
  int nominalized = 0;
  std::size_t consumed_length = 0;
  int result_printed = 0;
  int current_entry = 0;
  OutputMode output_mode = InteractiveTranslation;

  // Scratch space reused from word to word, so the analysis of a word
  // allocates nothing once the buffers have grown.
  std::string line;
  std::vector<std::uint8_t> suffix_rows;  // a byte per suffix: a long chain stays small
  std::vector<int> candidates;
  std::vector<int> compound_candidates;
};

// Clears the affix glosses, ordering_error and consumed_length; every other
// field keeps its value.
void reset_workspace(AnalysisWorkspace& ws);

}  // namespace dralvex

#endif  // DRALVEX_ANALYSIS_WORKSPACE_H_
