#include "io/text_buffer.h"

#include <gtest/gtest.h>

#include <string>

namespace dralvex {
namespace {

// Pieces of every size around those copied inline, past the first room,
// give the bytes that std::string gives.
TEST(TextBuffer, AppendsAsAStringDoes) {
  TextBuffer buffer;
  std::string expected;
  const std::string letters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  for (int round = 0; round < 3; ++round) {
    for (std::size_t n = 0; n <= 40; ++n) {
      const std::string piece = letters.substr(n % 7, n);
      buffer.append(piece);
      expected += piece;
      buffer.push_back('.');
      expected += '.';
    }
  }
  ASSERT_EQ(buffer.view(), expected);
  EXPECT_GT(buffer.size(), 256u);
  buffer.back() = '!';
  EXPECT_EQ(buffer.view().back(), '!');
  buffer.clear();
  EXPECT_EQ(buffer.view(), "");
  buffer.append(std::string(1000, 'x'));
  EXPECT_EQ(buffer.view(), std::string(1000, 'x'));
}

}  // namespace
}  // namespace dralvex
