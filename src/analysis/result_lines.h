// Result lines: how each reading of a word reaches the user.
#ifndef DRALVEX_ANALYSIS_RESULT_LINES_H_
#define DRALVEX_ANALYSIS_RESULT_LINES_H_

#include <cstdint>

#include "analysis/analysis.h"

namespace dralvex {

// 1 to 8 are the word categories; the others exist only as result kinds.
enum ResultKind : std::int32_t {
  KindNoun = 1,
  KindVerb = 2,
  KindPronoun = 3,
  KindAdverb = 4,
  KindNumber = 5,
  KindConjunction = 6,
  KindExclamation = 7,
  KindQuestionWord = 8,
  Compound = 9,
  NominalizedVerb = 10,
  NotFound = 11,
};

// Builds the line of `kind` from the workspace and the gloss of entry
// `entry_index`, prints it ("\n%s\n", after the ordering warning when
// ordering_error is set), appends its record to the results log in
// text-file analysis, sets result_printed and resets the workspace.
// A kind outside 1 to 11 gives an empty line.
void emit_result(Analysis& a, std::int32_t kind, int entry_index);

}  // namespace dralvex

#endif  // DRALVEX_ANALYSIS_RESULT_LINES_H_
