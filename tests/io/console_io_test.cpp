#include "io/console_io.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cerrno>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "support/scripted_keyboard.h"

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

// Standard error is escaped when it is a terminal, whatever standard output
// is, and the other way round; a control sequence of its own stays.
TEST(Console, StandardErrorShowsControlBytesVisiblyOnlyWhenItIsATerminal) {
  const std::string message = "dralvex: cannot read L\x1b]0;T2\x07\xc2\x9b\xc3\xa9: No such file\n";
  const std::string visible = "dralvex: cannot read L^[]0;T2^G\\xC2\\x9B\xc3\xa9: No such file\n";
  for (const bool output_terminal : {false, true}) {
    for (const bool error_terminal : {false, true}) {
      std::istringstream in;
      std::ostringstream out, errors;
      Console console(in, out, errors);
      if (output_terminal) console.show_controls_visibly();
      if (error_terminal) console.show_error_controls_visibly();
      console.write("\x1b" "c");
      console.write_error(message);
      console.write_error_control("\r   \r");
      console.flush();
      EXPECT_EQ(out.str(), output_terminal ? "^[c" : "\x1b" "c") << output_terminal << error_terminal;
      EXPECT_EQ(errors.str(), (error_terminal ? visible : message) + "\r   \r") << output_terminal << error_terminal;
    }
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

// A stream that holds what it is given until it is flushed, then writes
// it to a descriptor, as standard output's buffer does.
class DescriptorStream : public std::streambuf {
 public:
  explicit DescriptorStream(int fd) : fd_(fd) {}

 protected:
  int overflow(int c) override {
    held_ += static_cast<char>(c);
    return c;
  }
  std::streamsize xsputn(const char* s, std::streamsize n) override {
    held_.append(s, static_cast<std::size_t>(n));
    return n;
  }
  int sync() override {
    const bool written = held_.empty() || ::write(fd_, held_.data(), held_.size()) == static_cast<ssize_t>(held_.size());
    held_.clear();
    return written ? 0 : -1;
  }

 private:
  int fd_;
  std::string held_;
};

// Pieces written together reach standard output's descriptor whole and in
// order, after what the stream held, however many they are and whatever
// their sizes (more of them than one gathered write takes, empty ones, more
// bytes than a pipe holds).
TEST(Console, PiecesGoStraightToTheDescriptorAfterWhatTheStreamHolds) {
  std::vector<std::string> many;
  for (int i = 0; i < 3000; ++i) many.push_back(i % 3 == 0 ? "" : std::to_string(i) + ",");
  const struct {
    const char* name;
    std::vector<std::string> pieces;
  } cases[] = {
      {"a few", {"Sop ", "", "QaH"}},
      {"more than one write takes", many},
      {"more than a pipe holds", {std::string(300000, 'a'), "b", std::string(70000, 'c')}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    std::string read;
    std::thread reader([&read, fd = ends[0]] {
      char buffer[4096];
      for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;) read.append(buffer, static_cast<std::size_t>(n));
    });
    std::istringstream in;
    DescriptorStream stream(ends[1]);
    std::ostream out(&stream);
    Console console(in, out);
    console.write_straight_to(ends[1]);
    console.write("before ");
    std::vector<std::string_view> views(c.pieces.begin(), c.pieces.end());
    console.write_pieces(views.data(), views.size());
    console.write(" after");
    console.flush();
    close(ends[1]);
    reader.join();
    close(ends[0]);
    std::string expected = "before ";
    for (const std::string& piece : c.pieces) expected += piece;
    EXPECT_EQ(read, expected + " after");
    EXPECT_FALSE(console.output_failed());
  }
}

// Without a descriptor the pieces go through the stream; a descriptor that
// takes no writes fails the output as a failed stream does.
TEST(Console, PiecesGoThroughTheStreamWithoutADescriptorAndAFailedWriteIsRemembered) {
  const std::string_view pieces[] = {"Sop", "", " QaH"};
  std::istringstream in;
  std::ostringstream out;
  Console console(in, out);
  console.write_pieces(pieces, 3);
  EXPECT_EQ(out.str(), "Sop QaH");

  int ends[2];
  ASSERT_EQ(pipe(ends), 0);
  Console to_read_end(in, out);
  to_read_end.write_straight_to(ends[0]);
  to_read_end.write_pieces(pieces, 3);
  EXPECT_TRUE(to_read_end.output_failed());
  EXPECT_EQ(to_read_end.output_error(), EBADF);
  close(ends[0]);
  close(ends[1]);
}

using testing::ScriptedKeyboard;

// At a terminal the line editor shows the prompt itself, so it must get the
// text after the last line feed, and nothing of it may be written twice.
TEST(TerminalConsole, TheTextAfterTheLastLineFeedIsTheEditedLinesPrompt) {
  std::istringstream in("unread");
  std::ostringstream out;
  Console console(in, out);
  ScriptedKeyboard keyboard({"Sop", std::string("x\0y", 3), "last"}, {'k'});
  console.attach_keyboard(&keyboard);

  console.write("\n Title\n Type in");
  console.write(" word: ");
  std::string line;
  ASSERT_TRUE(console.read_line(line, LineHistory::Translation));
  EXPECT_EQ(line, "Sop");
  EXPECT_EQ(out.str(), "\n Title\n");

  console.write("no line feed: ");
  ASSERT_TRUE(console.read_line(line));
  EXPECT_EQ(line, "x");  // the text ends at its NUL byte, as from a stream
  ASSERT_TRUE(console.read_line(line));
  EXPECT_EQ(keyboard.prompts, (std::vector<std::string>{" Type in word: ", "no line feed: ", ""}));
  EXPECT_EQ(keyboard.histories,
            (std::vector<LineHistory>{LineHistory::Translation, LineHistory::None, LineHistory::None}));

  // A key's prompt is written out, as are held text before a control
  // sequence and a held text too long to be a prompt.
  console.write(" Press a key");
  EXPECT_EQ(console.read_key(), 'k');
  console.write("held");
  console.write_control("\x1b[0m");
  console.write(std::string(5000, 'w'));
  console.flush();
  EXPECT_EQ(out.str(), "\n Title\n Press a keyheld\x1b[0m" + std::string(5000, 'w'));
  EXPECT_FALSE(console.read_line(line));
  EXPECT_EQ(console.read_key(), -1);
}

// Held text is shown as all other output: its control bytes visibly, a
// UTF-8 sequence cut between writes whole.
TEST(TerminalConsole, ThePromptShowsControlBytesVisibly) {
  std::istringstream in;
  std::ostringstream out;
  Console console(in, out);
  ScriptedKeyboard keyboard({"x"}, {});
  console.show_controls_visibly();
  console.attach_keyboard(&keyboard);
  console.write("\x1b]0;title\x07\n [a\x1b[2Jb.txt\xC3");
  console.write("\xA9]: ");
  std::string line;
  ASSERT_TRUE(console.read_line(line));
  EXPECT_EQ(out.str(), "^[]0;title^G\n");
  EXPECT_EQ(keyboard.prompts, std::vector<std::string>{" [a^[[2Jb.txt\xC3\xA9]: "});
}

TEST(StreamConsole, NoKeyAndNoScreen) {
  std::istringstream in("line\n");
  std::ostringstream out;
  Console console(in, out);
  EXPECT_FALSE(console.at_terminal());
  EXPECT_EQ(console.read_key(), -1);
  EXPECT_EQ(console.screen_rows(), 0);
  std::string line;
  ASSERT_TRUE(console.read_line(line, LineHistory::Menu));
  EXPECT_EQ(line, "line");
}

}  // namespace
}  // namespace dralvex
