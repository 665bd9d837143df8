/*
 * Runs the whole program from start-up and checks which lexicon and grammar files it uses, what it
 * tells about one that is absent or unreadable, and the status it ends with. The tests in memory
 * put files and faults into a fresh file system, hand it to a TestProgram, set the installed path
 * and only then call run_program, so that start-up meets the prepared state. The test of an
 * unreadable -l file runs on the real file system, because it needs a true folder and device.
 */
#include "app/start_up.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <map>
#include <string>
#include <vector>

#include "app/program.h"
#include "support/memory_file_system.h"
#include "support/screen_texts.h"
#include "support/test_support.h"

namespace dralvex {
namespace {

using testing::screen;
using testing::TemporaryFolder;
using testing::TestProgram;
using Operation = MemoryFileSystem::Operation;

const std::string INSTALLED = "/prefix/bin/../share/dralvex/lexicon.lex";
// With no lexicon file read the count line says 88, so these texts make it 89 and 90: the number
// alone tells which file was loaded.
const std::string ONE_ENTRY = "\"qul\", \"fire\", 1\n";
const std::string TWO_ENTRIES = "\"qul\", \"fire\", 1\n\"Hov\", \"star\", 1\n";

// What start-up printed up to its count line (the menu's screens and a
// mode's results follow it), and standard error.
struct StartUp {
  // Holds the whole output when no count line was printed, as in the filters -a and -j, whose
  // expected head is empty.
  std::string head;
  std::string errors;
  int status;
};

StartUp run_start_up(MemoryFileSystem& fs, const std::vector<std::string>& args) {
  TestProgram t(fs);
  t.program.installed_lexicon = INSTALLED;
  const int status = run_program(t.program, args);
  const std::string output = t.output();
  const std::size_t count_end = output.find(" entries\n");
  // " entries\n" is 9 characters long, so the cut falls just after its line feed.
  return {count_end == std::string::npos ? output : output.substr(0, count_end + 9), t.errors(), status};
}

// An unreadable zev.lex still wins: with the two installed entries at hand the count stays 88, not
// 90, so start-up does not fall back. The notice about an unreadable file goes to standard output
// before the count, the NO_LEXICON notice to standard error. A filter prints no count, which keeps
// its output free for results.
TEST(StartLexicon, ZevLexElseTheInstalledLexiconElseANotice) {
  const std::string count = "Vocabulary initialized at ";
  const struct {
    const char* what;
    std::map<std::string, std::string> files;
    std::string unreadable;  // a file that exists but cannot be read
    std::vector<std::string> args;
    std::string head;
    std::string errors;
  } cases[] = {
      {"neither", {}, "", {"-k", "qul"}, count + "88 entries\n", screen("NO_LEXICON")},
      {"neither, in a filter", {}, "", {"-a"}, "", screen("NO_LEXICON")},
      {"neither, at the menu", {}, "", {}, count + "88 entries\n", screen("NO_LEXICON")},
      {"zev.lex", {{"./zev.lex", ONE_ENTRY}}, "", {"-k", "qul"}, count + "89 entries\n", ""},
      {"the installed one", {{INSTALLED, TWO_ENTRIES}}, "", {"-k", "qul"}, count + "90 entries\n", ""},
      {"the installed one, in a filter", {{INSTALLED, TWO_ENTRIES}}, "", {"-j"}, "", ""},
      {"zev.lex before the installed one",
       {{"./zev.lex", ONE_ENTRY}, {INSTALLED, TWO_ENTRIES}}, "", {}, count + "89 entries\n", ""},
      {"an unreadable zev.lex is still zev.lex",
       {{"./zev.lex", ONE_ENTRY}, {INSTALLED, TWO_ENTRIES}}, "./zev.lex", {"-k", "qul"},
       "Cannot read zev.lex: Permission denied; it will not be replaced.\n" + count + "88 entries\n", ""},
      {"an unreadable installed one is named",
       {{INSTALLED, TWO_ENTRIES}}, INSTALLED, {"-k", "qul"},
       "Cannot read " + INSTALLED + ": Permission denied; it will not be replaced.\n" + count + "88 entries\n", ""},
      {"-l FILE before both",
       {{"./zev.lex", ONE_ENTRY}, {INSTALLED, TWO_ENTRIES}, {"my.lex", ""}}, "", {"-k", "-l", "my.lex", "qul"},
       count + "88 entries\n", ""},
      {"-l FILE instead of the installed one",
       {{INSTALLED, TWO_ENTRIES}, {"my.lex", ONE_ENTRY}}, "", {"-l", "my.lex", "-k", "qul"}, count + "89 entries\n", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    MemoryFileSystem fs;
    fs.files = c.files;
    // The text stays in fs.files and only opening it fails, so start-up meets a file that exists
    // and cannot be read, not a missing one. An empty name sets no fault.
    if (!c.unreadable.empty()) fs.fail(Operation::OpenForReading, c.unreadable, EACCES);
    const StartUp run = run_start_up(fs, c.args);
    EXPECT_EQ(run.head, c.head);
    EXPECT_EQ(run.errors, c.errors);
    EXPECT_EQ(run.status, 0);
  }
}

TEST(StartLexicon, TheInstalledLexiconIsOnlyReadAndSavesCreateZevLex) {
  MemoryFileSystem fs;
  fs.files[INSTALLED] = TWO_ENTRIES;
  TestProgram t(fs, "6\n1 Qel doctor\n7\n6\n1 ngan inhabitant\n7\n\n");
  t.program.installed_lexicon = INSTALLED;
  EXPECT_EQ(run_program(t.program, {}), 0);
  // Choice 7 names zev.lex; the first save creates it, the second replaces it.
  EXPECT_NE(t.output().find(" 7. save the dictionary to zev.lex.\n"), std::string::npos);
  EXPECT_EQ(t.output().find("Cannot save"), std::string::npos);
  EXPECT_EQ(t.output().find("not replaced"), std::string::npos);
  // The new file starts with the entries loaded from the installed lexicon, then has the added
  // words, whose definitions keep the blank typed after the word.
  EXPECT_EQ(fs.files["./zev.lex"], TWO_ENTRIES + "\"Qel\", \" doctor\", 1\n\"ngan\", \" inhabitant\", 1\n");
  EXPECT_EQ(fs.files[INSTALLED], TWO_ENTRIES);
}

// A -l FILE that cannot be read, on the real file system: a folder and a
// device as well as a missing file.
TEST(StartLexicon, ANamedLexiconMustBeReadExceptAtTheMenu) {
  // The relative names below are meant to land in this folder, where folder.exists looks for
  // missing.lex at the end, so it comes first and lives through the whole test.
  TemporaryFolder folder;
  PosixFileSystem disk;
  ASSERT_EQ(mkdir("folder", 0755), 0);
  const struct {
    std::string file;
    std::string reason;
  } files[] = {
      {"missing.lex", "No such file or directory"},
      {"folder", "Is a directory"},
      {"/dev/null", "not a regular file"},
  };
  for (const auto& f : files) {
    for (const std::vector<std::string>& mode : {std::vector<std::string>{"-a"}, {"-j", "-"}, {"-f", "tsv"}, {"-k", "qul"}}) {
      SCOPED_TRACE(f.file + " " + mode[0]);
      std::vector<std::string> args = {"-l", f.file};
      args.insert(args.end(), mode.begin(), mode.end());
      const testing::RunResult run = testing::run_command(disk, args, "qul\n");
      EXPECT_EQ(run.status, 1);
      EXPECT_EQ(run.output, "");
      EXPECT_EQ(run.errors, "dralvex: cannot read " + f.file + ": " + f.reason + "\n");
    }
  }
  // At the menu the run goes on: a missing file is made by choice 7, the
  // others are reported as an unreadable zev.lex is.
  const testing::RunResult missing = testing::run_command(disk, {"-l", "missing.lex"}, "7\n\n");
  EXPECT_EQ(missing.status, 0);
  EXPECT_EQ(missing.errors, "dralvex: missing.lex does not exist yet; menu choice 7 creates it\n");
  // rfind with position 0 matches only at the start of the output: no notice stands before the
  // first screen.
  EXPECT_EQ(missing.output.rfind(screen("START"), 0), 0u);
  EXPECT_TRUE(folder.exists("missing.lex"));
  for (const auto& f : {files[1], files[2]}) {
    SCOPED_TRACE(f.file);
    const testing::RunResult run = testing::run_command(disk, {"-l", f.file}, "\n");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.errors, "");
    const std::string notice = "Cannot read " + f.file + ": " + f.reason + "; it will not be replaced.\n";
    EXPECT_EQ(run.output.rfind(notice + screen("START"), 0), 0u);
    EXPECT_NE(run.output.find(" 7. save the dictionary to " + f.file + ".\n"), std::string::npos);
  }
}

}  // namespace
}  // namespace dralvex

