/*
 * Checks how dictionary files are loaded, saved and protected against being overwritten, mostly on
 * an in-memory file system whose operations can be made to fail. A typical test puts bytes under a
 * path, starts the program on them, perhaps appends words, then saves and compares messages,
 * entries and file bytes. The lexicon keeps its built-in words first, so the file's entries begin
 * at index BUILTIN_WORD_COUNT. A LexiconFile carries state from load to save: what it read decides
 * which bytes are written back and whether the file may be replaced, so a load has to come before
 * a save. The last tests use real files in a temporary folder.
 */
#include "lexicon/lexicon_file.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/lexicon_saving.h"
#include "app/start_up.h"
#include "lexicon/lexicon.h"
#include "support/memory_file_system.h"
#include "support/screen_texts.h"
#include "support/test_support.h"

namespace dralvex {
namespace {

using namespace std::string_literals;
using testing::TemporaryFolder;
using testing::TestProgram;
using Operation = MemoryFileSystem::Operation;

struct Expected {
  std::string word;
  std::string gloss;
  int category;
};

// Skips the built-in words, which come first in the lexicon, and returns the rest in lexicon
// order. The strings are copies, so the result does not depend on the lexicon's own storage.
std::vector<Expected> user_entries(const Lexicon& lexicon) {
  std::vector<Expected> entries;
  for (int i = BUILTIN_WORD_COUNT; i < lexicon.size(); ++i)
    entries.push_back({std::string(lexicon[i].word), std::string(lexicon[i].gloss), lexicon[i].category});
  return entries;
}

// Compares by position, so order and duplicates count: the two equal "wej" lines of MIXED_FILE
// must give two entries.
void expect_entries(const Lexicon& lexicon, const std::vector<Expected>& expected) {
  const std::vector<Expected> actual = user_entries(lexicon);
  // The sizes must agree before the loop indexes both vectors. A failing ASSERT leaves only this
  // helper; the calling test goes on.
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(actual[i].word, expected[i].word) << "file entry " << i;
    EXPECT_EQ(actual[i].gloss, expected[i].gloss) << "file entry " << i;
    EXPECT_EQ(actual[i].category, expected[i].category) << "file entry " << i;
  }
}

// Reads in binary mode, so line ends arrive unchanged. A file that cannot be opened gives an empty
// string and no error, so a caller has to check for that itself.
std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream all;
  all << in.rdbuf();
  return all.str();
}

// Has to stay above MIXED_FILE and MIXED_ENTRIES, whose initializers use it: objects at namespace
// scope are initialized in the order they are defined in a source file.
const std::string LONG_GLOSS(4980, 'g');
// Two entries, both ended by LF. Byte 1 is the "o" of "old"; tests turn it into "O" to get a file
// of the same length with other content.
const std::string OLD_FILE = "\"old\", \"entry\", 1\n\"kept\", \"whole\", 2\n";
const std::string BANNER = testing::screen("BANNER");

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

// The 16 entries that MIXED_FILE must yield, in file order. The numbers just outside int32 give no
// entry at all instead of a clipped one. The smallest int32 is written as a subtraction because
// 2147483648 by itself does not fit an int; the minus sign is applied only afterwards.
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

// The program's start-up on `fs`, with its lexicon file loaded.
struct Started : TestProgram {
  // Loads in the constructor, so a test must put its file into `fs` before creating this object.
  // The start-up messages are then waiting in the output.
  explicit Started(FileSystem& fs, const std::string& input = "") : TestProgram(fs, input) {
    init_lexicon(program.lexicon, program.lexicon_file, program.fs, program.console);
  }
  // Clears the output first, so the result holds the messages of this save alone and "" means that
  // it had nothing to report. Start-up messages are lost here; a test that checks them has to do
  // so before the first save.
  std::string save() {
    out.str("");
    save_lexicon_file(program.lexicon_file, program.lexicon, program.fs, program.console);
    return output();
  }
};

TEST(LexiconFile, LoadsEntryLinesAndKeepsTheRest) {
  MemoryFileSystem fs;
  fs.files["./zev.lex"] = MIXED_FILE;
  Started t(fs);
  // 88 built-in words and 16 entries from the file make 104. The lines that are no entries are
  // neither counted nor reported.
  EXPECT_EQ(t.output(), "Vocabulary initialized at 104 entries\n");
  expect_entries(t.program.lexicon, MIXED_ENTRIES);
  // Index 87 is the last of the 88 built-in words; loading must append behind it and leave it in
  // place.
  EXPECT_EQ(t.program.lexicon[87].gloss, "three");
}

