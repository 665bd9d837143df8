#include "analysis/entry_texts.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace dralvex {
namespace {

// Appends the gloss in capitals and counts the calls, so a test sees when
// a text was made and when it was kept.
struct Upper {
  int* made;
  void operator()(std::string_view gloss, std::string& out) const {
    ++*made;
    for (const char c : gloss) out += static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
  }
};

TEST(EntryTexts, MadeOnceAnEntryAndGlossAnewWhenTheGlossDiffers) {
  EntryTexts texts;
  int made = 0;
  const Upper upper{&made};
  std::string gloss = "eat";
  const std::string_view first = texts.get(3, gloss, upper);
  EXPECT_EQ(first, "EAT");
  // The same gloss in other bytes is the same gloss: kept.
  const std::string other = "eat";
  EXPECT_EQ(texts.get(3, other, upper), "EAT");
  EXPECT_EQ(made, 1);
  // Another entry, and the same entry with another gloss, are made.
  EXPECT_EQ(texts.get(0, "drink", upper), "DRINK");
  gloss = "see";
  EXPECT_EQ(texts.get(3, gloss, upper), "SEE");
  EXPECT_EQ(made, 3);
  // What was handed out stays valid as more texts are kept.
  for (int entry = 10; entry < 3000; ++entry) texts.get(static_cast<std::size_t>(entry), std::string(40, 'x'), upper);
  EXPECT_EQ(first, "EAT");
  EXPECT_EQ(texts.get(0, "drink", upper), "DRINK");
}

// A gloss of any length that differs from the kept one in any one byte is
// another gloss; the same bytes are the same gloss.
TEST(EntryTexts, AGlossDifferingInAnyByteIsMadeAnew) {
  for (std::size_t length = 1; length <= 24; ++length)
    for (std::size_t at = 0; at < length; ++at) {
      SCOPED_TRACE(testing::Message() << length << " " << at);
      EntryTexts texts;
      int made = 0;
      const Upper upper{&made};
      const std::string gloss(length, 'a');
      std::string other = gloss;
      other[at] = 'b';
      texts.get(1, gloss, upper);
      EXPECT_EQ(texts.get(1, std::string(gloss), upper), std::string(length, 'A'));
      EXPECT_EQ(made, 1);
      EXPECT_EQ(texts.get(1, other, upper).substr(at, 1), "B");
      EXPECT_EQ(made, 2);
    }
}

}  // namespace
}  // namespace dralvex
