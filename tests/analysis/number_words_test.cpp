#include "analysis/number_words.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "analysis/workspace.h"
#include "lexicon/lexicon.h"

namespace dralvex {
namespace {

// The built-in vocabulary plus a Number entry wa' "one", which the lexicon
// file would have to supply; the words beginning with wa' need it.
class GlossNumber : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(lexicon_.append("wa'", "one", Number)); }

  int number_entry(std::string_view word) const {
    for (int i = 0; i < lexicon_.size(); ++i)
      if (lexicon_[i].word == word && lexicon_[i].category == Number) return i;
    ADD_FAILURE() << "no Number entry " << word;
    return -1;
  }

  // gloss_number for `word` read as beginning with the Number entry `stem`.
  bool gloss(const std::string& word, std::string_view stem) {
    const int entry = number_entry(stem);
    if (entry < 0) return false;
    ws_.current_word = word;
    ws_.number_gloss = "stale";
    return gloss_number(ws_, lexicon_, stem.size(), entry);
  }

  Lexicon lexicon_;
  AnalysisWorkspace ws_;
};

struct Rendering {
  const char* word;
  const char* stem;
  const char* expected;
};

TEST_F(GlossNumber, Renderings) {
  const Rendering cases[] = {
      {"wej", "wej", "three"},
      {"pagh", "pagh", "zero"},
      {"netlh", "netlh", "ten thousand"},
      {"wa'", "wa'", "one"},
      {"cha'maH", "cha'", "twenty"},
      {"wa'maH", "wa'", "ten"},
      {"wejmaH", "wej", "thirty"},
      {"loSmaH", "loS", "forty"},
      {"vaghmaH", "vagh", "fifty"},
      {"javmaH", "jav", "sixty"},
      {"SochmaH", "Soch", "seventy"},
      {"chorghmaH", "chorgh", "eighty"},
      {"HutmaH", "Hut", "ninety"},
      {"vaghvatlh", "vagh", "five hundred"},
      {"cha'maHSaD", "cha'", "twenty thousand"},
      {"wejSaD", "wej", "three thousand"},
      {"wejSanID", "wej", "three thousand"},
      {"loSbIp", "loS", "four hundred thousand"},
      {"jav'uy'", "jav", "six million"},
      {"wejleS", "wej", "three days from now"},
      {"cha'Hu'", "cha'", "two days ago"},
      {"loSnem", "loS", "four years from now"},
      {"vaghben", "vagh", "five years ago"},
      {"loSDIch", "loS", "fourth"},
      {"cha'maHDIch", "cha'", "twentieth"},
      {"wejmaHDIch", "wej", "thirtieth"},
      {"vatlhDIch", "vatlh", "hundredth"},
      {"wejvatlhDIch", "wej", "three hundredth"},
      {"paghDIch", "pagh", "zeroth"},
      {"wejlogh", "wej", "three times"},
      {"cha'maHvatlhleS", "cha'", "twenty hundred days from now"},
      {"bIpbIpnem", "bIp", "hundred thousand hundred thousand years from now"},
      // Special whole words.
      {"wa'leS", "wa'", "tomorrow"},
      {"wa'Hu'", "wa'", "yesterday"},
      {"wa'nem", "wa'", "next year"},
      {"wa'ben", "wa'", "last year"},
      {"wa'DIch", "wa'", "first"},
      {"cha'DIch", "cha'", "second"},
      {"wejDIch", "wej", "third"},
      {"vaghDIch", "vagh", "fifth"},
      {"chorghDIch", "chorgh", "eighth"},
      {"HutDIch", "Hut", "ninth"},
      {"wa'logh", "wa'", "once"},
      {"cha'logh", "cha'", "twice"},
      // The special words are whole words, not remainders.
      {"wa'maHleS", "wa'", "ten days from now"},
      {"wa'maHDIch", "wa'", "tenth"},
      {"cha'maHlogh", "cha'", "twenty times"},
  };
  for (const Rendering& c : cases) {
    SCOPED_TRACE(c.word);
    EXPECT_TRUE(gloss(c.word, c.stem));
    EXPECT_EQ(ws_.number_gloss, c.expected);
  }
}

struct NonNumber {
  const char* word;
  const char* stem;
};

TEST_F(GlossNumber, NoNumberExpression) {
  const NonNumber cases[] = {
      {"wejmaHwej", "wej"},      // a unit word after the tens
      {"wejnetlh", "wej"},       // netlh is no multiplier
      {"wejvatlhSaD", "wej"},    // a second multiplier
      {"wejmaHmaH", "wej"},
      {"wejHu'vatlh", "wej"},    // a multiplier only right after the number or maH
      {"wejleSleS", "wej"},
      {"wejDI", "wej"},
      {"wejdich", "wej"},        // case-sensitive
      {"wejSaDx", "wej"},
      {"vatlhmaH", "vatlh"},     // maH only after a number word of the tens
      {"paghmaH", "pagh"},
      {"vatlhmaHleS", "vatlh"},
  };
  for (const NonNumber& c : cases) {
    SCOPED_TRACE(c.word);
    EXPECT_FALSE(gloss(c.word, c.stem));
  }
}

}  // namespace
}  // namespace dralvex
