// One analysis of a word, the only thing every output format renders: the
// word as written and as read, every reading in analysis order with its
// kind, morphemes and their labels, lemma, part of speech, segments, gloss
// line, readable English, rank and warnings, and, filled on demand, the
// spellings suggested for a word without a reading and their analyses.
//
//   WordAnalysis analysis;
//   analysis.analyze(analyzer, "vISop", "vISop");
//   for (std::size_t i : analysis.ranked()) analysis.grammar(i).gloss;  // 1SG>3-eat
//
// The texts are views valid until the next analyze(): of the word given,
// of the lexicon and the constant tables, and of the analysis's own
// buffers.
#ifndef DRALVEX_ANALYSIS_WORD_ANALYSIS_H_
#define DRALVEX_ANALYSIS_WORD_ANALYSIS_H_

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/analyzer.h"
#include "analysis/context_rules.h"
#include "analysis/reading_sink.h"
#include "analysis/result_kinds.h"
#include "analysis/word_grammar.h"

namespace dralvex {

class WordAnalysis {
 public:
  using Detail = WordGrammar::Detail;
  // With Detail::Readings only the readings are kept (see WordGrammar).
  explicit WordAnalysis(Detail detail = Detail::Grammar) : grammar_(detail), detail_(detail) {}
  WordAnalysis(const WordAnalysis&) = delete;
  WordAnalysis& operator=(const WordAnalysis&) = delete;

  // The language of the stems' labels and gloss lines from now on
  // (WordGrammar::set_language).
  void set_language(const Lexicon& lexicon, int language) {
    grammar_.set_language(lexicon, language);
    language_lexicon_ = &lexicon;
    language_ = language;
  }

  // Analyses `word`, as read (Latin letters, ' for every apostrophe), with
  // `analyzer`; `written` is the same word as the text wrote it. Both must
  // stay put until the next call. Forgets the suggestions and their analyses.
  void analyze(Analyzer& analyzer, std::string_view word, std::string_view written);

  std::string_view word() const { return word_; }
  std::string_view written() const { return written_; }

  // The readings, in analysis order; none for a word without a reading.
  std::size_t size() const { return grammar_.size(); }
  bool found() const { return grammar_.size() != 0; }
  Reading reading(std::size_t i) const { return grammar_.reading(i); }
  const ReadingGrammar& grammar(std::size_t i) const { return grammar_.grammar(i); }
  std::string_view label(std::size_t i, std::size_t morpheme) const { return grammar_.label(i, morpheme); }
  WarningList warnings(std::size_t i) const { return grammar_.warnings(i); }
  // One reading of each merged group, best first.
  const std::vector<std::size_t>& ranked() const { return grammar_.ranked(); }
  // The NotFound verdict of a word without readings, as the result line shows it.
  Reading verdict() const { return grammar_.verdict(); }

  // The rules of context (context_rules.h): what they read of this word as
  // a neighbour, whether its neighbours can change its ranks, and applying
  // them between its neighbours.
  Neighbour neighbour() const { return neighbour_of(grammar_); }
  bool reads_context() const { return dralvex::reads_context(grammar_); }
  void apply_context(Neighbour previous, Neighbour next) { apply_context_rules(grammar_, previous, next); }
  ContextAction context_action(Neighbour previous, Neighbour next) const {
    return dralvex::context_action(grammar_, previous, next);
  }
  bool context_actions(ContextActions& actions) const { return dralvex::context_actions(grammar_, actions); }
  void apply_context_action(ContextAction action) { dralvex::apply_context_action(grammar_, action); }

  // The spellings suggested for a word without a reading, best first: none
  // until set_suggestions() gave them. `suggestions` must outlive their use.
  const std::vector<std::string>& suggestions() const { return *suggestions_; }
  void set_suggestions(const std::vector<std::string>& suggestions) { suggestions_ = &suggestions; }

  // Analyses each suggestion with `analyzer`, in the same detail and
  // language, for a format that shows their readings too. Their analyses
  // are valid until the next analyze() and view the suggestions.
  void analyze_suggestions(Analyzer& analyzer);
  // How many suggestions analyze_suggestions() analysed (none before it).
  std::size_t suggested_count() const { return suggested_count_; }
  const WordAnalysis& suggested(std::size_t i) const { return *suggested_[i]; }

 private:
  static const std::vector<std::string> NONE;

  std::string_view word_, written_;
  WordGrammar grammar_;
  const std::vector<std::string>* suggestions_ = &NONE;
  Detail detail_;
  const Lexicon* language_lexicon_ = nullptr;  // what set_language() was given, for the suggestions
  int language_ = 0;
  std::vector<std::unique_ptr<WordAnalysis>> suggested_;  // reused from word to word
  std::size_t suggested_count_ = 0;
};

}  // namespace dralvex

#endif  // DRALVEX_ANALYSIS_WORD_ANALYSIS_H_
