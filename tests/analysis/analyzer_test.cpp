// Words in, readings out: the kind, English and warning of every reading
// the analyzer gives, for words that take each path through it.
#include "analysis/analyzer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "lexicon/lexicon.h"
#include "support/collecting_sink.h"
#include "support/test_support.h"

namespace dralvex {
namespace {

struct Expected {
  std::int32_t kind;
  std::string english;
  bool warning = false;

  bool operator==(const ReadingCopy& r) const { return kind == r.kind && english == r.english && warning == r.warning; }
};

std::string describe(const std::vector<Expected>& readings) {
  std::string text;
  for (const Expected& r : readings)
    text += std::to_string(r.kind) + (r.warning ? " (warned) " : " ") + r.english + "\n";
  return text;
}

// The built-in words, a Number entry wa' "one" (which the lexicon file
// would supply) and an entry whose category is no word category.
class AnalyzerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(lexicon_.append("wa'", "one", Number));
    ASSERT_TRUE(lexicon_.append("odd", "strange", 9));
  }

  void expect_readings(const std::string& word, const std::vector<Expected>& expected) {
    SCOPED_TRACE(word);
    const std::vector<ReadingCopy> readings = analyzer_.analyze(word);
    bool same = readings.size() == expected.size();
    for (std::size_t i = 0; same && i < readings.size(); ++i) same = expected[i] == readings[i];
    EXPECT_TRUE(same) << "expected:\n" << describe(expected) << "got:\n" << testing::describe(readings);
    for (const ReadingCopy& r : readings) EXPECT_EQ(r.word, word);
  }

  Lexicon lexicon_;
  Analyzer analyzer_{lexicon_};
};

// Empty texts keep their blanks; suffixes are glossed last first.
TEST_F(AnalyzerTest, ReadingsOfEachKind) {
  const std::string which = "one/thing which is/does";
  const struct {
    const char* word;
    std::vector<Expected> readings;
  } cases[] = {
      {"paq", {{KindNoun, " book"}}},
      {"paqwIj", {{KindNoun, "my book"}}},
      {"paqmeyDaq", {{KindNoun, "in(pl) book"}}},
      {"paqDaqmey", {{KindNoun, "(pl)in book", true}}},  // type 5 before type 2
      {"Sop", {{KindVerb, "  eat "}}},
      {"jISoplaH", {{KindVerb, "I can eat "}}},
      {"vISop", {{KindVerb, "I  eat him/her/it/them "}}},
      {"yISop", {{KindVerb, "you(imp:sg/pl)  eat (no.object)/him/her/it "}}},
      {"Soppu'be'law'", {{KindVerb, " apparentlynotdid eat ", true}}},  // law' compared with pu', not the rover
      {"Sopbe'pu'", {{KindVerb, " didnot eat "}}},
      {"Sopqu'Qo'", {{KindVerb, " don't!really eat "}}},
      {"SoplaHpu'", {{KindVerb, " didcan eat "}}},
      {"Soppu'laH", {{KindVerb, " candid eat ", true}}},
      {"SopwI'", {{KindVerb, " " + which + " eat "}}},
      {"jIH", {{KindPronoun, "I, me"}}},
      {"jIHvaD", {{KindPronoun, "for I, me"}}},
      {"jIHtaH", {{KindPronoun, "on-going I, me (to be)"}}},
      {"jIHtaHvaD", {{NotFound, "*** NOT FOUND ***"}}},  // a pronoun is never nominalized
      {"QIt", {{KindAdverb, "slowly"}}},
      {"je", {{KindConjunction, "also, too"}}},
      {"HIja'", {{KindExclamation, "yes, true"}}},
      {"nuq", {{KindQuestionWord, "what"}}},
      {"cha'maH", {{KindNumber, "twenty"}}},
      {"SopwI'pu'", {{NominalizedVerb, "(pl)  " + which + " eat "}}},
      {"Sopghachmey", {{NominalizedVerb, "(pl)  (nominalizer) eat "}}},
      // Entries in table order: the verb Doch before the noun Doch.
      {"Doch", {{KindVerb, "  be rude "}, {KindNoun, " thing"}}},
      {"QaHwI'", {{KindNoun, "my help"}, {KindVerb, " " + which + " help, aid "}}},
      // A compound of two stems comes before the whole word's own entry.
      {"puchpa'", {{Compound, "toilet |  room"}, {KindNoun, " bathroom"}}},
      {"paqpuch", {{Compound, "book |  toilet"}}},
      {"paqvISop", {{Compound, "book |  Ieathim/her/it/them "}}},
      {"paqmeyQaHwI'", {{Compound, "(pl)book |  myhelp"}, {Compound, "(pl)book |  " + which + "help, aid"}}},
      // The first half's warning goes with the first compound reading only.
      {"paqDaqmeyQaHwI'",
       {{Compound, "(pl)inbook |  myhelp", true}, {Compound, "(pl)inbook |  " + which + "help, aid"}}},
      {"SopwI'Daqmeypuchpa'", {{Compound, "(pl)in" + which + "eat |  bathroom", true}}},
      {"odd", {{0, ""}}},  // a stem of no word category: a reading without English
      {"Qapla'", {{NotFound, "*** NOT FOUND ***"}}},
      {"chobe'", {{NotFound, "*** NOT FOUND ***"}}},  // a prefix with no verb behind it
  };
  for (const auto& c : cases) expect_readings(c.word, c.readings);
}

