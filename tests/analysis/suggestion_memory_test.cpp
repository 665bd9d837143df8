#include "analysis/suggestion_memory.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace dralvex {
namespace {

using Spellings = std::vector<std::string>;

TEST(SuggestionMemory, ANewWordTakesThePlaceOfTheOneUsedLeastRecently) {
  SuggestionMemory memory(3);
  memory.keep("a", {"A"});
  memory.keep("b", {"B"});
  memory.keep("c", {});
  ASSERT_NE(memory.find("a"), nullptr);  // a is now the most recent, b the least
  EXPECT_EQ(memory.keep("d", {"D1", "D2"}), (Spellings{"D1", "D2"}));
  EXPECT_EQ(memory.find("b"), nullptr);
  EXPECT_EQ(memory.size(), 3u);
  EXPECT_EQ(*memory.find("a"), Spellings{"A"});
  EXPECT_EQ(*memory.find("c"), Spellings{});
  // c was used after a and d: the next new word pushes out d.
  memory.find("a");
  memory.find("c");
  memory.keep("e", {"E"});
  EXPECT_EQ(memory.find("d"), nullptr);
  EXPECT_EQ(*memory.find("e"), Spellings{"E"});
  memory.clear();
  EXPECT_EQ(memory.find("a"), nullptr);
  EXPECT_EQ(memory.size(), 0u);
}

TEST(SuggestionMemory, ManyWordsThroughASmallMemory) {
  SuggestionMemory memory(64);
  for (int i = 0; i < 1000; ++i) {
    const std::string word = "w" + std::to_string(i);
    memory.keep(word, {word + "!"});
    // The word before stays the newest but one throughout.
    if (i > 0) {
      ASSERT_NE(memory.find("w" + std::to_string(i - 1)), nullptr) << i;
    }
  }
  EXPECT_EQ(memory.size(), 64u);
  // Exactly the 64 words kept last are found, each with its own
  // suggestions, however often places were taken and given up.
  for (int i = 0; i < 1000; ++i) {
    const std::string word = "w" + std::to_string(i);
    const Spellings* found = memory.find(word);
    if (i < 936) {
      EXPECT_EQ(found, nullptr) << word;
    } else {
      ASSERT_NE(found, nullptr) << word;
      EXPECT_EQ(*found, Spellings{word + "!"});
    }
  }
}

}  // namespace
}  // namespace dralvex
