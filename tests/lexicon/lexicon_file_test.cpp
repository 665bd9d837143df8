#include "lexicon/lexicon_file.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fstream>
#include <sstream>
#include <map>
#include <string>
#include <vector>

#include "io/memory_file_system.h"
#include "lexicon/lexicon.h"
#include "support/screen_texts.h"
#include "support/test_support.h"

namespace dralvex {
namespace {

using testing::TemporaryFolder;
using testing::TestProgram;
using Operation = MemoryFileSystem::Operation;

struct Expected {
  std::string word;
  std::string gloss;
  int category;
};

std::vector<Expected> user_entries(const Lexicon& lexicon) {
  std::vector<Expected> entries;
  for (int i = BUILTIN_WORD_COUNT; i < lexicon.size(); ++i)
    entries.push_back({std::string(lexicon[i].word), std::string(lexicon[i].gloss), lexicon[i].category});
  return entries;
}

void expect_entries(const Lexicon& lexicon, const std::vector<Expected>& expected) {
  const std::vector<Expected> actual = user_entries(lexicon);
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(actual[i].word, expected[i].word) << "file entry " << i;
    EXPECT_EQ(actual[i].gloss, expected[i].gloss) << "file entry " << i;
    EXPECT_EQ(actual[i].category, expected[i].category) << "file entry " << i;
  }
}

std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream all;
  all << in.rdbuf();
  return all.str();
}

const std::string LONG_GLOSS(4980, 'g');

// Lines in every shape the reader meets: entry lines in and out of the
// writer's layout, and lines that are no entry line at all.
const std::string MIXED_FILE =
    "\"Qapla'\", \" success\", 1\n"
    "\"\", \"nothing\", 2\n"
    "\"zero\", \"category zero\", 0\n"
    "\"nine\", \"category nine\", 9\n"
    "\"neg\", \"category minus three\", -3\n"
    "junk \"outer\" in between \"inner gloss\", 4 and after\n"
    "\"crlf\", \"ends in CR LF\", 6\r\n"
    "\n"
    "no quotes at all, 3\n"
    "\"three\", \"quotes, 1\n"
    "\"nocomma\", \"gloss\" 1\n"
    "\"noint\", \"gloss\", x\n"
    "\"nothing\", \"behind the comma\",\n"
    "\"tab\", \"white space\", \t 7\n"
    "\"tight\", \"no blank\",7\n"
    "\"sign\", \"plus\", +8\n"
    "\"max\", \"largest int32\", 2147483647\n"
    "\"over\", \"one past int32\", 2147483648\n"
    "\"under\", \"one below int32\", -2147483649\n"
    "\"huge\", \"past int64\", 99999999999999999999\n"
    "\"min\", \"smallest int32\", -2147483648\n"
    "\"long\", \"" + LONG_GLOSS + "\", 2\n"
    "\"wej\", \"twice\", 5\n"
    "\"wej\", \"twice\", 5\n"
    "\"last\", \"no line end\", 3";

const std::vector<Expected> MIXED_ENTRIES = {
    {"Qapla'", " success", 1},
    {"", "nothing", 2},
    {"zero", "category zero", 0},
    {"nine", "category nine", 9},
    {"neg", "category minus three", -3},
    {"outer", "inner gloss", 4},
    {"crlf", "ends in CR LF", 6},
    {"tab", "white space", 7},
    {"tight", "no blank", 7},
    {"sign", "plus", 8},
    {"max", "largest int32", 2147483647},
    {"min", "smallest int32", -2147483647 - 1},
    {"long", LONG_GLOSS, 2},
    {"wej", "twice", 5},
    {"wej", "twice", 5},
    {"last", "no line end", 3},
};

