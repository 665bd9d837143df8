#include "io/console_io.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "support/scripted_keyboard.h"

namespace dralvex {
namespace {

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
