/*
 * Runs the analyzer on a word and collects its readings in grammar_, then on request does the same
 * for each suggested spelling through nested objects of the same class.
 */
#include "analysis/word_analysis.h"

namespace dralvex {

const std::vector<std::string> WordAnalysis::NONE;

void WordAnalysis::analyze(Analyzer& analyzer, std::string_view word, std::string_view written) {
  word_ = word;
  written_ = written;
  suggestions_ = &NONE;
  suggested_count_ = 0;
  grammar_.clear();
  analyzer.analyze(word, grammar_);
  grammar_.finish(&analyzer.lexicon());
}

void WordAnalysis::analyze_suggestions(Analyzer& analyzer) {
  const std::vector<std::string>& suggestions = *suggestions_;
  // The pool never shrinks, so objects from suggested_count_ on may still hold an earlier word's
  // analysis.
  while (suggested_.size() < suggestions.size()) {
    suggested_.push_back(std::make_unique<WordAnalysis>(detail_));
    if (language_lexicon_ != nullptr) suggested_.back()->set_language(*language_lexicon_, language_);
  }
  for (std::size_t i = 0; i < suggestions.size(); ++i) suggested_[i]->analyze(analyzer, suggestions[i], suggestions[i]);
  suggested_count_ = suggestions.size();
}

}  // namespace dralvex