// The same entries in the writer's layout.
const std::string MIXED_SAVED =
    "\"Qapla'\", \" success\", 1\n"
    "\"\", \"nothing\", 2\n"
    "\"zero\", \"category zero\", 0\n"
    "\"nine\", \"category nine\", 9\n"
    "\"neg\", \"category minus three\", -3\n"
    "\"outer\", \"inner gloss\", 4\n"
    "\"crlf\", \"ends in CR LF\", 6\n"
    "\"tab\", \"white space\", 7\n"
    "\"tight\", \"no blank\", 7\n"
    "\"sign\", \"plus\", 8\n"
    "\"max\", \"largest int32\", 2147483647\n"
    "\"min\", \"smallest int32\", -2147483648\n"
    "\"long\", \"" + LONG_GLOSS + "\", 2\n"
    "\"wej\", \"twice\", 5\n"
    "\"wej\", \"twice\", 5\n"
    "\"last\", \"no line end\", 3\n";

TEST(LexiconFile, LoadsEntryLinesAndSkipsTheRest) {
  MemoryFileSystem fs;
  fs.files["./zev.lex"] = MIXED_FILE;
  TestProgram t(fs);
  init_lexicon(t.program.lexicon, t.program.fs, t.program.console);
  EXPECT_EQ(t.output(), "Vocabulary initialized at 104 entries\n");
  expect_entries(t.program.lexicon, MIXED_ENTRIES);
  EXPECT_EQ(t.program.lexicon[87].gloss, "three");
}

TEST(LexiconFile, SavedFileLoadsBackToTheSameEntries) {
  MemoryFileSystem fs;
  fs.files["./zev.lex"] = MIXED_FILE;
  TestProgram t(fs);
  init_lexicon(t.program.lexicon, t.program.fs, t.program.console);
  EXPECT_TRUE(save_lexicon(t.program.lexicon, t.program.fs, "zev.lex"));
  EXPECT_EQ(t.output(), "Vocabulary initialized at 104 entries\n");  // saving is silent
  EXPECT_EQ(fs.files["./zev.lex"], MIXED_SAVED);

  TestProgram reloaded(fs);
  init_lexicon(reloaded.program.lexicon, reloaded.program.fs, reloaded.program.console);
  expect_entries(reloaded.program.lexicon, MIXED_ENTRIES);
  EXPECT_TRUE(save_lexicon(reloaded.program.lexicon, reloaded.program.fs, "zev.lex"));
  EXPECT_EQ(fs.files["./zev.lex"], MIXED_SAVED);
}

TEST(LexiconFile, SavingOnlyTheBuiltInWordsLeavesAnEmptyFile) {
  for (const bool existed : {false, true}) {
    MemoryFileSystem fs;
    if (existed) fs.files["./zev.lex"] = "\"old\", \"entry\", 1\n";
    Lexicon lexicon;
    EXPECT_TRUE(save_lexicon(lexicon, fs, "zev.lex")) << "existed " << existed;
    EXPECT_EQ(fs.files, (std::map<std::string, std::string>{{"./zev.lex", ""}})) << "existed " << existed;
  }
}

TEST(LexiconFile, SavingWritesTheSnapshotFileByItsOwnName) {
  MemoryFileSystem fs;
  fs.files["./zev.lex"] = "\"old\", \"entry\", 1\n";
  Lexicon lexicon;
  ASSERT_TRUE(lexicon.append("nuv", " person", 1));
  EXPECT_TRUE(save_lexicon(lexicon, fs, "temp.lex"));
  EXPECT_EQ(fs.replaced, std::vector<std::string>{"./temp.lex"});
  EXPECT_EQ(fs.files["./temp.lex"], "\"nuv\", \" person\", 1\n");
  EXPECT_EQ(fs.files["./zev.lex"], "\"old\", \"entry\", 1\n");
}

const std::string OLD_FILE = "\"old\", \"entry\", 1\n\"kept\", \"whole\", 2\n";

void fill_with_words(Lexicon& lexicon, int count) {
  for (int i = 0; i < count; ++i) lexicon.append("word" + std::to_string(i), " a gloss of some length", 1);
}

