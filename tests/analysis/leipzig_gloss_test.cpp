// A dictionary gloss, in English or a translation, as one element of a
// gloss line.
#include "analysis/leipzig_gloss.h"

#include <gtest/gtest.h>

#include <string>

namespace dralvex {
namespace {

TEST(LeipzigGloss, TheFirstSenseWithoutNotesOrMarks) {
  const struct {
    std::string gloss, element;
  } cases[] = {
      {"and (joins sentences)", "and"},
      {"who?", "who"},
      {"energy beings", "energy.beings"},
      {"be right, be correct", "be.right"},
      {"(nominalizer)", "nominalizer"},      // all in brackets: the words inside
      {"pepper (capsicum), spice", "pepper"},
      {"a (b, c) d; e", "a.d"},              // a comma inside brackets separates no senses
      {"so-called", "so.called"},
      {"(unbalanced", "unbalanced"},
      // The marks of the translations' scripts.
      {"弄錯、做錯", "弄錯"},
      {"張力（物理）", "張力"},
      {"發射（魚雷、火箭、飛彈）", "發射"},
      {"《bahgol》（酒類型）", "bahgol"},
      {"گره زدن، تساوی بستن", "گره.زدن"},
      {"Стрелять, вести огонь", "Стрелять"},
      {"der Konsonant b", "der.Konsonant.b"},
      {"?!", ""},
  };
  for (const auto& c : cases) {
    std::string element;
    append_leipzig_gloss(c.gloss, element);
    EXPECT_EQ(element, c.element) << c.gloss;
    EXPECT_EQ(is_leipzig_gloss(element), !element.empty()) << element;
  }
  for (const std::string text : {"a b", "a,b", "a(b)", ".a", "a.", "a..b", "弄錯、做錯", ""})
    EXPECT_FALSE(is_leipzig_gloss(text)) << text;
  EXPECT_TRUE(is_leipzig_gloss("energy.beings"));
}

}  // namespace
}  // namespace dralvex