// Nothing added: a save writes back every byte as it was read, the lines
// that are no entries, text around the fields and the CR LF included.
TEST(LexiconFile, SavedFileLoadsBackToTheSameEntriesAndBytes) {
  MemoryFileSystem fs;
  fs.files["./zev.lex"] = MIXED_FILE;
  Started t(fs);
  EXPECT_EQ(t.save(), "") << "a save that works is silent";
  EXPECT_EQ(fs.files["./zev.lex"], MIXED_FILE);
  EXPECT_EQ(t.save(), "") << "the run's own save is no change by someone else";
  EXPECT_EQ(fs.files["./zev.lex"], MIXED_FILE);

  Started reloaded(fs);
  expect_entries(reloaded.program.lexicon, MIXED_ENTRIES);
  EXPECT_EQ(reloaded.save(), "");
  EXPECT_EQ(fs.files["./zev.lex"], MIXED_FILE);
  // Two saves by the first run and one by the second. A save with nothing added still replaces the
  // file, so three replacements are recorded.
  EXPECT_EQ(fs.replaced, std::vector<std::string>(3, "./zev.lex"));
}

// LF, CR LF and a lone CR each end a line; a CR elsewhere ends one too.
TEST(LexiconFile, EveryKindOfLineEndEndsALine) {
  // Lines "w0" to "w999", ended by CR alone. If CR did not end a line, the whole text would be one
  // line and could not give 1000 entries.
  std::string thousand;
  for (int i = 0; i < 1000; ++i) thousand += "\"w" + std::to_string(i) + "\", \"\", 1\r";
  // CR LF counts as one line end, but LF CR as two, with an empty line between. In the last case
  // the CR cuts the entry into a piece with three quotes and a piece with one; neither is an
  // entry, so the count is 0. Whatever the split, the save must return the same bytes.
  const struct {
    const char* name;
    std::string file;
    int entries;
  } cases[] = {
      {"LF", "\"a\", \"x\", 1\n# note\n\"b\", \"y\", 2\n", 2},
      {"CR LF", "\"a\", \"x\", 1\r\n# note\r\n\"b\", \"y\", 2\r\n", 2},
      {"CR", "\"a\", \"x\", 1\r# note\r\"b\", \"y\", 2\r", 2},
      {"CR-only, a thousand lines", thousand, 1000},
      {"CR CR LF: an empty line between", "\"a\", \"x\", 1\r\r\n\"b\", \"y\", 2", 2},
      {"LF CR: an empty line between", "\"a\", \"x\", 1\n\r\"b\", \"y\", 2", 2},
      {"a CR inside the gloss", "\"a\", \"x\ry\", 1\n", 0},
  };
  for (const auto& c : cases) {
    MemoryFileSystem fs;
    fs.files["./zev.lex"] = c.file;
    Started t(fs);
    EXPECT_EQ(t.program.lexicon.size(), BUILTIN_WORD_COUNT + c.entries) << c.name;
    EXPECT_EQ(t.save(), "") << c.name;
    EXPECT_EQ(fs.files["./zev.lex"], c.file) << c.name;
  }
}

// An added word follows the file's bytes, ended as the file's last line is.
TEST(LexiconFile, AnAddedWordIsAppendedToTheBytesAsRead) {
  using namespace std::string_literals;
  // The entry line as the writer lays it out, still without a line end, since that differs from
  // case to case.
  const std::string added = "\"nuv\", \" person\", 1";
  // The new line takes the line end last seen in the file, and LF if there is none. Without a
  // final line end, one is supplied first: after "# n" with CR LF and an unended entry, the save
  // adds CR LF, the new line and CR LF again. The NUL case needs the s suffix on its literals; a
  // plain literal would be cut off at the NUL.
  const struct {
    const char* name;
    bool exists;
    std::string file;
    std::string saved;
  } cases[] = {
      {"no file", false, "", added + "\n"},
      {"an empty file", true, "", added + "\n"},
      {"a comment after the category", true, "\"a\", \"x\", 1 # mine\n", "\"a\", \"x\", 1 # mine\n" + added + "\n"},
      {"spaces around the quotes", true, " \"a\" ,  \"x\" , 1\n# end\n", " \"a\" ,  \"x\" , 1\n# end\n" + added + "\n"},
      {"bytes after a NUL", true, "\"a\", \"x\", 1\0rest\n"s, "\"a\", \"x\", 1\0rest\n"s + added + "\n"},
      {"CR LF ends", true, "\"a\", \"x\", 1\r\n", "\"a\", \"x\", 1\r\n" + added + "\r\n"},
      {"CR ends", true, "# n\r\"a\", \"x\", 1\r", "# n\r\"a\", \"x\", 1\r" + added + "\r"},
      {"no final line end", true, "# n\r\n\"a\", \"x\", 1", "# n\r\n\"a\", \"x\", 1\r\n" + added + "\r\n"},
  };
  for (const auto& c : cases) {
    MemoryFileSystem fs;
    // A missing file and an empty one are different states for the loader, although both must end
    // up with the same saved bytes.
    if (c.exists) fs.files["./zev.lex"] = c.file;
    Started t(fs);
    ASSERT_TRUE(t.program.lexicon.append("nuv", " person", 1));
    EXPECT_EQ(t.save(), "") << c.name;
    EXPECT_EQ(fs.files["./zev.lex"], c.saved) << c.name;
    // The first save has already put the word into the file. The second must build the same
    // content again, not append the word a second time.
    EXPECT_EQ(t.save(), "") << c.name << ", saved twice";
    EXPECT_EQ(fs.files["./zev.lex"], c.saved) << c.name << ", saved twice";
    Started reloaded(fs);
    // Loading again proves that the word stands on a line of its own. If the missing line end had
    // not been supplied, it would have run into the old last line.
    EXPECT_EQ(reloaded.program.lexicon[reloaded.program.lexicon.size() - 1].word, "nuv") << c.name;
  }
}

