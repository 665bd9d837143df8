#include "io/text_builder.h"

#include <gtest/gtest.h>

#include <string>

namespace dralvex {
namespace {

// Pieces of every size around those copied inline, past the first room,
// give the bytes that std::string gives.
TEST(TextBuilder, PutsAsAStringAppends) {
  TextBuilder text;
  std::string expected;
  const std::string letters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  for (int round = 0; round < 30; ++round) {
    for (std::size_t n = 0; n <= 40; ++n) {
      const std::string piece = letters.substr(n % 7, n);
      text.put(piece);
      expected += piece;
      text.put('.');
      expected += '.';
    }
  }
  ASSERT_EQ(text.view(), expected);
  EXPECT_GT(text.size(), 1024u);
  text.back() = '!';
  EXPECT_EQ(text.view().back(), '!');
  EXPECT_EQ(text.view(3, 7), expected.substr(3, 4));
  text.clear();
  EXPECT_EQ(text.view(), "");
  text.put("");
  EXPECT_EQ(text.view(), "");
  text.put(std::string(5000, 'x'));
  EXPECT_EQ(text.view(), std::string(5000, 'x'));
}

}  // namespace
}  // namespace dralvex
