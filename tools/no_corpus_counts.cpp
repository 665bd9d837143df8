// The counting tool is built with an empty table: it makes the table, so
// the ranking it runs has no counts to read.
#include "analysis/corpus_counts.h"

namespace dralvex {

CorpusCounts corpus_counts() { return {nullptr, 0, 0}; }

}  // namespace dralvex