// Every number and time word: the tens, a multiplier, a closing element,
// and the whole words with a text of their own.
TEST_F(AnalyzerTest, NumberWords) {
  const struct {
    const char* word;
    const char* english;  // of its number reading; null: it has none
  } cases[] = {
      {"wej", "three"},
      {"pagh", "zero"},
      {"netlh", "ten thousand"},
      {"wa'", "one"},
      {"cha'maH", "twenty"},
      {"wa'maH", "ten"},
      {"chorghmaH", "eighty"},
      {"HutmaH", "ninety"},
      {"vaghvatlh", "five hundred"},
      {"cha'maHSaD", "twenty thousand"},
      {"wejSanID", "three thousand"},
      {"loSbIp", "four hundred thousand"},
      {"jav'uy'", "six million"},
      {"wejleS", "three days from now"},
      {"cha'Hu'", "two days ago"},
      {"loSnem", "four years from now"},
      {"vaghben", "five years ago"},
      {"loSDIch", "fourth"},
      {"cha'maHDIch", "twentieth"},
      {"vatlhDIch", "hundredth"},
      {"wejvatlhDIch", "three hundredth"},
      {"paghDIch", "zeroth"},
      {"wejlogh", "three times"},
      {"cha'maHvatlhleS", "twenty hundred days from now"},
      {"bIpbIpnem", "hundred thousand hundred thousand years from now"},
      {"wa'leS", "tomorrow"},
      {"wa'Hu'", "yesterday"},
      {"wa'nem", "next year"},
      {"wa'ben", "last year"},
      {"wa'DIch", "first"},
      {"cha'DIch", "second"},
      {"wejDIch", "third"},
      {"vaghDIch", "fifth"},
      {"chorghDIch", "eighth"},
      {"HutDIch", "ninth"},
      {"wa'logh", "once"},
      {"cha'logh", "twice"},
      // The fixed texts are for whole words, not for what follows the tens.
      {"wa'maHleS", "ten days from now"},
      {"wa'maHDIch", "tenth"},
      {"cha'maHlogh", "twenty times"},
      {"wejmaHwej", nullptr},  // a unit word after the tens
      {"wejnetlh", nullptr},   // netlh is no multiplier
      {"wejvatlhSaD", nullptr},
      {"wejmaHmaH", nullptr},
      {"wejHu'vatlh", nullptr},  // a multiplier only right after the number or maH
      {"wejleSleS", nullptr},
      {"wejDI", nullptr},
      {"wejdich", nullptr},  // case-sensitive
      {"vatlhmaH", nullptr},  // maH only after a number word of the tens
      {"paghmaH", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.word);
    std::vector<std::string> numbers;
    for (const ReadingCopy& r : analyzer_.analyze(c.word))
      if (r.kind == KindNumber) numbers.push_back(r.english);
    EXPECT_EQ(numbers, c.english ? std::vector<std::string>{c.english} : std::vector<std::string>{});
  }
}

