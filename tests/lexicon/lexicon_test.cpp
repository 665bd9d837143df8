#include "lexicon/lexicon.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "app/start_up.h"
#include "support/test_support.h"

namespace dralvex {
namespace {

using testing::TemporaryFolder;
using testing::TestProgram;

struct Row {
  const char* word;
  int category;
};

// The built-in words in table order, with their categories. The order is
// data: the analysis tries, and reports, entries in this order.
const std::vector<Row> BUILTIN_ROWS = {
    {"'Iv", 8},   {"'a", 6},       {"'ach", 6},   {"'ar", 8},      {"'e'", 3},      {"'eH", 7},
    {"'egh", 1},  {"'ej", 6},      {"'oH", 3},    {"'uj", 1},      {"'uy'", 5},     {"DaH", 4},
    {"DaHjaj", 1}, {"Doch", 2},    {"Doch", 1},   {"HISlaH", 7},   {"HIja'", 7},    {"Ha'", 7},
    {"Hut", 5},   {"QIt", 4},      {"QaH", 1},    {"QaH", 2},      {"QaQ", 2},      {"Qo'", 7},
    {"SaD", 5},   {"SanID", 5},    {"SoH", 3},    {"Soch", 1},     {"Soch", 5},     {"Soj", 1},
    {"Sop", 2},   {"Su'", 7},      {"SuH", 7},    {"bIH", 3},      {"bIp", 5},      {"buy'ngop", 7},
    {"cha'", 5},  {"lu'", 7},      {"lugh", 2},   {"chaH", 3},     {"chaq", 4},     {"chay'", 8},
    {"chorgh", 5}, {"ghIqtal", 7}, {"ghaH", 3},   {"ghap", 6},     {"ghobe'", 7},   {"ghorgh", 8},
    {"jIH", 3},   {"jaH", 2},      {"jatlh", 2},  {"jav", 1},      {"jav", 5},      {"je", 6},
    {"joq", 6},   {"loS", 5},      {"luq", 7},    {"maH", 3},      {"maj", 7},      {"majQa'", 7},
    {"neH", 4},   {"neH", 2},      {"net", 3},    {"not", 4},      {"nuq", 8},      {"nuqDaq", 8},
    {"nuqjatlh", 8}, {"nuqneH", 7}, {"nuv", 1},   {"pItlh", 7},    {"pa'", 1},      {"paq", 1},
    {"puch", 1},  {"puchpa'", 1},  {"reH", 4},    {"reH", 2},      {"tlhIH", 3},    {"toH", 7},
    {"tugh", 7},  {"vay'", 1},     {"wej", 4},    {"wejpuH", 7},   {"yaj", 2},      {"netlh", 5},
    {"pagh", 5},  {"vagh", 5},     {"vatlh", 5},  {"wej", 5},
};

TEST(Lexicon, BuiltInWordsStandInTableOrder) {
  Lexicon lexicon;
  ASSERT_EQ(lexicon.size(), BUILTIN_WORD_COUNT);
  ASSERT_EQ(BUILTIN_ROWS.size(), 88u);
  for (int i = 0; i < BUILTIN_WORD_COUNT; ++i) {
    EXPECT_EQ(lexicon[i].word, BUILTIN_ROWS[i].word) << "slot " << i;
    EXPECT_EQ(lexicon[i].category, BUILTIN_ROWS[i].category) << "slot " << i;
  }
}

// The glosses that the number words and the double rows are known by.
TEST(Lexicon, BuiltInGlossesOfNumbersAndHomographs) {
  const struct {
    int slot;
    const char* gloss;
  } glosses[] = {
      {13, "be rude"}, {14, "thing"},        {20, "help"},           {21, "help, aid"},
      {27, "music note 7"}, {28, "seven"},   {51, "music note 6"},   {52, "six"},
      {60, "only, merely, just"}, {61, "want"}, {74, "always"},      {75, "play"},
      {80, "not yet"}, {87, "three"},        {10, "million"},        {18, "nine"},
      {24, "thousand"}, {25, "thousand"},    {34, "hundred thousand"}, {36, "two"},
      {42, "eight"},   {55, "four"},         {83, "ten thousand"},   {84, "zero"},
      {85, "five"},    {86, "hundred"},
  };
  Lexicon lexicon;
  for (const auto& expected : glosses) EXPECT_EQ(lexicon[expected.slot].gloss, expected.gloss) << "slot " << expected.slot;
}

TEST(Lexicon, StartUpWithoutLexiconFileHoldsTheBuiltInWords) {
  TemporaryFolder folder;
  TestProgram t;
  init_lexicon(t.program.lexicon, t.program.lexicon_file, t.program.fs, t.program.console);
  EXPECT_EQ(t.output(), "Vocabulary initialized at 88 entries\n");
  ASSERT_EQ(t.program.lexicon.size(), 88);
  const LexiconEntry& last = t.program.lexicon[87];
  EXPECT_EQ(last.word, "wej");
  EXPECT_EQ(last.gloss, "three");
  EXPECT_EQ(last.category, Number);
}

TEST(Lexicon, FileEntriesFollowTheBuiltInOnesWithoutReplacingThem) {
  TemporaryFolder folder;
  folder.write("zev.lex", "\"wej\", \"thrice\", 5\n\"Doch\", \"object\", 1\n\"wa'\", \"one\", 5\n");
  TestProgram t;
  init_lexicon(t.program.lexicon, t.program.lexicon_file, t.program.fs, t.program.console);
  EXPECT_EQ(t.output(), "Vocabulary initialized at 91 entries\n");
  const Lexicon& lexicon = t.program.lexicon;
  ASSERT_EQ(lexicon.size(), 91);
  EXPECT_EQ(lexicon[87].gloss, "three");
  EXPECT_EQ(lexicon[80].gloss, "not yet");
  EXPECT_EQ(lexicon[13].gloss, "be rude");
  EXPECT_EQ(lexicon[14].gloss, "thing");
  EXPECT_EQ(lexicon[88].word, "wej");
  EXPECT_EQ(lexicon[88].gloss, "thrice");
  EXPECT_EQ(lexicon[89].word, "Doch");
  EXPECT_EQ(lexicon[90].word, "wa'");
}

TEST(Lexicon, AppendStopsAtCapacity) {
  Lexicon lexicon;
  for (int i = lexicon.size(); i < LEXICON_CAPACITY; ++i) ASSERT_TRUE(lexicon.append("w" + std::to_string(i), "", 1));
  EXPECT_EQ(lexicon.size(), 5088);
  EXPECT_FALSE(lexicon.append("extra", "gloss", 1));
  EXPECT_EQ(lexicon.size(), 5088);
  EXPECT_EQ(lexicon[5087].word, "w5087");
}

// The texts of the entries appended have a room of their own: an entry
// that would pass it is refused whole, a smaller one still fits.
TEST(Lexicon, AppendStopsAtTheRoomForText) {
  Lexicon lexicon;
  const std::string gloss(LEXICON_TEXT_CAPACITY - 10, 'g');
  ASSERT_TRUE(lexicon.append("first", gloss, 1));  // 5 bytes of room left
  EXPECT_TRUE(lexicon.has_room(1, 5));
  EXPECT_FALSE(lexicon.has_room(1, 6));
  EXPECT_FALSE(lexicon.has_room(LEXICON_CAPACITY, 0));
  EXPECT_FALSE(lexicon.append("puq", "son", 1));
  EXPECT_EQ(lexicon.size(), 89);
  EXPECT_TRUE(lexicon.append("puq", "so", 1));
  EXPECT_FALSE(lexicon.append("", "x", 1));
  EXPECT_TRUE(lexicon.append("", "", 1));
  EXPECT_EQ(lexicon[89].gloss, "so");
}

// The index against a walk over every entry, while words are added that
// split edges, end inside them, end where other words pass on, repeat, or
// are empty: each text gets exactly the entries whose word begins it, in
// increasing order, and the walk byte by byte agrees.
TEST(Lexicon, PrefixEntriesAreThoseWhoseWordBeginsTheTextInOrder) {
  Lexicon lexicon;
  std::mt19937 random(20261224);
  auto pick = [&random](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(random); };
  auto some_word = [&] {
    std::string word;
    for (std::size_t n = pick(7); n > 0; --n) word += "SopaqQ'~"[pick(8)];
    return word;
  };
  auto check = [&lexicon](const std::string& text) {
    std::vector<int> expected;
    for (int i = 0; i < lexicon.size(); ++i)
      if (text.compare(0, lexicon[i].word.size(), lexicon[i].word) == 0) expected.push_back(i);
    const Lexicon::EntryList found = lexicon.prefix_entries(text);
    EXPECT_EQ(std::vector<int>(found.begin(), found.end()), expected) << "\"" << text << "\"";
    // The walk byte by byte goes on while some word begins with what it
    // read, and tells the categories of the words that end there.
    Lexicon::IndexPlace place;
    for (std::size_t k = 0; k <= text.size(); ++k) {
      const std::string_view read = std::string_view(text).substr(0, k);
      bool begun = false;
      unsigned ending = 0;
      for (int i = 0; i < lexicon.size(); ++i) {
        begun = begun || lexicon[i].word.substr(0, k) == read;
        if (lexicon[i].word == read) ending |= 1u << (lexicon[i].category <= QuestionWord ? lexicon[i].category : 0);
      }
      if (k > 0) {
        ASSERT_EQ(lexicon.step(place, text[k - 1]), begun) << "\"" << read << "\"";
      }
      if (!begun) break;
      EXPECT_EQ(lexicon.categories_ending_at(place), ending) << "\"" << read << "\"";
    }
  };
  for (int round = 0; round < 400; ++round) {
    ASSERT_TRUE(lexicon.append(round == 200 ? "" : some_word(), "gloss", static_cast<int>(1 + pick(9))));
    for (int n = 0; n < 5; ++n) check(some_word() + some_word());
    check(std::string(lexicon[lexicon.size() - 1].word));
  }
  check("");
}

}  // namespace
}  // namespace dralvex
