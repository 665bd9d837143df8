#include "io/console_io.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace dralvex {
namespace {

// Each line read_line gives for `input`, until the end.
std::vector<std::string> lines_of(const std::string& input) {
  std::istringstream in(input);
  std::ostringstream out;
  Console console(in, out);
  std::vector<std::string> lines;
  for (std::string line; console.read_line(line);) lines.push_back(line);
  return lines;
}

using Lines = std::vector<std::string>;

// Lines longer than the piece read_line takes at once end and lose their
// CR before LF as short ones do; a NUL ends the text.
TEST(Console, ReadsLinesOfAnyLengthInPieces) {
  const std::string piece(65535, 'a');
  const struct {
    const char* name;
    std::string input;
    Lines lines;
  } cases[] = {
      {"CR LF", "Sop\r\nQaH\n", {"Sop", "QaH"}},
      {"a CR elsewhere is kept", "So\rp\n\r", {"So\rp", "\r"}},
      {"NUL", std::string("Sop\0QaH\r\nx", 10), {"Sop", "x"}},
      {"CR LF across a piece's end", piece + "\r\nx\n", {piece, "x"}},
      {"a CR at a piece's end, then more", piece.substr(1) + "\rx\n", {piece.substr(1) + "\rx"}},
      {"a NUL in the second piece", piece + std::string("bc\0d\n", 5), {piece + "bc"}},
      {"the end of input ends a long line", piece + piece, {piece + piece}},
  };
  for (const auto& c : cases) EXPECT_EQ(lines_of(c.input), c.lines) << c.name;
}

TEST(Console, KeepsAtMostTheLongestLineAndReadsOnAfterIt) {
  const Lines lines = lines_of(std::string(MAX_LINE_BYTES + 70000, 'w') + "\nnext\n");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], std::string(MAX_LINE_BYTES, 'w'));
  EXPECT_EQ(lines[1], "next");
}

// What a terminal is shown for bytes written, in one write or in two.
std::string shown(const std::vector<std::string>& writes, bool terminal) {
  std::istringstream in;
  std::ostringstream out;
  Console console(in, out);
  if (terminal) console.show_controls_visibly();
  for (const std::string& text : writes) console.write(text);
  console.flush();
  return out.str();
}

TEST(Console, ATerminalIsShownControlBytesVisibly) {
  const struct {
    const char* name;
    std::vector<std::string> writes;
    std::string terminal;
  } cases[] = {
      {"tab and line feed stay", {"a\tb\n"}, "a\tb\n"},
      {"ESC c resets no terminal", {"\x1b" "c"}, "^[c"},
      {"an OSC title", {"\x1b]0;owned\x07"}, "^[]0;owned^G"},
      {"NUL, CR and DEL", {std::string("\0\r\x7f", 3)}, "^@^M^?"},
      {"a lone C1 byte", {"\x9b" "2J"}, "\\x9B2J"},
      {"an encoded C1 control", {"\xc2\x9b"}, "\\xC2\\x9B"},
      {"valid UTF-8 stays", {"\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80"}, "\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80"},
      {"a sequence split between writes", {"\xe2\x82", "\xac!"}, "\xe2\x82\xac!"},
      {"a sequence cut short by the end", {"x\xe2\x82"}, "x\xe2\\x82"},
      {"bytes 0xA0 to 0xFF outside UTF-8 stay", {"\xa0\xff"}, "\xa0\xff"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(shown(c.writes, true), c.terminal) << c.name;
    std::string raw;
    for (const std::string& text : c.writes) raw += text;
    EXPECT_EQ(shown(c.writes, false), raw) << c.name << ": files and pipes get every byte";
  }
}

// An output stream whose every write fails, as on a full disk.
class FullDisk : public std::streambuf {
 protected:
  int overflow(int) override { return traits_type::eof(); }
  std::streamsize xsputn(const char*, std::streamsize) override { return 0; }
};

TEST(Console, AFailedWriteIsRemembered) {
  std::istringstream in;
  FullDisk full;
  std::ostream out(&full);
  Console console(in, out);
  EXPECT_FALSE(console.output_failed());
  console.write("Sop");
  EXPECT_TRUE(console.output_failed());
  EXPECT_NE(console.output_error(), 0);
}

}  // namespace
}  // namespace dralvex
