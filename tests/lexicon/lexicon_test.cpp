#include "lexicon/lexicon.h"

#include <gtest/gtest.h>

namespace dralvex {
namespace {

TEST(Lexicon, BuiltInTable) {
  Lexicon lexicon;
  ASSERT_EQ(lexicon.size(), 88);
  EXPECT_EQ(lexicon[87].word, "wej");
}

}  // namespace
}  // namespace dralvex
