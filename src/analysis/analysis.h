// What the analysis operations work with: the lexicon, the workspace and
// where result lines go.
#ifndef DRALVEX_ANALYSIS_ANALYSIS_H_
#define DRALVEX_ANALYSIS_ANALYSIS_H_

#include "analysis/workspace.h"

namespace dralvex {

class Console;
class Lexicon;
class ResultsLog;

// How the analyzer finds its stems. Both give the same lines; the plain
// walk tries every lexicon entry and is kept as the reference.
enum class LexiconWalk { Indexed, Plain };

struct Analysis {
  const Lexicon& lexicon;
  AnalysisWorkspace& ws;
  Console& console;
  ResultsLog& log;
  LexiconWalk walk = LexiconWalk::Indexed;
};

}  // namespace dralvex

#endif  // DRALVEX_ANALYSIS_ANALYSIS_H_
