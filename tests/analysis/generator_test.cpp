// Generation: analyses in both forms back to their words, the words that
// cannot be formed, the paradigms, and every best reading of the sample
// text generated and analysed again.
#include "analysis/generator.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "analysis/analyzer.h"
#include "analysis/reading_labels.h"
#include "analysis/word_grammar.h"
#include "io/file_system.h"
#include "lexicon/lexicon.h"
#include "lexicon/lexicon_grammar.h"
#include "lexicon/load_result.h"
#include "support/test_support.h"
#include "text/word_splitter.h"

namespace dralvex {
namespace {

class GeneratorTest : public ::testing::Test {
 protected:
  // The lexicon file with the dictionary's word classes.
  static void SetUpTestSuite() {
    lexicon_ = new Lexicon;
    ASSERT_TRUE(load_lexicon_file(*lexicon_, testing::data_file("lexicon.lex")));
    PosixFileSystem fs;
    std::unique_ptr<LexiconGrammar> grammar;
    ASSERT_TRUE(load_lexicon_grammar(fs, testing::data_file("lexicon-grammar.tsv"), grammar));
    lexicon_->attach_grammar(std::move(grammar));
  }
  static void TearDownTestSuite() { delete lexicon_; }

  static Lexicon* lexicon_;
};
Lexicon* GeneratorTest::lexicon_ = nullptr;

// "" expects no word.
struct Case {
  std::string analysis;
  std::string word;
  std::vector<std::string_view> warnings = {};
};

TEST_F(GeneratorTest, FormsTheWordOfEachAnalysisOrNone) {
  const Case cases[] = {
      {"vI-Sop-pu'", "vISoppu'"},
      {"Sop 1SG>3 PFV", "vISoppu'"},
      {"Sop PFV 1SG>3", "vISoppu'"},           // a prefix's label may stand anywhere
      {" \tSop  1SG>3\tPFV \r", "vISoppu'"},   // blanks, tabs and a carriage return around and between
      {"Sop", "Sop"},
      {"Sop PFV", "Soppu'"},
      {"Sop 3 PFV", "Soppu'"},                  // the subject of a verb without a prefix may be given
      {"Sop verb PFV", "Soppu'"},
      {"Sop INDF", "Soplu'"},
      {"Sop INDF>3SG INDF", "Soplu'"},
      {"Sop INDF>1SG INDF", "vISoplu'"},        // with -lu' the prefix names the object
      {"Haq AGT.NMLZ", "HaqwI'"},
      {"Haq 1SG.POSS", "HaqwIj"},              // surgery: no being
      {"puq 2SG.POSS", "puqlI'"},               // the word classes choose: a being capable of language
      {"paq 2SG.POSS", "paqlIj"},
      {"puq PL", "puqpu'"},
      {"qam PL", "qamDu'"},                     // a part of the body
      {"paq PL", "paqmey"},                     // any other noun
      {"bI-Sop-lu'", "bISoplu'", {"lu-prefix"}},  // the grammar's warning comes with the word
      {"Sop 2SG INDF", "bISoplu'", {"lu-prefix"}},
      {"wej 30", "wejmaH"},
      {"wej 300", "wejvatlh"},
      {"wej ORD", "wejDIch"},
      {"wej-DIch", "wejDIch"},
      {"puq-wIj-Hom", "puqwIjHom", {ORDERING_WARNING.code}},  // formed, with the warning its reading has
      {"puq PL 1SG.POSS", "puqpu'wI'"},
      {"'ISjaH+DoyIchlan LOC +", "'ISjaHDaqDoyIchlan"},  // "+" marks where the second stem stands
      {"'Ib+lupDuj", "'IblupDuj"},
      {"Sop + PFV", ""},         // "+" in a word of one stem
      {"'Ib+lupDuj + + PFV", ""},
      {"a+b+c", ""},
      {"vI-Sop-qoq", ""},       // a noun suffix on a verb
      {"Sop 3PL.POSS", ""},
      {"Sop 1SG>3 1SG>3", ""},  // two prefixes
      {"Sop noun", ""},         // not a noun
      {"Sop NOSUCH", ""},
      {"xyzzy PFV", ""},
      {"vI--Sop", ""},
      {"-Sop", ""},
      {"vISoppu'", ""},          // a word, not its segments
      {"Sop 3 1SG>3", ""},      // a subject without a prefix beside a prefix
      {"", ""},
  };
  Generator generator(*lexicon_);
  for (const Case& c : cases) {
    const GeneratedWord& got = generator.generate(c.analysis);
    EXPECT_EQ(got.formed, !c.word.empty()) << c.analysis;
    EXPECT_EQ(got.word, c.word) << c.analysis;
    EXPECT_EQ(got.warnings, c.warnings) << c.analysis;
  }
}

// The words of data/text.txt, each once.
std::set<std::string> sample_words() {
  std::set<std::string> words;
  WordSplitter splitter(WordSplitter::Source::File);
  auto keep = [&](std::string_view word) { words.emplace(word); };
  splitter.feed(testing::file_bytes(testing::data_file("text.txt")), keep);
  splitter.finish(keep);
  return words;
}

// Whether `word` has a reading with this lemma, part of speech and gloss
// line (and these segments, where given).
bool has_reading(Analyzer& analyzer, const std::string& word, const ReadingGrammar& wanted, bool same_segments) {
  WordGrammar grammar;
  analyzer.analyze(word, grammar);
  grammar.finish(&analyzer.lexicon());
  for (std::size_t i = 0; i < grammar.size(); ++i) {
    const ReadingGrammar& g = grammar.grammar(i);
    if (g.lemma == wanted.lemma && g.category == wanted.category && g.gloss == wanted.gloss &&
        (!same_segments || g.segments == wanted.segments))
      return true;
  }
  return false;
}

TEST_F(GeneratorTest, EveryBestReadingOfTheSampleTextAnalysesBackFromItsWord) {
  Analyzer analyzer(*lexicon_);
  Generator generator(*lexicon_);
  std::size_t readings = 0;
  for (const std::string& word : sample_words()) {
    WordGrammar grammar;
    analyzer.analyze(word, grammar);
    grammar.finish(lexicon_);
    if (grammar.ranked().empty()) continue;
    const std::size_t best = grammar.ranked().front();
    const ReadingGrammar& wanted = grammar.grammar(best);
    ++readings;

    const GeneratedWord& from_segments = generator.generate(wanted.segments);
    ASSERT_TRUE(from_segments.formed) << word << ": " << wanted.segments;
    EXPECT_EQ(from_segments.word, word);
    EXPECT_TRUE(has_reading(analyzer, from_segments.word, wanted, true)) << word << ": " << wanted.segments;

    const std::string labels = reading_labels_line(grammar, best);
    const GeneratedWord& from_labels = generator.generate(labels);
    ASSERT_TRUE(from_labels.formed) << word << ": " << labels;
    EXPECT_TRUE(has_reading(analyzer, from_labels.word, wanted, false)) << word << ": " << labels << " gave "
                                                                      << from_labels.word;
  }
  EXPECT_GT(readings, 1000u);
}

TEST_F(GeneratorTest, AVerbsParadigmHasEveryPrefixAndANounsEverySuffixByType) {
  Generator generator(*lexicon_);
  const std::vector<Paradigm> sop = generator.paradigms("Sop");
  ASSERT_EQ(sop.size(), 1u);
  ASSERT_TRUE(sop[0].prefixes);
  ASSERT_EQ(sop[0].forms.size(), 29u);  // no prefix, then the 28
  EXPECT_EQ(sop[0].forms[0].generated.word, "Sop");
  EXPECT_EQ(sop[0].forms[0].label, "3");
  for (const ParadigmForm& form : sop[0].forms) {
    EXPECT_TRUE(form.generated.formed) << form.affix;
    EXPECT_EQ(form.generated.word, std::string(form.affix) + "Sop");
  }
  EXPECT_EQ(sop[0].forms.back().label, "IMP.2>3SG");
  // Each form's English is that of its reading.
  Analyzer analyzer(*lexicon_);
  for (const ParadigmForm& form : sop[0].forms) {
    WordGrammar grammar;
    analyzer.analyze(form.generated.word, grammar);
    grammar.finish(lexicon_);
    ASSERT_FALSE(grammar.ranked().empty());
    EXPECT_EQ(form.generated.readable, grammar.grammar(grammar.ranked().front()).readable);
  }

  const std::vector<Paradigm> puq = generator.paradigms("puq");
  ASSERT_EQ(puq.size(), 1u);
  EXPECT_FALSE(puq[0].prefixes);
  ASSERT_EQ(puq[0].forms.size(), 26u);
  int type = 1;
  for (const ParadigmForm& form : puq[0].forms) {
    EXPECT_GE(form.type, type) << form.affix;  // by type
    type = form.type;
    EXPECT_EQ(form.generated.word, "puq" + std::string(form.affix));
  }
  EXPECT_EQ(puq[0].forms.front().label, "AUG");
  EXPECT_EQ(puq[0].forms.back().type, 5);

  // A homograph: one paradigm for each entry, each with its own English.
  const std::vector<Paradigm> haq = generator.paradigms("Haq");
  ASSERT_GE(haq.size(), 2u);
  EXPECT_NE(haq[0].prefixes, haq[1].prefixes);
  EXPECT_TRUE(generator.paradigms("qatlh").at(0).forms.empty());
  EXPECT_TRUE(generator.paradigms("xyzzy").empty());
  EXPECT_TRUE(generator.paradigms("").empty());
}

}  // namespace
}  // namespace dralvex
