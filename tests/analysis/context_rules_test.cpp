// The rules of context: words in sentences with the project's lexicon and
// word classes, and the reading that ranks first once the neighbours are
// read.
#include "analysis/context_rules.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "analysis/analyzer.h"
#include "io/file_system.h"
#include "lexicon/lexicon.h"
#include "lexicon/lexicon_grammar.h"
#include "lexicon/load_result.h"
#include "support/test_support.h"

namespace dralvex {
namespace {

struct Best {
  std::string lemma, pos, segments, gloss, readable;
  const ContextRule* rule;
};

// Each word of `sentence` (split at blanks; a word that ends in "." or ","
// ends its clause), ranked alone, then by the rules over the neighbours'
// best readings without context.
std::vector<Best> best_in_context(const Lexicon& lexicon, const std::string& sentence) {
  Analyzer analyzer(lexicon);
  std::vector<std::unique_ptr<WordGrammar>> words;
  std::vector<bool> ends_clause;
  std::vector<std::string> texts;
  std::size_t start = 0;
  while (start < sentence.size()) {
    std::size_t end = sentence.find(' ', start);
    if (end == std::string::npos) end = sentence.size();
    std::string word = sentence.substr(start, end - start);
    const bool boundary = word.back() == '.' || word.back() == ',';
    if (boundary) word.pop_back();
    texts.push_back(word);
    ends_clause.push_back(boundary || end == sentence.size());
    start = end + 1;
  }
  for (const std::string& text : texts) {
    words.push_back(std::make_unique<WordGrammar>());
    analyzer.analyze(text, *words.back());
    words.back()->finish(&lexicon);
  }
  std::vector<Neighbour> alone;
  for (const auto& w : words) alone.push_back(neighbour_of(*w));
  std::vector<Best> best;
  for (std::size_t i = 0; i < words.size(); ++i) {
    const Neighbour previous = i == 0 || ends_clause[i - 1] ? Neighbour::Boundary : alone[i - 1];
    const Neighbour next = ends_clause[i] ? Neighbour::Boundary : alone[i + 1];
    const ContextRule* rule = apply_context_rules(*words[i], previous, next);
    const ReadingGrammar& g = words[i]->grammar(words[i]->ranked().front());
    EXPECT_EQ(g.rank, 1);
    best.push_back({std::string(g.lemma), std::string(g.pos()), std::string(g.segments), std::string(g.gloss),
                    std::string(g.readable), rule});
  }
  return best;
}

class ContextRules : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    lexicon_ = new Lexicon;
    ASSERT_TRUE(load_lexicon_file(*lexicon_, testing::full_lexicon_file()));
    PosixFileSystem fs;
    std::unique_ptr<LexiconGrammar> classes;
    ASSERT_TRUE(load_lexicon_grammar(fs, testing::data_file("lexicon-grammar.tsv"), classes));
    lexicon_->attach_grammar(std::move(classes));
  }
  static void TearDownTestSuite() { delete lexicon_; }
  static Lexicon* lexicon_;
};
Lexicon* ContextRules::lexicon_ = nullptr;

