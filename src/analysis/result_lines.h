// Result lines: each reading of a word, as data for the caller's sink.
#ifndef DRALVEX_ANALYSIS_RESULT_LINES_H_
#define DRALVEX_ANALYSIS_RESULT_LINES_H_

#include <cstdint>

#include "analysis/analysis.h"
#include "analysis/reading_sink.h"

namespace dralvex {

// Builds the English of a `kind` line from the workspace and the gloss of
// entry `entry_index`, hands the reading to the sink with the morphemes
// found (and the ordering warning when ordering_error is set), sets
// result_printed and resets the workspace. A kind outside 1 to 11 gives an
// empty English text.
void emit_result(Analysis& a, std::int32_t kind, int entry_index);

}  // namespace dralvex

#endif  // DRALVEX_ANALYSIS_RESULT_LINES_H_