namespace dralvex {
namespace {

// The word classes are read by the formats of the grammar alone: absent,
// the readings have none and nothing is said; unreadable, one notice; the
// records of -a never read them.
TEST(LoadWordClasses, ReadByTheGrammarsFormatsAbsentOrUnreadableToldOnce) {
  const std::string data = "/prefix/share/dralvex/lexicon-grammar.tsv";
  // The first three fields agree with the word, category and definition of the zev.lex entry
  // below; the fourth, v:is, is the class without which tInDaq gets no reading.
  const std::string line = "tIn\t2\tbe big\tv:is\t\t\t\t\t\t\t\t\t\t\n";
  const struct {
    const char* what;
    std::vector<std::string> args;
    bool present;
    bool unreadable;
    std::string output;
    std::string errors;
  } cases[] = {
      {"present", {"-f", "tsv"}, true, false, "tInDaq\ttIn\tadjective\ttIn-Daq\tbig-LOC\tin the big one\t\n\n", ""},
      {"absent", {"-f", "tsv"}, false, false, "tInDaq\t+?\n\n", ""},
      {"unreadable", {"-f", "tsv"}, true, true, "tInDaq\t+?\n\n",
       "dralvex: cannot read " + data + ": Input/output error; words have no classes\n"},
      {"never by -a", {"-a"}, true, true, "\n X: tInDaq: *** NOT FOUND ***\n\n", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    MemoryFileSystem fs;
    fs.files["./zev.lex"] = "\"tIn\", \"be big\", 2\n";
    if (c.present) fs.files[data] = line;
    // The fault hits the reading and not the opening, so the file counts as present when the error
    // appears.
    if (c.unreadable) fs.fail(Operation::Read, data, EIO);
    TestProgram t(fs, "tInDaq\n");
    t.program.installed_grammar = data;
    std::vector<std::string> args = c.args;
    args.push_back("--suggest=never");
    EXPECT_EQ(run_program(t.program, args), 0);
    EXPECT_EQ(t.output(), c.output);
    EXPECT_EQ(t.errors(), c.errors);
  }
}

}  // namespace
}  // namespace dralvex
