// The columns of characters on a terminal's screen.
#include <gtest/gtest.h>

#include "terminal/screen_text.h"

namespace dralvex {
namespace {

TEST(CodePointColumns, NarrowWideAndZeroWidthCharacters) {
  const struct {
    char32_t code_point;
    int columns;
  } cases[] = {
      {U'a', 1},      {0x00E9, 1},  {0xF8D0, 1},    // pIqaD, in the private use area
      {0x0301, 0},    {0x200B, 0},  {0xFE0F, 0},    {0xE0100, 0},  // marks, spaces, selectors
      {0x1100, 2},    {0x1160, 0},  {0x3042, 2},    {0x3099, 0},   // Hangul jamo, kana
      {0x4E00, 2},    {0x9FFF, 2},  {0xA000, 2},    {0xAC00, 2},   {0xD7A3, 2}, {0xD7A4, 1},
      {0xFF01, 2},    {0xFF61, 1},  {0x1F600, 2},   {0x1F650, 1},  {0x20000, 2}, {0x10FFFF, 1},
  };
  for (const auto& c : cases) EXPECT_EQ(code_point_columns(c.code_point), c.columns) << std::hex << c.code_point;
}

}  // namespace
}  // namespace dralvex
