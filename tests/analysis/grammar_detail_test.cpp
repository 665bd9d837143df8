// The grammar without the readable English works out every other thing the
// same: the same readings, labels, warnings and ranks, with the readable
// text left empty.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "analysis/analyzer.h"
#include "analysis/context_rules.h"
#include "analysis/word_grammar.h"
#include "io/file_system.h"
#include "lexicon/lexicon.h"
#include "lexicon/lexicon_grammar.h"
#include "lexicon/load_result.h"
#include "support/test_support.h"

namespace dralvex {
namespace {

// All a reading's grammar but its readable English, as one line.
std::string described(const WordGrammar& g, std::size_t i) {
  const ReadingGrammar& r = g.grammar(i);
  std::ostringstream out;
  out << r.lemma << '|' << r.pos() << '|' << r.upos() << '|' << r.segments << '|' << r.gloss << '|' << r.agreement
      << '|' << r.score << '|' << r.rank << '|' << r.added << '|' << g.reading(i).english;
  for (std::size_t m = 0; m < g.reading(i).morphemes.count; ++m) out << '|' << g.label(i, m);
  for (const Warning* w : g.warnings(i)) out << '|' << w->code;
  return out.str();
}

TEST(GrammarDetail, LabelsAloneLeaveOnlyTheReadableEnglishOut) {
  Lexicon lexicon;
  ASSERT_TRUE(load_lexicon_file(lexicon, testing::full_lexicon_file()));
  PosixFileSystem fs;
  std::unique_ptr<LexiconGrammar> classes;
  ASSERT_TRUE(load_lexicon_grammar(fs, testing::data_file("lexicon-grammar.tsv"), classes));
  lexicon.attach_grammar(std::move(classes));
  Analyzer analyzer(lexicon);
  WordGrammar full(WordGrammar::Detail::Grammar), labels(WordGrammar::Detail::Labels);

  std::istringstream text(testing::file_bytes(testing::data_file("text.txt")) +
                          " tInDaq SoH'a' qa'wI'vaD muSHa'ghachDaj toy'wI'pu' wa''uy' tIn tInqu'");
  std::string word;
  std::size_t readings = 0;
  while (text >> word) {
    SCOPED_TRACE(word);
    for (WordGrammar* g : {&full, &labels}) {
      g->clear();
      analyzer.analyze(word, *g);
      g->finish(&lexicon);
    }
    ASSERT_EQ(labels.ranked(), full.ranked());
    ASSERT_EQ(labels.size(), full.size());
    for (std::size_t i = 0; i < full.size(); ++i) {
      EXPECT_EQ(described(labels, i), described(full, i));
      EXPECT_EQ(labels.grammar(i).readable, "");
    }
    readings += full.size();
    // Named an adjective, too, only the English is left out.
    ContextActions actions{};
    if (context_actions(full, actions)) {
      for (const ContextAction action : actions) {
        if (action == NO_CHANGE) continue;
        apply_context_action(full, action);
        apply_context_action(labels, action);
        for (std::size_t i = 0; i < full.size(); ++i) EXPECT_EQ(described(labels, i), described(full, i));
        break;
      }
    }
  }
  EXPECT_GT(readings, 1000u);
}

}  // namespace
}  // namespace dralvex