TEST_F(ContextRules, EachRuleSelectsItsReadingInItsContext) {
  const struct {
    std::string sentence;
    std::size_t word;  // the word looked at
    std::string lemma, pos, segments;
    std::string_view rule;  // the start of the rule's comment; empty for none
  } cases[] = {
      {"jIQong je.", 1, "je", "adverb", "je", "je after a verb"},
      {"Duj je HoD", 1, "je", "conjunction", "je", "je after a noun"},
      {"jIH je SoH", 1, "je", "conjunction", "je", "je after a noun or a pronoun"},
      {"jIQong pagh jISop", 1, "pagh", "conjunction", "pagh", "pagh after a verb"},
      {"vIlegh pagh.", 1, "pagh", "noun", "pagh", "pagh at the end"},
      {"wa' pagh", 1, "pagh", "number", "pagh", "pagh beside"},
      {"pagh wa'", 0, "pagh", "number", "pagh", "pagh before"},
      {"pagh vIlegh", 0, "pagh", "noun", "pagh", "pagh elsewhere"},
      {"jIQong ram.", 1, "ram", "noun", "ram", "a noun/verb homograph without affix after a verb"},
      {"Heghpu' Hegh.", 1, "Hegh", "noun", "Hegh", "a noun/verb homograph without affix after a verb"},
      {"Hegh vIlegh", 0, "Hegh", "noun", "Hegh", "a noun/verb homograph without affix before"},
      {"poH DaSop", 0, "poH", "noun", "poH", "a noun/verb homograph without affix before"},
      {"Duj ram", 1, "ram", "adjective", "ram", "a verb of quality right after a noun"},
      {"tlhIngan quv", 1, "quv", "adjective", "quv", "a verb of quality right after a noun"},
      {"puq tInqu'", 1, "tIn", "adjective", "tIn-qu'", "a verb of quality right after a noun"},
      // With a prefix or another suffix it says something of the noun.
      {"puq tInbe'", 1, "tIn", "verb", "tIn-be'", ""},
      {"puq bItIn", 1, "tIn", "verb", "bI-tIn", ""},
      // No rule: a verb homograph before a verb whose prefix names no
      // third-person object, and a word no rule names.
      {"Hegh jIQong", 0, "Hegh", "verb", "Hegh", ""},
      {"jIQong Duj", 1, "Duj", "noun", "Duj", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sentence);
    const std::vector<Best> best = best_in_context(*lexicon_, c.sentence);
    ASSERT_LT(c.word, best.size());
    const Best& b = best[c.word];
    EXPECT_EQ(b.lemma, c.lemma);
    EXPECT_EQ(b.pos, c.pos);
    EXPECT_EQ(b.segments, c.segments);
    if (c.rule.empty()) {
      EXPECT_EQ(b.rule, nullptr) << b.rule->why;
    } else {
      ASSERT_NE(b.rule, nullptr);
      EXPECT_EQ(b.rule->why.substr(0, c.rule.size()), c.rule);
    }
  }
}

// An adjective is glossed and read without the "be" of its verb, and has
// no subject to agree with.
TEST_F(ContextRules, AVerbOfQualityAfterANounIsGlossedAsItsAdjective) {
  const struct {
    std::string sentence, gloss, readable;
  } cases[] = {
      {"puq tIn", "big", "big"},
      {"puq tInqu'", "big-EMPH", "really big"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sentence);
    const std::vector<Best> best = best_in_context(*lexicon_, c.sentence);
    ASSERT_EQ(best.size(), 2u);
    EXPECT_EQ(best[1].pos, "adjective");
    EXPECT_EQ(best[1].gloss, c.gloss);
    EXPECT_EQ(best[1].readable, c.readable);
  }
}

// Every rule is met by some case above, and only the words a rule names
// read their context; context_actions() gives each pair's action.
TEST_F(ContextRules, OnlyTheWordsTheRulesNameReadTheirContext) {
  Analyzer analyzer(*lexicon_);
  const struct {
    std::string word;
    bool reads;
  } cases[] = {{"je", true}, {"pagh", true}, {"Hegh", true}, {"ram", true}, {"quv", true},
               {"Duj", false}, {"vISop", false}, {"Heghpu'", false}, {"SuvwI'", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.word);
    WordGrammar grammar;
    analyzer.analyze(c.word, grammar);
    grammar.finish(lexicon_);
    EXPECT_EQ(reads_context(grammar), c.reads);
    // All the actions at once are each context's action.
    ContextActions actions;
    bool changes = false;
    const bool any = context_actions(grammar, actions);
    for (std::size_t previous = 0; previous < NEIGHBOURS; ++previous)
      for (std::size_t next = 0; next < NEIGHBOURS; ++next) {
        const ContextAction action =
            context_action(grammar, static_cast<Neighbour>(previous), static_cast<Neighbour>(next));
        EXPECT_EQ(actions[previous * NEIGHBOURS + next], action) << previous << " " << next;
        changes = changes || action != NO_CHANGE;
      }
    EXPECT_EQ(any, changes);
  }
}

}  // namespace
}  // namespace dralvex