// The sink gets the readings as they are found, their texts valid during
// take(); the copying overload gives the same readings.
TEST_F(AnalyzerTest, SinkAndCopiesAgree) {
  for (const char* word : {"puchpa'", "paqDaqmeyQaHwI'", "cha'maHvatlhleS", "Qapla'"}) {
    SCOPED_TRACE(word);
    CollectingSink collected;
    analyzer_.analyze(word, collected);
    EXPECT_EQ(collected.readings, analyzer_.analyze(word));
  }
}

// A sink that reads no English gets the same readings with none.
TEST_F(AnalyzerTest, ASinkWithoutEnglishGetsTheSameReadings) {
  class WithoutEnglish : public ReadingSink {
   public:
    void take(const Reading& reading) override { readings.push_back(copy_of(reading)); }
    bool reads_english() const override { return false; }
    std::vector<ReadingCopy> readings;
  };
  for (const char* word : {"puchpa'", "paqDaqmeyQaHwI'", "cha'maHvatlhleS", "Qapla'", "xyzzy"}) {
    SCOPED_TRACE(word);
    WithoutEnglish sink;
    analyzer_.analyze(word, sink);
    std::vector<ReadingCopy> expected = analyzer_.analyze(word);
    ASSERT_FALSE(expected.empty());
    for (ReadingCopy& reading : expected) {
      EXPECT_FALSE(reading.english.empty());
      reading.english.clear();
    }
    EXPECT_EQ(sink.readings, expected);
  }
}

TEST(Analyzer, LongTextsAreNotCut) {
  Lexicon lexicon;
  const std::string word(300, 'q');
  const std::string gloss(300, 'g');
  ASSERT_TRUE(lexicon.append(word, gloss, Adverb));
  const std::vector<ReadingCopy> readings = Analyzer(lexicon).analyze(word);
  ASSERT_EQ(readings.size(), 1u);
  EXPECT_EQ(readings[0].word, word);
  EXPECT_EQ(readings[0].english, gloss);
}

// Rendering the English of a long chain of suffixes must not cost time per
// letter already rendered.
TEST(Analyzer, LongChainsTakeLinearTime) {
  constexpr std::size_t repeats = 200000;
  const auto start = std::chrono::steady_clock::now();
  Lexicon lexicon;
  Analyzer analyzer(lexicon);

  std::string plurals;
  std::string nouns = "paq";
  for (std::size_t i = 0; i < repeats; ++i) {
    nouns += "mey";
    plurals += "(pl)";
  }
  std::vector<ReadingCopy> readings = analyzer.analyze(nouns);
  ASSERT_EQ(readings.size(), 1u);
  EXPECT_EQ(readings[0].english, plurals + " book");
  EXPECT_FALSE(readings[0].warning);

  std::string verbs = "Sop";
  for (std::size_t i = 0; i < repeats; ++i) verbs += "pu'laH";
  readings = analyzer.analyze(verbs);
  ASSERT_EQ(readings.size(), 1u);
  EXPECT_EQ(readings[0].english.size(), std::string("  eat ").size() + std::string("candid").size() * repeats);
  EXPECT_EQ(readings[0].english.substr(0, 13), " candidcandid");
  EXPECT_TRUE(readings[0].warning);

  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
}

}  // namespace
}  // namespace dralvex