TEST(LexiconFile, SavingOnlyTheBuiltInWordsLeavesAnEmptyFile) {
  for (const bool existed : {false, true}) {
    MemoryFileSystem fs;
    if (existed) fs.files["./zev.lex"] = "";
    Started t(fs);
    EXPECT_EQ(t.save(), "") << "existed " << existed;
    // Compares the whole map on purpose. Looking up fs.files["./zev.lex"] would insert an empty
    // string for a missing name, and the test would pass even if no file had been created. It also
    // shows that no temporary file remains.
    EXPECT_EQ(fs.files, (std::map<std::string, std::string>{{"./zev.lex", ""}})) << "existed " << existed;
  }
}

TEST(LexiconFile, TheSnapshotHoldsWhatASaveWouldWrite) {
  MemoryFileSystem fs;
  fs.files["./zev.lex"] = "\"old\", \"entry\", 1\n# note\n";
  Started t(fs);
  ASSERT_TRUE(t.program.lexicon.append("nuv", " person", 1));
  save_snapshot(t.program.lexicon_file, t.program.lexicon, fs, t.program.console);
  // The snapshot goes to its own file: temp.lex gets the old bytes with the new word behind them,
  // while zev.lex is neither replaced nor changed.
  EXPECT_EQ(fs.replaced, std::vector<std::string>{"./temp.lex"});
  EXPECT_EQ(fs.files["./temp.lex"], "\"old\", \"entry\", 1\n# note\n\"nuv\", \" person\", 1\n");
  EXPECT_EQ(fs.files["./zev.lex"], "\"old\", \"entry\", 1\n# note\n");
  // The count is the one from start-up, 88 built-in words and one from the file, printed before
  // "nuv" was appended. Nothing follows it, so the snapshot itself was silent.
  EXPECT_EQ(t.output(), "Vocabulary initialized at 89 entries\n");
}

// A file that exists but cannot be read whole is reported at start-up and
// never replaced: otherwise a save would put this run's words in its place.
TEST(LexiconFile, AnUnreadableFileIsReportedAndNeverReplaced) {
  // The first four fail while the file is being opened, the last only once its bytes are read.
  // Both must have the same effect, as a partly read file would lose its remainder in a save.
  const struct {
    Operation operation;
    int error;
    const char* reason;
  } cases[] = {
      {Operation::OpenForReading, EACCES, "Permission denied"},
      {Operation::OpenForReading, EISDIR, "Is a directory"},
      {Operation::OpenForReading, EIO, "Input/output error"},
      {Operation::OpenForReading, NOT_REGULAR_FILE, "not a regular file"},
      {Operation::Read, EIO, "Input/output error"},
  };
  for (const auto& c : cases) {
    MemoryFileSystem fs;
    fs.files["./zev.lex"] = OLD_FILE;
    fs.fail(c.operation, "./zev.lex", c.error);
    // Choice 7 asks for a save and the empty line then leaves the menu, which is why the menu
    // appears twice in the expected output.
    const std::string output = testing::run_session(fs, {}, "7\n\n");
    // Everything before the first menu is start-up output. The count stays at the 88 built-in
    // words: neither entry of OLD_FILE is taken over.
    EXPECT_EQ(output.substr(0, output.find(testing::MENU)),
              std::string("Cannot read zev.lex: ") + c.reason + "; it will not be replaced.\n" +
                  "Vocabulary initialized at 88 entries\n" + BANNER)
        << c.reason;
    EXPECT_EQ(output.substr(output.find(testing::MENU)),
              testing::MENU + "\n zev.lex was not read at start-up, so it was not replaced." + testing::MENU +
                  testing::FAREWELL)
        << c.reason;
    EXPECT_EQ(fs.files, (std::map<std::string, std::string>{{"./zev.lex", OLD_FILE}})) << c.reason;
    EXPECT_TRUE(fs.replaced.empty() && fs.removed.empty()) << c.reason;
  }
}


