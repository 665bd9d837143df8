// The columns of characters on a terminal's screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "terminal/screen_text.h"

namespace dralvex {
namespace {

// Ranges are probed at their edges: U+D7A3 takes two columns and U+D7A4 right after it one. U+1100
// counts two and U+1160 none, so the pair together fills two.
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

// In the first case the widest name has 3 columns, so with two blanks each column takes 5; two fit
// in 12, and the four names fill two rows, a and bb before ccc. The last name of a row gets no
// padding. The bytes C2 85 are one control character, U+0085, and so give one ?.
TEST(ListInColumns, DownTheColumnsWithinTheRowsGivenAndNothingRawOfAName) {
  const struct {
    const char* name;
    std::vector<std::string> names;
    int columns;
    // The line that counts the rest takes one of these rows: of five names in 3 rows, two are
    // listed and 3 counted.
    int rows;
    std::string list;
  } cases[] = {
      {"two columns of 3 and two blanks fit 12", {"a", "bb", "ccc", "d"}, 12, 5, "a    ccc\r\nbb   d\r\n"},
      {"one a row on a narrow screen", {"aaaa", "b"}, 3, 5, "aaaa\r\nb\r\n"},
      {"what does not fit is counted", {"a", "b", "c", "d", "e"}, 1, 3, "a\r\nb\r\n... and 3 more\r\n"},
      {"wide characters take two columns", {"日本", "x", "y"}, 10, 5, "日本  y\r\nx\r\n"},
      {"control bytes and invalid UTF-8 show as ?", {"a\x1b]0;T\x07", "b\xff\xc2\x85"}, 80, 5,
       "a?]0;T?  b??\r\n"},
  };
  for (const auto& c : cases) EXPECT_EQ(list_in_columns(c.names, c.columns, c.rows), c.list) << c.name;
}

}  // namespace
}  // namespace dralvex
