#include "analysis/suggestions.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "io/file_system.h"
#include "lexicon/lexicon.h"
#include "lexicon/lexicon_file.h"
#include "support/test_support.h"

namespace dralvex {
namespace {

using Spellings = std::vector<std::string>;

const Lexicon& full_lexicon() {
  static const Lexicon* lexicon = [] {
    auto* made = new Lexicon;
    PosixFileSystem fs;
    LexiconFile(testing::full_lexicon_file(), "full.lex").load(*made, fs);
    return made;
  }();
  return *lexicon;
}

TEST(OrthographyFix, EachLetterInItsOneCase) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"qapla'", "qapla'"},                // q and Q are both letters: left as written
      {"tlhingan", "tlhIngan"},
      {"TLHINGAN", "tlhIngan"},
      {"heghlu'meh", "Heghlu'meH"},
      {"HEGHLU'MEH", "Heghlu'meH"},
      {"CHAL", "chal"},
      {"ngHa'", "ngHa'"},                   // ng, then H: already right
      {"Qapla\xE2\x80\x99", "Qapla'"},     // ’
      {"\xE2\x80\x98""e\xCA\xBC", "'e'"},  // ‘ and ʼ
      {"Qapla`", "Qapla'"},
      {"Qapla\xC2\xB4", "Qapla'"},         // ´
      {"xyz123", "xyz123"},                // no letter of another case
      {"d\xC3\xA9", "D\xC3\xA9"},          // other characters stay whole
  };
  for (const auto& [word, fixed] : cases) EXPECT_EQ(orthography_fix(word), fixed) << word;
}

TEST(Suggester, FirstSuggestionOfCommonMisspellings) {
  Suggester suggester(full_lexicon());
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"qapla'", "Qapla'"},                   // q/Q tried both ways
      {"heghlu'meh", "Heghlu'meH"},           // cases
      {"tlhingan", "tlhIngan"},
      {"Qapla", "Qapla'"},                    // the apostrophe added
      {"Qapla\xE2\x80\x99", "Qapla'"},        // a typographic apostrophe
      {"Heghlumeh", "Heghlu'meH"},            // cases, then one edit
      {"Qpala'", "Qapla'"},                   // two neighbours swapped
      {"Qaplaa'", "Qapla'"},                  // a letter too many
      {"tlhIgnan", "tlhIngan"},               // ng is one letter
      {"tlhngan", "tlhIngan"},                // a letter missing
      {"vISopp", "vISop"},
  };
  for (const auto& [word, first] : cases) {
    const Spellings& found = suggester.suggest(word);
    ASSERT_FALSE(found.empty()) << word;
    EXPECT_EQ(found.front(), first) << word;
    EXPECT_LE(found.size(), MAX_SUGGESTIONS);
  }
}

TEST(Suggester, RankedByFixThenSingleStemThenByteOrder) {
  // The built-in words and two more; pa' is a built-in noun, so paqpa' is a
  // compound, while paqpu' is paq with a suffix.
  Lexicon lexicon;
  lexicon.append("paqx", "x", Noun);
  lexicon.append("Qapla'", "success", Noun);
  Suggester suggester(lexicon);
  const std::pair<std::string_view, Spellings> cases[] = {
      {"paqpo'", {"paqmo'", "paqpu'", "paqvo'", "paqpa'"}},  // single stems first, then the compound
      {"paqpax", {"paqpaqx", "paqpa'", "paqpaq"}},           // the insertion before the replacements
      {"paqxpaq", {"paqpaq", "paqxDaq", "paqxpa'"}},         // the deletion first
      {"qapla'", {"Qapla'"}},                                 // the orthography first
      {"Qpala'", {"Qapla'"}},
  };
  for (const auto& [word, expected] : cases) EXPECT_EQ(suggester.suggest(word), expected) << word;
}

TEST(Suggester, NothingNearGivesNothing) {
  Suggester suggester(full_lexicon());
  EXPECT_TRUE(suggester.suggest("xxxxxxxxxxzzzz").empty());
  EXPECT_TRUE(suggester.suggest(std::string(MAX_SUGGESTED_WORD, 'a') + "Qapla").empty());
}

TEST(Suggester, AWordAddedToTheLexiconIsSuggestedAtOnce) {
  Lexicon lexicon;
  Suggester suggester(lexicon);
  EXPECT_TRUE(suggester.suggest("Qapla").empty());
  lexicon.append("Qapla'", "success", Noun);
  EXPECT_EQ(suggester.suggest("Qapla"), (Spellings{"Qapla'"}));
}

}  // namespace
}  // namespace dralvex