// Entry lines "padN" for N from `from` to `to` - 1, without line ends.
std::vector<std::string> padding_rows(int from, int to) {
  std::vector<std::string> rows;
  for (int i = from; i < to; ++i) rows.push_back("\"pad" + std::to_string(i) + "\", \"\", 1");
  return rows;
}

// 5000 of these lines on top of the 88 built-in words make 5088, exactly the lexicon's capacity;
// 5001 are one too many.
std::string padding_lines(int count) {
  std::string bytes;
  for (const std::string& line : padding_rows(0, count)) bytes += line + "\n";
  return bytes;
}

// The result of append is not looked at, so the caller must choose a count that fits. The 100
// words used here join 90 entries, far below the capacity.
void fill_with_words(Lexicon& lexicon, int count) {
  for (int i = 0; i < count; ++i) lexicon.append("word" + std::to_string(i), " a gloss of some length", 1);
}

// A save that fails says why, leaves the old file whole and removes its
// temporary file; the failure changes nothing, so the next save works.
TEST(LexiconFile, AFailedSaveLeavesTheOldFileWhole) {
  // A trial run without limits, on the same file and with the same words, measures the exact size
  // of the saved file. The cases below derive their limits from it, so that "size - 1" is short by
  // exactly one byte.
  MemoryFileSystem sizing;
  sizing.files["./zev.lex"] = OLD_FILE;
  Started sized(sizing);
  fill_with_words(sized.program.lexicon, 100);
  ASSERT_EQ(sized.save(), "");
  const std::size_t size = sizing.files["./zev.lex"].size();
  constexpr std::size_t ANY = std::numeric_limits<std::size_t>::max();
  // Error 0 sets no failure, so in the first four cases only the write limit makes the save fail.
  // The last column counts the temporary files to be removed: 1 where writing had begun, 0 where
  // the save was refused before a temporary file existed.
  const struct {
    const char* name;
    std::size_t room;
    Operation operation;
    int error;
    const char* reason;
    std::size_t temporaries;
  } cases[] = {
      {"no room at all", 0, Operation::Replace, 0, "No space left on device", 1},
      {"room for one byte", 1, Operation::Replace, 0, "No space left on device", 1},
      {"room for half", size / 2, Operation::Replace, 0, "No space left on device", 1},
      {"room for all but one byte", size - 1, Operation::Replace, 0, "No space left on device", 1},
      {"a folder that may not be written", ANY, Operation::Replace, EACCES, "Permission denied", 0},
      {"the rename refused", ANY, Operation::Rename, EXDEV, "Invalid cross-device link", 1},
      {"the file cannot be looked at", ANY, Operation::Identify, EIO, "Input/output error", 0},
  };
  for (const auto& c : cases) {
    MemoryFileSystem fs;
    fs.files["./zev.lex"] = OLD_FILE;
    Started t(fs);
    fill_with_words(t.program.lexicon, 100);
    // Limits and failures are set only after the start-up and the appends, so that the save alone
    // meets them.
    fs.limit_writes(c.room);
    fs.fail(c.operation, "./zev.lex", c.error);
    EXPECT_EQ(t.save(), std::string("\n Cannot save zev.lex: ") + c.reason) << c.name;
    EXPECT_EQ(fs.files, (std::map<std::string, std::string>{{"./zev.lex", OLD_FILE}})) << c.name;
    EXPECT_TRUE(fs.replaced.empty()) << c.name;
    ASSERT_EQ(fs.removed.size(), c.temporaries) << c.name;
    // rfind with position 0 tests for a prefix: it gives 0 if the name starts with "./zev.lex."
    // and npos otherwise. The removed file is thus the temporary one and not the dictionary
    // itself.
    for (const std::string& removed : fs.removed) EXPECT_EQ(removed.rfind("./zev.lex.", 0), 0u) << c.name;

    // Lifts the limit and, with error 0, the failure. The second save must reach the full measured
    // size, which shows that the failed one neither lost nor doubled any of the 100 words.
    fs.limit_writes(ANY);
    fs.fail(c.operation, "./zev.lex", 0);
    EXPECT_EQ(t.save(), "") << c.name;
    EXPECT_EQ(fs.files["./zev.lex"].size(), size) << c.name;
  }
}

