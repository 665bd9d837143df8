#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/prompts.h"
#include "io/console_io.h"

namespace dralvex {
namespace {

// Reads `count` selections one after another from `input`. The expected
// lists end with the empty lines past the input, so that a line read in
// pieces shows up as an extra selection.
std::vector<int> selections(const std::string& input, std::size_t count) {
  std::istringstream in(input);
  std::ostringstream out;
  Console console(in, out);
  std::vector<int> read;
  for (std::size_t i = 0; i < count; ++i) read.push_back(read_selection(console));
  return read;
}

TEST(ReadSelection, FirstByteOfEachLineOr13ForAnEmptyOne) {
  const struct {
    const char* name;
    std::string input;
    std::vector<int> expected;
  } cases[] = {
      {"digit and rest of line", "1abc\n7\n", {'1', '7', 13}},
      {"empty line", "\n\n", {13, 13, 13}},
      {"blank before the digit", " 1\n", {' ', 13}},
      {"bytes 0x80 and 0xFF are negative", "\x80z\n\xff\n", {-128, -1, 13}},
      {"CR before LF is not part of the line", "\r\n1\r\n", {13, '1', 13}},
      {"last line without line end", "8", {'8', 13}},
      {"end of input reads as empty lines", "", {13, 13, 13}},
      {"overlong line is one selection", std::string(600, 'x') + "\n7\n", {'x', '7', 13}},
      {"overlong line of digits", "8" + std::string(2500, '1') + "\n", {'8', 13, 13}},
  };
  for (const auto& c : cases) EXPECT_EQ(selections(c.input, c.expected.size()), c.expected) << c.name;
}

TEST(PressAnyKey, PromptsAndWaitsForOneWholeLine) {
  std::istringstream in("go on\nnext\n");
  std::ostringstream out;
  Console console(in, out);
  EXPECT_EQ(press_any_key(console), 'g');
  EXPECT_EQ(out.str(), "\n Press any key to continue...");
  EXPECT_EQ(read_selection(console), 'n');
}

TEST(PressAnyKey, ReturnsAtTheEndOfInput) {
  std::istringstream in("");
  std::ostringstream out;
  Console console(in, out);
  EXPECT_EQ(press_any_key(console), 13);
  EXPECT_EQ(out.str(), "\n Press any key to continue...");
}

TEST(SayFarewell, WritesQapla) {
  std::istringstream in;
  std::ostringstream out;
  Console console(in, out);
  say_farewell(console);
  EXPECT_EQ(out.str(), "\n Qapla'!\n");
}

}  // namespace
}  // namespace dralvex
