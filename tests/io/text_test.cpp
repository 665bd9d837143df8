/*
 * Runs a table of texts through read_decimal, each on a fresh cursor, then checks the white space
 * test and the two ways of ending text at a NUL.
 */
#include "io/text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace dralvex {
namespace {

TEST(ReadDecimal, SignDigitsAndTheThirtyTwoBitBound) {
  const struct {
    std::string text;
    bool read;
    std::int32_t value;
    int next;  // the byte left unread
  } cases[] = {
      {"7", true, 7, -1},
      {"+8,", true, 8, ','},
      {"-3 x", true, -3, ' '},
      {"0042", true, 42, -1},
      {"2147483647", true, 2147483647, -1},
      {"-2147483648", true, -2147483647 - 1, -1},
      {"2147483648", false, 0, -1},
      {"-2147483649", false, 0, -1},
      {"99999999999999999999999x", false, 0, 'x'},  // every digit is read
      {"x1", false, 0, 'x'},
      {"-x", false, 0, 'x'},                         // the sign is taken
      {"+", false, 0, -1},
      {" 1", false, 0, ' '},                         // white space is the caller's to skip
      {"", false, 0, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("\"" + c.text + "\"");
    TextCursor cursor(c.text);
    std::int32_t value = 0;
    EXPECT_EQ(read_decimal(cursor, value), c.read);
    // A failed read makes no promise here about the value.
    if (c.read) {
      EXPECT_EQ(value, c.value);
    }
    // Checked after failures too: "-x" must stop at 'x' with its sign consumed.
    EXPECT_EQ(cursor.peek(), c.next);
  }
}

TEST(TextRules, WhiteSpaceAndTheFirstNul) {
  // Starts at -1, what peek gives at the end of the text, so the end never counts as white space.
  for (int c = -1; c < 256; ++c)
    EXPECT_EQ(is_white_space(c), c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r') << c;

  EXPECT_EQ(up_to_nul(std::string("Sop\0vI", 6)), "Sop");
  EXPECT_EQ(up_to_nul("Sop"), "Sop");
  // Without the length 4 the string would already be empty before the cut.
  std::string text("\0Sop", 4);
  cut_at_nul(text);
  EXPECT_EQ(text, "");
}

}  // namespace
}  // namespace dralvex