// Menu choice 7 on a disk that refuses the save: the reason is shown, the
// menu goes on, and the words added in the run are still known.
TEST(LexiconFile, TheRunGoesOnAfterAFailedSave) {
  using namespace testing;
  MemoryFileSystem fs;
  fs.files["./zev.lex"] = OLD_FILE;
  fs.fail(Operation::Replace, "./zev.lex", EACCES);
  // The input in order: 6 adds a word, here "puq" with category 1 and gloss "child"; 7 tries to
  // save; 1 opens the translation, which must find "puq"; one empty line leaves the translation
  // and the next one the menu.
  const std::string output = run_session(fs, {}, "6\n1 puq child\n7\n1\npuq\n\n\n");
  const std::size_t from = output.find(ADD_WORD);
  // Must stop the test here if the text is missing, because substr throws when it is given npos as
  // its start.
  ASSERT_NE(from, std::string::npos) << output;
  EXPECT_EQ(output.substr(from), ADD_WORD + "added!\n" + MENU + "\n Cannot save zev.lex: Permission denied" + MENU +
                                     TRANSLATE + "\n N: puq:   child\n" + TRANSLATE + MENU + FAREWELL);
  EXPECT_EQ(fs.files["./zev.lex"], OLD_FILE);
  // The failure is tied to the path of zev.lex, so the snapshot with the added word could still be
  // written.
  EXPECT_EQ(fs.replaced, std::vector<std::string>{"./temp.lex"});
}

// The file as this run last read or wrote it is the only one a save may
// replace; the checks look at the file the name stands for now.
TEST(LexiconFile, AFileChangedSinceItWasReadIsNotReplaced) {
  // The second case keeps the length, so a comparison of sizes would miss it. Removal counts as a
  // change too: the save must not bring the file back. In the last case nothing was there at
  // start-up, and a file that has appeared since must be left alone.
  const struct {
    const char* name;
    bool there_at_start;
    void (*change)(MemoryFileSystem& fs);
  } cases[] = {
      {"appended to", true, [](MemoryFileSystem& fs) { fs.files["./other.lex"] += "\"new\", \"line\", 1\n"; }},
      {"rewritten with as many bytes", true, [](MemoryFileSystem& fs) { fs.files["./other.lex"][1] = 'O'; }},
      {"removed", true, [](MemoryFileSystem& fs) { fs.files.erase("./other.lex"); }},
      {"created after start-up", false, [](MemoryFileSystem& fs) { fs.files["./other.lex"] = "\"new\", \"file\", 1\n"; }},
  };
  // Runs each case twice: first the reference is the file as it was loaded, then the file as this
  // run's own save wrote it.
  for (const bool saved_before : {false, true}) {
    for (const auto& c : cases) {
      const std::string name = std::string(c.name) + (saved_before ? ", after a save of this run" : "");
      MemoryFileSystem fs;
      if (c.there_at_start) fs.files["./other.lex"] = OLD_FILE;
      TestProgram t(fs);
      LexiconFile file("./other.lex", "other.lex");
      init_lexicon(t.program.lexicon, file, fs, t.program.console);
      t.program.lexicon.append("puq", " child", 1);
      if (saved_before) {
        save_lexicon_file(file, t.program.lexicon, fs, t.program.console);
        if (!c.there_at_start) fs.files.erase("./other.lex");  // so that it can be created again
      }
      c.change(fs);
      // Taken after the change, so the comparison below shows that the other writer's content
      // survived. The replacements are counted instead of expected to be zero because an earlier
      // save may have made one already.
      const std::map<std::string, std::string> before = fs.files;
      const std::size_t replacements = fs.replaced.size();
      t.out.str("");
      save_lexicon_file(file, t.program.lexicon, fs, t.program.console);
      EXPECT_EQ(t.output(), "\n other.lex changed on disk since it was read, so it was not replaced.") << name;
      EXPECT_EQ(fs.files, before) << name;
      EXPECT_EQ(fs.replaced.size(), replacements) << name;
      EXPECT_TRUE(fs.removed.empty()) << name;
    }
  }
}

// A read-only source is never written; the file a save creates is never
// one that appeared since, and a failed creation leaves nothing.
TEST(LexiconFile, AReadOnlySourceIsSavedToANewFileOnly) {
  const std::string source = "/usr/share/dralvex/lexicon.lex";
  MemoryFileSystem fs;
  fs.files[source] = OLD_FILE;
  TestProgram t(fs);
  // Loads come from the first path and saves go to the second; the third is the name shown in
  // messages.
  LexiconFile file = LexiconFile::read_only(source, "./zev.lex", "zev.lex");
  // Unlike init_lexicon, this load prints nothing, so the first output check needs no clearing
  // before it.
  file.load(t.program.lexicon, fs);
  t.program.lexicon.append("puq", " child", 1);
  const std::string saved = OLD_FILE + "\"puq\", \" child\", 1\n";

  // Nothing stood at the target when the source was loaded, so a file found there now belongs to
  // someone else and the save must be refused.
  fs.files["./zev.lex"] = "someone's\n";
  save_lexicon_file(file, t.program.lexicon, fs, t.program.console);
  EXPECT_EQ(t.output(), "\n zev.lex changed on disk since it was read, so it was not replaced.");
  EXPECT_EQ(fs.files["./zev.lex"], "someone's\n");

  fs.files.erase("./zev.lex");
  t.out.str("");
  fs.fail(Operation::Rename, "./zev.lex", EIO);
  save_lexicon_file(file, t.program.lexicon, fs, t.program.console);
  EXPECT_EQ(t.output(), "\n Cannot save zev.lex: Input/output error");
  // Uses count, since operator[] would itself create the name whose absence is being checked.
  EXPECT_EQ(fs.files.count("./zev.lex"), 0u);

  fs.fail(Operation::Rename, "./zev.lex", 0);
  t.out.str("");
  // The first save creates the target. From then on it is this run's own file, so the second save
  // may replace it. The content is still built from the source's bytes, followed by both added
  // words once each.
  save_lexicon_file(file, t.program.lexicon, fs, t.program.console);
  t.program.lexicon.append("ngan", " inhabitant", 1);
  save_lexicon_file(file, t.program.lexicon, fs, t.program.console);
  EXPECT_EQ(t.output(), "");
  EXPECT_EQ(fs.files["./zev.lex"], saved + "\"ngan\", \" inhabitant\", 1\n");
  EXPECT_EQ(fs.files[source], OLD_FILE);
}

