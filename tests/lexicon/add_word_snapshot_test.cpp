// Menu choice 6 when the snapshot temp.lex cannot be written: the word is
// added all the same, the failure is reported, and the old snapshot stays
// whole.
#include <gtest/gtest.h>

#include <cerrno>
#include <map>
#include <string>

#include "lexicon/lexicon.h"
#include "support/memory_file_system.h"
#include "support/screen_texts.h"
#include "support/test_support.h"

namespace dralvex {
namespace {

using namespace dralvex::testing;
using Operation = MemoryFileSystem::Operation;

TEST(AddWordSnapshot, AFailedSnapshotKeepsTheOldOneAndTheWord) {
  const struct {
    const char* name;
    void (*arrange)(MemoryFileSystem& fs);
    const char* reason;
  } cases[] = {
      // The snapshot holds every entry of zev.lex too: far more than 200 bytes.
      {"a full disk", [](MemoryFileSystem& fs) { fs.limit_writes(200); }, "No space left on device"},
      {"a snapshot that may not be replaced",
       [](MemoryFileSystem& fs) { fs.fail(Operation::Replace, "./temp.lex", EACCES); }, "Permission denied"},
      {"a rename refused", [](MemoryFileSystem& fs) { fs.fail(Operation::Rename, "./temp.lex", EIO); },
       "Input/output error"},
  };
  std::string lexicon_file;
  for (int i = 0; i < 100; ++i) lexicon_file += "\"word" + std::to_string(i) + "\", \" a gloss of some length\", 1\n";
  const std::string old_snapshot = "\"old\", \" snapshot\", 1\n";
  for (const auto& c : cases) {
    MemoryFileSystem fs;
    fs.files = {{"./zev.lex", lexicon_file}, {"./temp.lex", old_snapshot}};
    c.arrange(fs);

    const std::string output = run_session(fs, {}, "6\n1 puq child\n1\npuq\n\n3\nchild\n\n\n");

    const std::size_t from = output.find(ADD_WORD);
    ASSERT_NE(from, std::string::npos) << c.name << "\n" << output;
    EXPECT_EQ(output.substr(from), ADD_WORD + "added!\n\n Cannot save temp.lex: " + c.reason + MENU + TRANSLATE + "\n N: puq:   child\n" + TRANSLATE +
                                       MENU + SEARCH + "\n N: puq:  child" + SEARCH + MENU + FAREWELL)
        << c.name;
    EXPECT_EQ(output.substr(0, output.find('\n') + 1), "Vocabulary initialized at 188 entries\n") << c.name;
    EXPECT_EQ(fs.files, (std::map<std::string, std::string>{{"./zev.lex", lexicon_file}, {"./temp.lex", old_snapshot}}))
        << c.name;
    EXPECT_TRUE(fs.replaced.empty()) << c.name;
    for (const std::string& removed : fs.removed) EXPECT_EQ(removed.rfind("./temp.lex.", 0), 0u) << c.name;
  }
}

// A word whose texts would pass the lexicon's room for text is not added,
// as when the lexicon is full of entries; a shorter one still is.
TEST(AddWordSnapshot, AWordPastTheRoomForTextIsNotAdded) {
  MemoryFileSystem fs;
  fs.files["./zev.lex"] = "\"big\", \"" + std::string(LEXICON_TEXT_CAPACITY - 10, 'g') + "\", 1\n";
  const std::string output = run_session(fs, {}, "6\n1 puq child\n6\n1 puq so\n\n");
  const std::string add = MENU + screen("ADD_MENU") + ADD_WORD;
  EXPECT_NE(output.find(add + "\n The dictionary is full: nothing added.\n" + add + "added!\n"), std::string::npos)
      << output.substr(0, 2000);
  EXPECT_EQ(fs.files["./temp.lex"].substr(fs.files["./zev.lex"].size()), "\"puq\", \" so\", 1\n");
}

}  // namespace
}  // namespace dralvex
