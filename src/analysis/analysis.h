// What the analysis operations work with: the lexicon, the workspace and
// the sink its readings go to.
#ifndef DRALVEX_ANALYSIS_ANALYSIS_H_
#define DRALVEX_ANALYSIS_ANALYSIS_H_

#include "analysis/workspace.h"

namespace dralvex {

class Lexicon;
class ReadingSink;

// How the analyzer finds its stems. Both give the same readings; the plain
// walk tries every lexicon entry and is kept as the reference.
enum class LexiconWalk { Indexed, Plain };

struct Analysis {
  const Lexicon& lexicon;
  AnalysisWorkspace& ws;
  ReadingSink& sink;
  LexiconWalk walk = LexiconWalk::Indexed;
};

}  // namespace dralvex

#endif  // DRALVEX_ANALYSIS_ANALYSIS_H_