// Every message names the file by the name it was given.
TEST(LexiconFile, MessagesNameTheFile) {
  // In the second case 88 + 5001 is one more than the 5088 entries that fit, so the notice about
  // the full dictionary appears as well. The output is not cleared between loading and saving,
  // which also pins the order of the messages.
  const struct {
    std::string file;
    Operation operation;
    int error;
    std::string output;
  } cases[] = {
      {OLD_FILE, Operation::OpenForReading, EACCES,
       "Cannot read other.lex: Permission denied; it will not be replaced.\n"
       "Vocabulary initialized at 88 entries\n"
       "\n other.lex was not read at start-up, so it was not replaced."},
      {padding_lines(5001), Operation::Replace, EROFS,
       "Vocabulary initialized at 5088 entries\n"
       " The dictionary is full: the rest of other.lex was not loaded.\n"
       "\n Cannot save other.lex: Read-only file system"},
  };
  for (const auto& c : cases) {
    MemoryFileSystem fs;
    fs.files["./other.lex"] = c.file;
    fs.fail(c.operation, "./other.lex", c.error);
    TestProgram t(fs);
    LexiconFile file("./other.lex", "other.lex");
    init_lexicon(t.program.lexicon, file, fs, t.program.console);
    save_lexicon_file(file, t.program.lexicon, fs, t.program.console);
    EXPECT_EQ(t.output(), c.output);
  }
}

// A file with more lines than fit must not lose them: the overflow is reported, yet a save returns
// the file byte for byte.
TEST(LexiconFile, FileThatFillsTheLexicon) {
  const std::string notice = " The dictionary is full: the rest of zev.lex was not loaded.\n";
  // Lines beyond capacity stay in the file as they are, where they are.
  const struct {
    // 5000 lines fill the lexicon without a notice; the 5001st brings it. The last case puts loose
    // spacing, a CR LF, an empty line and an unended line behind the last entry that fits, and
    // these must survive unread.
    const char* name;
    std::string file;
    std::string output;
  } cases[] = {
      {"exactly full", padding_lines(5000), "Vocabulary initialized at 5088 entries\n"},
      {"one line more", padding_lines(5000) + "\"extra\", \"left out\", 1\n",
       "Vocabulary initialized at 5088 entries\n" + notice},
      {"many lines more", padding_lines(6000), "Vocabulary initialized at 5088 entries\n" + notice},
      {"a note before, lines of every kind after", "# head\n" + padding_lines(5000) + "  \"extra\" , \"x\", 1\r\n\ntail",
       "Vocabulary initialized at 5088 entries\n" + notice},
  };
  for (const auto& c : cases) {
    MemoryFileSystem fs;
    fs.files["./zev.lex"] = c.file;
    Started t(fs);
    EXPECT_EQ(t.output(), c.output) << c.name;
    // Has to hold before index 5087 is used. The first padding line sits at 88, right behind the
    // built-in words, and the last at 88 + 4999 = 5087.
    ASSERT_EQ(t.program.lexicon.size(), LEXICON_CAPACITY) << c.name;
    EXPECT_EQ(t.program.lexicon[88].word, "pad0") << c.name;
    EXPECT_EQ(t.program.lexicon[5087].word, "pad4999") << c.name;
    EXPECT_EQ(t.save(), "") << c.name;
    EXPECT_EQ(fs.files["./zev.lex"], c.file) << c.name;
    // The saved file still has its surplus lines, so a new start must print the same notice again.
    Started reloaded(fs);
    EXPECT_EQ(reloaded.output(), c.output) << c.name << ", loaded again";
    EXPECT_EQ(reloaded.save(), "") << c.name;
    EXPECT_EQ(fs.files["./zev.lex"], c.file) << c.name << ", saved again";
  }
}