// A save that fails reports why and leaves the old file as it was.
TEST(LexiconFile, AFailedSaveLeavesTheOldFileWhole) {
  const struct {
    const char* name;
    void (*arrange)(MemoryFileSystem& fs);
    int error;
  } cases[] = {
      {"a full disk", [](MemoryFileSystem& fs) { fs.limit_writes(200); }, ENOSPC},
      {"a file that may not be replaced", [](MemoryFileSystem& fs) { fs.fail(Operation::Replace, "./zev.lex", EACCES); },
       EACCES},
  };
  for (const auto& c : cases) {
    MemoryFileSystem fs;
    fs.files["./zev.lex"] = OLD_FILE;
    c.arrange(fs);
    Lexicon lexicon;
    fill_with_words(lexicon, 100);
    EXPECT_EQ(save_lexicon(lexicon, fs, "zev.lex").error, c.error) << c.name;
    EXPECT_EQ(fs.files, (std::map<std::string, std::string>{{"./zev.lex", OLD_FILE}})) << c.name;
    EXPECT_TRUE(fs.replaced.empty()) << c.name;
  }
}

// Menu choice 7 on a disk that refuses the save: nothing is printed, the
// menu goes on, and the words added in the run are still known.
TEST(LexiconFile, TheRunGoesOnAfterAFailedSave) {
  using namespace testing;
  MemoryFileSystem fs;
  fs.files["./zev.lex"] = OLD_FILE;
  fs.fail(Operation::Replace, "./zev.lex", EACCES);
  const std::string output = run_session(fs, {}, "6\n1 puq child\n7\n1\npuq\n\n\n");
  const std::size_t from = output.find(ADD_WORD);
  ASSERT_NE(from, std::string::npos) << output;
  EXPECT_EQ(output.substr(from), ADD_WORD + "added!\n" + MENU + MENU + TRANSLATE + "\n N: puq:   child\n" + TRANSLATE +
                                     MENU + FAREWELL);
  EXPECT_EQ(fs.files["./zev.lex"], OLD_FILE);
  EXPECT_EQ(fs.replaced, std::vector<std::string>{"./temp.lex"});
}

std::string padding_lines(int count) {
  std::string lines;
  for (int i = 0; i < count; ++i) lines += "\"pad" + std::to_string(i) + "\", \"\", 1\n";
  return lines;
}

TEST(LexiconFile, FileThatFillsTheLexicon) {
  const std::string notice = " The dictionary is full: the rest of zev.lex was not loaded.\n";
  const struct {
    const char* name;
    std::string file;
    std::string output;
  } cases[] = {
      {"exactly full", padding_lines(5000), "Vocabulary initialized at 5088 entries\n"},
      {"one line more", padding_lines(5000) + "\"extra\", \"left out\", 1\n",
       "Vocabulary initialized at 5088 entries\n" + notice},
      {"many lines more", padding_lines(6000), "Vocabulary initialized at 5088 entries\n" + notice},
  };
  for (const auto& c : cases) {
    MemoryFileSystem fs;
    fs.files["./zev.lex"] = c.file;
    TestProgram t(fs);
    init_lexicon(t.program.lexicon, t.program.fs, t.program.console);
    EXPECT_EQ(t.output(), c.output) << c.name;
    ASSERT_EQ(t.program.lexicon.size(), LEXICON_CAPACITY) << c.name;
    EXPECT_EQ(t.program.lexicon[88].word, "pad0") << c.name;
    EXPECT_EQ(t.program.lexicon[5087].word, "pad4999") << c.name;
  }
}

// The real lexicon padded to fill the lexicon exactly; one line more brings
// the notice right after the count line, before anything else is printed.
TEST(LexiconFile, FullRealLexiconWithOneLineMore) {
  TemporaryFolder folder;
  const std::string full = read_file(testing::full_lexicon_file());
  ASSERT_FALSE(full.empty());
  folder.write("zev.lex", full + "\"extra\", \"left out\", 1\n");
  const std::string output = testing::run_session({"-x"});
  EXPECT_EQ(output.substr(0, output.find("\n\t\t\t\tDralvex")),
            "Vocabulary initialized at 5088 entries\n"
            " The dictionary is full: the rest of zev.lex was not loaded.\n");
}

}  // namespace
}  // namespace dralvex
