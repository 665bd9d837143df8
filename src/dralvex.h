// The Dralvex library: a lexicon (the built-in words, and what a lexicon
// file adds), an analyzer that gives every reading of a word, and the
// readings with their morphemes. See docs/library.md.
#ifndef DRALVEX_DRALVEX_H_
#define DRALVEX_DRALVEX_H_

#include "analysis/analyzer.h"
#include "analysis/reading_sink.h"
#include "analysis/word_analysis.h"
#include "lexicon/lexicon.h"
#include "lexicon/load_result.h"

#endif  // DRALVEX_DRALVEX_H_