// A file is read a block of 64 KiB at a time: wherever a block ends inside
// the lines, a quote, a NUL or a CR LF included, the same entries load and
// a save writes the same bytes.
TEST(LexiconFile, EveryBlockEndInsideTheLinesGivesTheSameEntries) {
  constexpr std::size_t BLOCK = 65536;
  // A NUL inside the word makes the line no entry, while one behind the number just ends it, so
  // "cat" gets 12. The blank after that NUL matters: a digit directly behind \0 would become part
  // of the escape. The leading LF ends the last line of MIXED_FILE, which has no line end of its
  // own.
  const std::string lines = MIXED_FILE + "\n\"nul\0in the word\", \"x\", 1\n\"cat\", \"nul after\", 12\0 3\n"s +
                            "\"cr\", \"alone\", 4\r\"next\", \"line\", 5\r\n";
  std::vector<Expected> expected = MIXED_ENTRIES;
  expected.push_back({"cat", "nul after", 12});
  expected.push_back({"cr", "alone", 4});
  expected.push_back({"next", "line", 5});
  // At 0 the block ends just before the lines, at lines.size() just behind them; both edges are
  // included.
  for (std::size_t at = 0; at <= lines.size(); ++at) {
    // Inside the long gloss, one place in 512 is as good as any.
    if (at > 0 && at < lines.size() && lines[at - 1] == 'g' && lines[at] == 'g' && at % 512 != 0) continue;
    SCOPED_TRACE("a block ends " + std::to_string(at) + " bytes into the lines");
    // The comment line in front takes BLOCK - at bytes with its LF. For at = 10 that is 65525
    // signs and the LF, 65526 bytes, so the first block also holds 10 bytes of the lines. This
    // needs lines to be shorter than one block, or the unsigned subtraction would wrap.
    const std::string file = std::string(BLOCK - at - 1, '#') + "\n" + lines;
    MemoryFileSystem fs;
    fs.files["./zev.lex"] = file;
    Started t(fs);
    expect_entries(t.program.lexicon, expected);
    t.program.lexicon.append("puq", " child", 1);
    ASSERT_EQ(t.save(), "");
    // Compares inside EXPECT_TRUE because EXPECT_EQ would print both strings of more than 64 KiB
    // on a failure. The added line ends in CR LF like the last line before it.
    EXPECT_TRUE(fs.files["./zev.lex"] == file + "\"puq\", \" child\", 1\r\n");
  }
}

// The same file with other bytes of the same length, its modification time
// set back: its identity is unchanged, and only the hash of the bytes tells.
// The save is refused and so is the snapshot, which could only copy the
// other bytes.
TEST(LexiconFile, OtherBytesUnderTheSameIdentityAreNotSaved) {
  TemporaryFolder folder;
  folder.write("zev.lex", OLD_FILE);
  // The word struct is needed, since a function of the same name hides the type.
  struct stat before {};
  ASSERT_EQ(stat("zev.lex", &before), 0);
  PosixFileSystem fs;
  Started t(fs);
  t.program.lexicon.append("puq", " child", 1);
  std::string other = OLD_FILE;
  other[1] = 'O';
  {
    // Opening for reading and writing changes the existing file in place without emptying it. The
    // enclosing block closes the stream before the times are set; a later flush would give the
    // file a new modification time.
    std::fstream in_place("zev.lex", std::ios::in | std::ios::out | std::ios::binary);
    in_place.write(other.data(), static_cast<std::streamsize>(other.size()));
  }
  const struct timespec times[2] = {before.st_atim, before.st_mtim};
  ASSERT_EQ(utimensat(AT_FDCWD, "zev.lex", times, 0), 0);
  FileIdentity now;
  // Confirms the setting of the test: if the modification time had not really been restored, the
  // save could be refused for that reason and the hash would go untested.
  ASSERT_TRUE(fs.identify("zev.lex", now));
  ASSERT_EQ(now.modified_seconds, before.st_mtim.tv_sec);
  ASSERT_EQ(now.modified_nanoseconds, before.st_mtim.tv_nsec);

  EXPECT_EQ(t.save(), "\n zev.lex changed on disk since it was read, so it was not replaced.");
  EXPECT_EQ(folder.read("zev.lex"), other);
  t.out.str("");
  save_snapshot(t.program.lexicon_file, t.program.lexicon, fs, t.program.console);
  EXPECT_EQ(t.output(), "\n Cannot save temp.lex: file changed while it was copied");
  std::vector<std::string> names;  // no temporary file left either
  for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
    names.push_back(entry.path().filename().string());
  EXPECT_EQ(names, std::vector<std::string>{"zev.lex"});
}

