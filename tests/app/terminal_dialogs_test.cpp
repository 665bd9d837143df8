// The dialogs as a person at a terminal meets them, on a scripted keyboard.
#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

#include "app/add_word.h"
#include "app/program.h"
#include "app/text_viewer.h"
#include "support/memory_file_system.h"
#include "support/scripted_keyboard.h"
#include "support/test_support.h"

namespace dralvex {
namespace {

using testing::ScriptedKeyboard;
using testing::TestProgram;

constexpr const char* PAUSE = " Press any key to continue...";
// The carriage return goes to the first column and ESC [ K clears to the end of the row, so the
// next screen's text takes the place of the pause.
constexpr const char* ERASE = "\r\x1b[K";

std::string numbered_lines(int count) {
  std::string text;
  for (int i = 1; i <= count; ++i) text += std::to_string(i) + "\n";
  return text;
}

// The pause takes a row itself, so heights of 4 and 3 show three lines and then two. Rows are
// counted in screen columns, not bytes: at 10 columns 25 letters take three rows, and at 5 columns
// a row holds two of the two-column characters, so two rows end after the fourth.
TEST(TerminalPager, EachScreenFitsTheRowsReadAtItsStartAndQOrEscEndsTheFile) {
  const std::string long_line(100, 'a');
  // No ERASE follows this last pause, unlike those between screens, and it waits for a key of its
  // own: a file shown to its end in two screens therefore needs two keys.
  const std::string last = std::string("\n") + PAUSE;  // the pause at the end of the file
  const struct {
    const char* name;
    std::string file;
    std::vector<int> rows;
    std::deque<int> keys;
    std::string shown;
    int columns = 80;
  } cases[] = {
      {"a resize between screens, then q", numbered_lines(9), {4, 3}, {' ', 'q'},
       std::string("1\n2\n3\n") + PAUSE + ERASE + "4\n5\n" + PAUSE + ERASE},
      {"Esc", numbered_lines(9), {4}, {KEY_ESCAPE}, std::string("1\n2\n3\n") + PAUSE + ERASE},
      {"Q", numbered_lines(9), {4}, {'Q'}, std::string("1\n2\n3\n") + PAUSE + ERASE},
      {"an arrow is any key, and the last pause is the usual one", numbered_lines(4), {4}, {KEY_SEQUENCE, 'x'},
       std::string("1\n2\n3\n") + PAUSE + ERASE + "4\n" + last},
      {"a pause inside a long line starts on a row of its own", long_line + "\n", {2}, {'x', 'x'},
       std::string(80, 'a') + "\n" + PAUSE + ERASE + std::string(20, 'a') + "\n" + last},
      {"no screen size: 24 lines", numbered_lines(25), {0}, {'x', 'x'},
       numbered_lines(24) + PAUSE + ERASE + "25\n" + last},
      {"the end of input ends the file", numbered_lines(9), {4}, {}, std::string("1\n2\n3\n") + PAUSE + ERASE},
      {"a line wider than the screen takes the rows it wraps to", std::string(25, 'a') + "\nnext\n", {4},
       {'x', 'x'}, std::string(25, 'a') + "\n" + PAUSE + ERASE + "next\n" + last, 10},
      {"a wide character that does not fit the row's end starts the next row", "日本語日本語\n", {3}, {'x', 'x'},
       "日本語日\n" + std::string(PAUSE) + ERASE + "本語\n" + last, 5},
      {"a combining mark takes no column", "e\u0301e\u0301e\u0301x\n", {2}, {'x', 'x'},
       "e\u0301e\u0301e\u0301\n" + std::string(PAUSE) + ERASE + "x\n" + last, 3},
      {"a control byte takes the two columns of its ^X", "\x01\x02\x03\n", {2}, {'x', 'x'},
       "\x01\x02\n" + std::string(PAUSE) + ERASE + "\x03\n" + last, 4},
      {"a tab moves to the next multiple of 8 and never wraps", "ab\tcd\tef\n", {2}, {'x', 'x'},
       "ab\tcd\t\n" + std::string(PAUSE) + ERASE + "ef\n" + last, 10},
      // The first chunk of the line ends inside the é at its 79th byte.
      {"a character that a chunk ends inside is never cut by a pause", std::string(78, 'a') + "\u00e9b\n", {2},
       {'x', 'x'}, std::string(78, 'a') + "\u00e9\n" + PAUSE + ERASE + "b\n" + last, 79},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    MemoryFileSystem fs;
    fs.files["view.txt"] = c.file;
    TestProgram test(fs);
    // The one line answers the prompt for the file name and the keys answer the pauses; when the
    // keys run out, the pager meets the end of input.
    ScriptedKeyboard keyboard({"view.txt"}, c.keys, c.rows, c.columns);
    test.program.console.attach_keyboard(&keyboard);
    view_text_file(test.program);
    // The viewer is called directly here, so what the console still holds has to be written out
    // before the output is compared.
    test.program.console.flush();
    EXPECT_EQ(test.output(), "\n" + c.shown);  // the line feed before the file name's prompt
    EXPECT_EQ(keyboard.histories, std::vector<LineHistory>{LineHistory::FileName});
  }
}

// The dialog stops at the first unusable category or empty answer, and the number of prompts shows
// where: category 9 after one, a blank word after two. A double quote is told only after all
// three, so the word pu"q still gets the definition prompt.
TEST(TerminalAddWord, EachAnswerOnALineOfItsOwnAndNoEmptyWordOrDefinition) {
  const struct {
    // The category and the word are the first item of their lines, while the definition is the
    // whole line with its leading blanks: the first case drops "more" and "extra" but adds "  I,
    // me".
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
    // Taken before the dialog runs: an added entry goes at the end, so the old size is also its
    // index.
    const int size = p.lexicon.size();
    add_word_dialog(p.lexicon, p.lexicon_file, fs, p.console);
    p.console.flush();
    const std::string output = test.output();
    const std::string menu_end = " 0 never mind\n\n\n";
    // The prompts are recorded by the keyboard and do not show in the output, so only the closing
    // message may follow the category list.
    EXPECT_EQ(output.substr(output.find(menu_end) + menu_end.size()), c.said);
    EXPECT_EQ(keyboard.prompts, std::vector<std::string>(prompts.begin(), prompts.begin() + c.prompts));
    if (c.added == nullptr) {
      EXPECT_EQ(p.lexicon.size(), size);
      continue;
    }
    // This has to be an ASSERT, since the next line would read past the last entry if nothing had
    // been added.
    ASSERT_EQ(p.lexicon.size(), size + 1);
    const LexiconEntry& entry = p.lexicon[size];
    EXPECT_EQ(std::string(entry.word) + "|" + std::string(entry.gloss) + "|" + std::to_string(entry.category),
              c.added);
  }
}

// Joins pieces of a script in order: add_puq followed by an empty line and y gives 6, 1, puq,
// child, the empty line and y.
std::deque<std::string> lines_of(std::initializer_list<std::vector<std::string>> parts) {
  std::deque<std::string> lines;
  for (const auto& part : parts) lines.insert(lines.end(), part.begin(), part.end());
  return lines;
}

// An empty line ends the menu and brings the question if words are unsaved. An answer that is
// neither y nor n repeats it: an empty line and "maybe" are passed over before " Y" counts, which
// makes three questions. After a failed save the menu comes back, so that script needs a second
// empty line, and the question returns with it.
TEST(TerminalMenu, WordsAddedAndNotSavedAreOfferedForSavingWhenTheMenuEnds) {
  const std::vector<std::string> add_puq = {"6", "1", "puq", "child"};
  const std::vector<std::string> add_qong = {"6", "2", "Qong", "sleep"};
  const std::string one = " 1 word was added and not saved. Save it to zev.lex? (y/n) ";
  const std::string two = " 2 words were added and not saved. Save them to zev.lex? (y/n) ";
  const char* saved_two = "\n Saved 2 entries to zev.lex.";  // the file's entry and the word added
  const struct {
    const char* name;
    std::deque<std::string> lines;
    std::vector<std::string> questions;
    bool saved;
    const char* said;  // shown before the farewell; null for nothing
    bool fails = false;
  } cases[] = {
      {"y saves", lines_of({add_puq, {"", "y"}}), {one}, true, saved_two},
      {"Y after an answer that is neither", lines_of({add_puq, {"", "", "maybe", " Y"}}), {one, one, one}, true,
       saved_two},
      {"n leaves them", lines_of({add_puq, {"", "no"}}), {one}, false, nullptr},
      {"the end of input leaves them", lines_of({add_puq, {""}}), {one}, false, nullptr},
      {"two words", lines_of({add_puq, add_qong, {"", "y"}}), {two}, true, "\n Saved 3 entries to zev.lex."},
      {"saved with choice 7: nothing to ask", lines_of({add_puq, {"7", ""}}), {}, true, saved_two},
      {"nothing added: nothing to ask", {""}, {}, false, nullptr},
      {"a failed save returns to the menu and asks again", lines_of({add_puq, {"", "y", "", "n"}}), {one, one}, false,
       "\n Cannot save zev.lex: No space left on device", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    MemoryFileSystem fs;
    fs.files["./zev.lex"] = "\"Qo'noS\", \"Kronos\", 1\n";
    // zev.lex exists already, so a save has to replace it; when that fails the old text stays, and
    // the search for puq below must find nothing.
    if (c.fails) fs.fail(MemoryFileSystem::Operation::Replace, "./zev.lex", ENOSPC);
    TestProgram test(fs);
    ScriptedKeyboard keyboard(c.lines, {});
    test.program.console.attach_keyboard(&keyboard);
    // A save that failed, with none made since, gives the trouble status.
    EXPECT_EQ(run_program(test.program, {}), c.fails ? EXIT_TROUBLE : EXIT_OK);
    std::vector<std::string> questions;
    // The prompts of the add-word dialog are recorded here too, so the yes-or-no questions have to
    // be picked out.
    for (const std::string& prompt : keyboard.prompts)
      if (prompt.find("(y/n)") != std::string::npos) questions.push_back(prompt);
    EXPECT_EQ(questions, c.questions);
    EXPECT_EQ(fs.files["./zev.lex"].find("\"puq\", \"child\", 1") != std::string::npos, c.saved);
    const std::string output = test.output();
    const std::string farewell = "\n Qapla'!\n";
    ASSERT_GE(output.size(), farewell.size());
    EXPECT_EQ(output.substr(output.size() - farewell.size()), farewell);
    if (c.said != nullptr) {
      EXPECT_NE(output.find(c.said), std::string::npos) << output;
    }
    EXPECT_EQ(output.find("\n Saved ") != std::string::npos, c.saved);
  }
}

TEST(TerminalMenu, APipeIsNeitherAskedNorToldOfASave) {
  MemoryFileSystem fs;
  fs.files["./zev.lex"] = "";
  // Qong is added after the save and the session ends without another, so only puq reaches the
  // file. Here the category, word and definition stand on one line, unlike at the terminal.
  const std::string output = testing::run_session(fs, {}, "6\n1 puq child\n7\n6\n2 Qong sleep\n\n");
  EXPECT_EQ(output.find("(y/n)"), std::string::npos);
  EXPECT_EQ(output.find("Saved"), std::string::npos);
  EXPECT_EQ(fs.files["./zev.lex"], "\"puq\", \" child\", 1\n");  // the gloss as typed after the word
}

}  // namespace
}  // namespace dralvex
