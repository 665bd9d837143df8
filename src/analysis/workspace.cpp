#include "analysis/workspace.h"

namespace dralvex {

void reset_workspace(AnalysisWorkspace& ws) {
  ws.noun_suffix_gloss.clear();
  ws.verb_suffix_gloss.clear();
  ws.prefix_subject.clear();
  ws.prefix_object.clear();
  ws.ordering_error = false;
  ws.consumed_length = 0;
}

}  // namespace dralvex