// Past the lexicon's room for text, the file's entries are as past its
// room for entries: the lexicon is full, and the file is saved whole.
TEST(LexiconFile, EntriesPastTheRoomForTextFillTheLexicon) {
  const std::string gloss(64 * 1024, 'g');
  std::string file = "\"first\", \"short\", 1\n";
  // Goes on until the file exceeds the text capacity by four glosses, 4 * 65536 = 262144 bytes, so
  // that the text runs out and not the number of entries.
  for (int i = 0; file.size() < LEXICON_TEXT_CAPACITY + 4 * gloss.size(); ++i)
    file += "\"w" + std::to_string(i) + "\", \"" + gloss + "\", 2\n";
  file += "\"last\", \"short\", 1\n";
  MemoryFileSystem fs;
  fs.files["./zev.lex"] = file;
  Started t(fs);
  const int entries = t.program.lexicon.size();
  EXPECT_EQ(t.output(), "Vocabulary initialized at " + std::to_string(entries) +
                            " entries\n The dictionary is full: the rest of zev.lex was not loaded.\n");
  EXPECT_EQ(t.program.lexicon[88].word, "first");
  // The last loaded entry has a long gloss, so the short "last" line was left out although it is
  // small: after the first entry that does not fit, none is taken.
  EXPECT_EQ(t.program.lexicon[entries - 1].gloss, gloss);
  // Asks for one more entry with 65536 + 3 bytes of text, the 3 standing for a word such as "w60".
  // The lower bound on the entries below rules out a lexicon that was full too early.
  EXPECT_FALSE(t.program.lexicon.has_room(1, gloss.size() + 3));
  EXPECT_GT(entries, 88 + 60);
  EXPECT_EQ(t.save(), "");
  EXPECT_TRUE(fs.files["./zev.lex"] == file);
}

// The real lexicon padded to fill the lexicon exactly; one line more brings
// the notice right after the count line, before anything else is printed.
TEST(LexiconFile, FullRealLexiconWithOneLineMore) {
  TemporaryFolder folder;
  const std::string full = read_file(testing::full_lexicon_file());
  // read_file returns an empty string for a file it cannot open, which would turn this into a test
  // of a single line.
  ASSERT_FALSE(full.empty());
  folder.write("zev.lex", full + "\"extra\", \"left out\", 1\n");
  const std::string output = testing::run_session({"-x"});
  // Cuts the output just before the title screen, so anything printed between the notice and that
  // screen would fail the comparison.
  EXPECT_EQ(output.substr(0, output.find("\n\t\t\t\tDralvex")),
            "Vocabulary initialized at 5088 entries\n"
            " The dictionary is full: the rest of zev.lex was not loaded.\n");
}

// The library's loading: the result tells how it went, and nothing is printed.
TEST(LoadLexiconFile, ResultsOfEachKindOfFile) {
  TemporaryFolder folder;
  folder.write("words.lex", "\"tlhob\", \"ask\", 2\nnot an entry\n");
  folder.write("full.lex", padding_lines(5001));
  ASSERT_EQ(mkdir("folder.lex", 0700), 0);
  // A FIFO without a writer: an ordinary blocking open for reading would wait here forever, so the
  // loader has to turn it down without waiting.
  ASSERT_EQ(mkfifo("fifo.lex", 0600), 0);
  // Overflow is no failure: full.lex still counts as Read, with the flag set. A missing file is
  // kept apart from one that is there but cannot be read, and neither adds an entry.
  const struct {
    const char* path;
    LoadResult::State state;
    int error;
    bool overflowed;
    const char* reason;
    int entries;
  } cases[] = {
      {"words.lex", LoadResult::State::Read, 0, false, "", BUILTIN_WORD_COUNT + 1},
      {"full.lex", LoadResult::State::Read, 0, true, "", LEXICON_CAPACITY},
      {"missing.lex", LoadResult::State::Absent, ENOENT, false, "No such file or directory", BUILTIN_WORD_COUNT},
      {"folder.lex", LoadResult::State::Unreadable, EISDIR, false, "Is a directory", BUILTIN_WORD_COUNT},
      {"fifo.lex", LoadResult::State::Unreadable, NOT_REGULAR_FILE, false, "not a regular file", BUILTIN_WORD_COUNT},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    Lexicon lexicon;
    const LoadResult loaded = load_lexicon_file(lexicon, c.path);
    EXPECT_EQ(loaded.state, c.state);
    // The result converts to true for the state Read alone, so a caller that tests only this does
    // not learn of an overflow and has to look at the flag.
    EXPECT_EQ(static_cast<bool>(loaded), c.state == LoadResult::State::Read);
    EXPECT_EQ(loaded.error, c.error);
    EXPECT_EQ(loaded.overflowed, c.overflowed);
    EXPECT_EQ(loaded.reason(), c.reason);
    EXPECT_EQ(lexicon.size(), c.entries);
  }
}

}  // namespace
}  // namespace dralvex
