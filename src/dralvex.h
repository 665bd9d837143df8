// The Dralvex library: a lexicon (the built-in words, and what a lexicon
// file adds), an analyzer that gives every reading of a word, the whole
// analysis of a word (WordAnalysis: every reading with its lemma, part of
// speech, segments, labels, gloss line, readable English, rank and
// warnings), the suggestions for a word without a reading, and generation.
// See docs/library.md.
#ifndef DRALVEX_DRALVEX_H_
#define DRALVEX_DRALVEX_H_

#include "analysis/analyzer.h"
#include "analysis/generator.h"
#include "analysis/reading_labels.h"
#include "analysis/reading_sink.h"
#include "analysis/suggestions.h"
#include "analysis/word_analysis.h"
#include "lexicon/lexicon.h"
#include "lexicon/load_result.h"

#endif  // DRALVEX_DRALVEX_H_
