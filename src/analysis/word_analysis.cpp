#include "analysis/word_analysis.h"

namespace dralvex {

const std::vector<std::string> WordAnalysis::NONE;

void WordAnalysis::analyze(Analyzer& analyzer, std::string_view word, std::string_view written) {
  word_ = word;
  written_ = written;
  suggestions_ = &NONE;
  grammar_.clear();
  analyzer.analyze(word, grammar_);
  grammar_.finish(&analyzer.lexicon());
}

}  // namespace dralvex
