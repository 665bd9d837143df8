// A dictionary gloss as an element of a gloss line: cases of each rule, and
// every gloss of the shipped lexicon, each of whose elements keeps no mark,
// no bracket and no empty word.
#include "analysis/leipzig_gloss.h"

#include <gtest/gtest.h>

#include <string>

#include "lexicon/lexicon.h"
#include "lexicon/load_result.h"
#include "support/test_support.h"

namespace dralvex {
namespace {

std::string leipzig(const std::string& gloss) {
  std::string out;
  append_leipzig_gloss(gloss, out);
  return out;
}

TEST(LeipzigGloss, FirstSenseWithoutNotesMarksOrBrackets) {
  const struct {
    const char* gloss;
    const char* element;
  } cases[] = {
      {"and (joins sentences)", "and"},
      {"who?", "who"},
      {"energy beings", "energy.beings"},
      {"be orange, be red", "be.orange"},
      {"help; aid", "help"},
      {"pepper (capsicum, chili), spice", "pepper"},  // the comma in brackets is no sense's end
      {"(nominalizer)", "nominalizer"},               // all in brackets: the words inside
      {"how many? how much?", "how.many"},
      {"and/or", "and.or"},
      {"Hurry up!", "Hurry.up"},
      {"well! so!", "well"},
      {"one-night stand", "one.night.stand"},
      {"ratio: part", "ratio.part"},
      {"'darn it'", "'darn.it'"},
      {"the \"big\" one", "the.big.one"},
      {"etc.", "etc"},
      {"  spaced   out  ", "spaced.out"},
      {"(unclosed note", "unclosed.note"},
      {"stray) bracket", "stray.bracket"},
      {"", ""},
      {"?!", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(leipzig(c.gloss), c.element) << c.gloss;
    EXPECT_EQ(is_leipzig_gloss(c.gloss), c.element == std::string(c.gloss) && *c.gloss) << c.gloss;
  }
}

// The translations of the dictionary data use the commas and brackets of
// their own scripts.
TEST(LeipzigGloss, TheMarksOfTheTranslationsScripts) {
  const struct {
    const char* gloss;
    const char* element;
  } cases[] = {
      {"弄錯、做錯", "弄錯"},
      {"張力（物理）", "張力"},
      {"發射（魚雷、火箭、飛彈）", "發射"},  // the commas in brackets end no sense
      {"《bahgol》（酒類型）", "bahgol"},
      {"細路，孩子；後代", "細路"},
      {"گره زدن، تساوی بستن", "گره.زدن"},
      {"(تیر) زدن", "زدن"},
      {"Стрелять, вести огонь", "Стрелять"},
      {"der Konsonant b", "der.Konsonant.b"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(leipzig(c.gloss), c.element) << c.gloss;
    EXPECT_TRUE(is_leipzig_gloss(c.element)) << c.element;
    EXPECT_FALSE(is_leipzig_gloss(c.gloss)) << c.gloss;
  }
}

TEST(LeipzigGloss, EveryGlossOfTheLexiconGivesAWellFormedElement) {
  Lexicon lexicon;
  ASSERT_TRUE(load_lexicon_file(lexicon, testing::data_file("lexicon.lex")));
  for (int i = 0; i < lexicon.size(); ++i) {
    const std::string element = leipzig(std::string(lexicon[i].gloss));
    SCOPED_TRACE(std::string(lexicon[i].gloss) + " -> " + element);
    EXPECT_EQ(element.find_first_of("()[]{}?!,;/: \t-\""), std::string::npos);
    EXPECT_EQ(element.find(".."), std::string::npos);
    if (element.empty()) continue;
    EXPECT_NE(element.front(), '.');
    EXPECT_NE(element.back(), '.');
    EXPECT_TRUE(is_leipzig_gloss(element));
  }
}

}  // namespace
}  // namespace dralvex
