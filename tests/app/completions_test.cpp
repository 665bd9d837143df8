// Tab at the prompts: what it inserts or lists for a line typed so far.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/completions.h"
#include "app/text_viewer.h"
#include "app/translation.h"
#include "io/completion.h"
#include "support/memory_file_system.h"
#include "support/scripted_keyboard.h"
#include "support/test_support.h"

namespace dralvex {
namespace {

using testing::ScriptedKeyboard;
using testing::TestProgram;

struct TabCase {
  const char* before;
  std::string insert;
  std::vector<std::string> listed;
};

void expect_tabs(Completion& completion, const std::vector<TabCase>& cases) {
  for (const TabCase& c : cases) {
    SCOPED_TRACE(c.before);
    const TabAction action = press_tab(completion, c.before);
    EXPECT_EQ(action.insert, c.insert);
    EXPECT_EQ(action.listed, c.listed);
  }
}

TEST(LexiconWordCompletion, CompletesTheWordBeforeTheCursorFromTheLexicon) {
  MemoryFileSystem fs;
  TestProgram test(fs);
  Lexicon& lexicon = test.program.lexicon;
  for (const char* word : {"Qapla'", "QaplaStep", "tlhIngan", "tlhIngan", "two words", "xé", "xè"})
    lexicon.append(word, "gloss", 1);
  LexiconWordCompletion words(lexicon);
  expect_tabs(words, {
                         {"Qapl", "a", {}},                               // what both share
                         {"Qapla", "", {"Qapla'", "QaplaStep"}},           // nothing shared: listed
                         {"Qapla'", " ", {}},                              // a sole word, then a blank
                         {"jIyaj tlhIn", "gan ", {}},                      // the last word of the line, listed once
                         {"(tlhIn", "gan ", {}},                           // after a dropped byte
                         {"Sop.tlhIn", "gan ", {}},                        // after a full stop
                         {"two", "", {}},                                  // a word with a blank is not offered
                         {"x", "", {"xè", "xé"}},                          // never half a character
                         {"zzz", "", {}},                                  // nothing begins so
                     });
}

TEST(FileNameCompletion, CompletesTheNameInItsFolder) {
  MemoryFileSystem fs;
  for (const char* name : {"./forty.txt", "./four.txt", "notes/inner.txt", "notes/deep/x", "./.hidden", "other"})
    fs.files[name] = "";
  FileNameCompletion names(fs);
  expect_tabs(names, {
                         {"for", "ty.txt", {}},                          // a sole file: nothing after it
                         {"fo", "", {"forty.txt", "four.txt"}},
                         {"no", "tes/", {}},                             // a folder: its names come next
                         {"notes/", "", {"deep/", "inner.txt"}},         // listed without the folder
                         {"notes/i", "nner.txt", {}},
                         {"", "", {"forty.txt", "four.txt", "notes/", "other"}},  // no hidden names
                         {".h", "idden", {}},
                         {"missing/", "", {}},
                     });
}

TEST(Completion, TabAtTheTranslationPromptCompletesTheLexiconsWords) {
  MemoryFileSystem fs;
  TestProgram test(fs);
  ScriptedKeyboard keyboard({"DaHj\tDa\t"}, {});
  test.program.console.attach_keyboard(&keyboard);
  translate_words(test.program, ASK_USER);
  test.program.console.flush();
  // "DaHjaj ", then "DaH", the part of DaH and DaHjaj that both share.
  EXPECT_NE(test.output().find(" N: DaHjaj: "), std::string::npos) << test.output();
  EXPECT_NE(test.output().find(" A: DaH: "), std::string::npos) << test.output();
  EXPECT_EQ(keyboard.listed, (std::vector<std::vector<std::string>>{{}, {}}));
}

TEST(Completion, TabAtAFilePromptCompletesTheFilesName) {
  MemoryFileSystem fs;
  fs.files["view.txt"] = "the text\n";
  TestProgram test(fs);
  ScriptedKeyboard keyboard({"vi\t"}, {'x'});
  test.program.console.attach_keyboard(&keyboard);
  view_text_file(test.program);
  test.program.console.flush();
  EXPECT_NE(test.output().find("the text\n"), std::string::npos) << test.output();
}

}  // namespace
}  // namespace dralvex
