// The dialogs as a person at a terminal meets them, on a scripted keyboard.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/text_viewer.h"
#include "support/memory_file_system.h"
#include "app/add_word.h"
#include "support/scripted_keyboard.h"
#include "support/test_support.h"

namespace dralvex {
namespace {

using testing::ScriptedKeyboard;
using testing::TestProgram;

constexpr const char* PAUSE = " Press any key to continue...";
constexpr const char* ERASE = "\r\x1b[K";

std::string numbered_lines(int count) {
  std::string text;
  for (int i = 1; i <= count; ++i) text += std::to_string(i) + "\n";
  return text;
}

TEST(TerminalPager, EachScreenFitsTheRowsReadAtItsStartAndQOrEscEndsTheFile) {
  const std::string long_line(100, 'a');
  const struct {
    const char* name;
    std::string file;
    std::vector<int> rows;
    std::deque<int> keys;
    std::string shown;
  } cases[] = {
      {"a resize between screens, then q", numbered_lines(9), {4, 3}, {' ', 'q'},
       std::string("1\n2\n3\n") + PAUSE + ERASE + "4\n5\n" + PAUSE + ERASE},
      {"Esc", numbered_lines(9), {4}, {KEY_ESCAPE}, std::string("1\n2\n3\n") + PAUSE + ERASE},
      {"Q", numbered_lines(9), {4}, {'Q'}, std::string("1\n2\n3\n") + PAUSE + ERASE},
      {"an arrow is any key, and the last pause is the usual one", numbered_lines(4), {4}, {KEY_SEQUENCE, 'x'},
       std::string("1\n2\n3\n") + PAUSE + ERASE + "4\n\n" + PAUSE},
      {"a pause inside a long line starts on a row of its own", long_line + "\n", {2}, {'x', 'x'},
       std::string(79, 'a') + "\n" + PAUSE + ERASE + std::string(21, 'a') + "\n\n" + PAUSE},
      {"no screen size: 24 lines", numbered_lines(25), {0}, {'x', 'x'},
       numbered_lines(24) + PAUSE + ERASE + "25\n\n" + PAUSE},
      {"the end of input ends the file", numbered_lines(9), {4}, {}, std::string("1\n2\n3\n") + PAUSE + ERASE},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    MemoryFileSystem fs;
    fs.files["view.txt"] = c.file;
    TestProgram test(fs);
    ScriptedKeyboard keyboard({"view.txt"}, c.keys, c.rows);
    test.program.console.attach_keyboard(&keyboard);
    view_text_file(test.program);
    test.program.console.flush();
    EXPECT_EQ(test.output(), "\n" + c.shown);  // the line feed before the file name's prompt
    EXPECT_EQ(keyboard.histories, std::vector<LineHistory>{LineHistory::FileName});
  }
}

TEST(TerminalAddWord, EachAnswerOnALineOfItsOwnAndNoEmptyWordOrDefinition) {
  const struct {
    std::deque<std::string> lines;
    std::string said;
    int prompts;
    const char* added;
  } cases[] = {
      {{" 3 more", "  jIH  extra", "  I, me"}, "added!\n", 3, "jIH|  I, me|3"},
      {{"0"}, "never mind!\n", 1, nullptr},
      {{"9"}, "never mind!\n", 1, nullptr},
      {{"x"}, "never mind!\n", 1, nullptr},
      {{}, "never mind!\n", 1, nullptr},
      {{"1", " \t"}, "\n A word cannot be empty: nothing added.\n", 2, nullptr},
      {{"1", "puq", ""}, "\n A definition cannot be empty: nothing added.\n", 3, nullptr},
      {{"1", "puq", " \t "}, "\n A definition cannot be empty: nothing added.\n", 3, nullptr},
      {{"1", "puq"}, "", 3, nullptr},
      {{"1", "pu\"q", "child"}, "\n A word or definition cannot hold a double quote: nothing added.\n", 3, nullptr},
  };
  const std::vector<std::string> prompts = {"Category (0-8): ", "Word: ", "Definition: "};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lines.empty() ? "(end of input)" : c.lines.front());
    MemoryFileSystem fs;
    TestProgram test(fs);
    ScriptedKeyboard keyboard(c.lines, {});
    Program& p = test.program;
    p.console.attach_keyboard(&keyboard);
    const int size = p.lexicon.size();
    add_word_dialog(p.lexicon, p.lexicon_file, fs, p.console);
    p.console.flush();
    const std::string output = test.output();
    const std::string menu_end = " 0 never mind\n\n\n";
    EXPECT_EQ(output.substr(output.find(menu_end) + menu_end.size()), c.said);
    EXPECT_EQ(keyboard.prompts, std::vector<std::string>(prompts.begin(), prompts.begin() + c.prompts));
    if (c.added == nullptr) {
      EXPECT_EQ(p.lexicon.size(), size);
      continue;
    }
    ASSERT_EQ(p.lexicon.size(), size + 1);
    const LexiconEntry& entry = p.lexicon[size];
    EXPECT_EQ(std::string(entry.word) + "|" + std::string(entry.gloss) + "|" + std::to_string(entry.category),
              c.added);
  }
}

}  // namespace
}  // namespace dralvex
