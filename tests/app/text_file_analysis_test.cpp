// Text-file analysis when its files fail: the log that cannot be created,
// a full disk inside the log and inside the results file. The whole
// program runs on files in memory with their fault switches.
#include "app/text_file_analysis.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <string>
#include <vector>

#include "app/results_log.h"
#include "support/memory_file_system.h"
#include "support/screen_texts.h"
#include "support/test_support.h"

namespace dralvex {
namespace {

using namespace dralvex::testing;
using Operation = MemoryFileSystem::Operation;

constexpr const char* WORDS = "paq Sop.\njIH\n";
// The records that the three words give, 15, 16 and 15 bytes; on the
// console each is followed by a line feed.
const std::vector<std::string> RECORDS = {"\n N: paq:  book", "\n V: Sop:   eat ", "\n P: jIH: I, me"};
const std::string LOG = RECORDS[0] + RECORDS[1] + RECORDS[2];
const std::string LINES = RECORDS[0] + "\n" + RECORDS[1] + "\n" + RECORDS[2] + "\n";
const std::string EARLIER = "earlier results\n";

// What the program prints from its first menu on.
std::string session(MemoryFileSystem& fs, const std::string& input) {
  TestProgram t(fs, input);
  run_program(t.program, {});
  const std::string output = t.output();
  const std::size_t menu = output.find(MENU);
  return menu == std::string::npos ? output : output.substr(menu);
}

MemoryFileSystem words_and_results() {
  MemoryFileSystem fs;
  fs.files = {{"words.txt", WORDS}, {"results.txt", EARLIER}};
  return fs;
}

TEST(TextFileAnalysis, ALogThatCannotBeCreatedStopsBeforeAnyWord) {
  const struct {
    const char* name;
    std::function<void(MemoryFileSystem&)> setup;
    std::string message;
    std::size_t logs_after;  // 1: the old log, untouched
  } cases[] = {
      {"left by an earlier run", [](MemoryFileSystem& fs) { fs.files["temp.tkd"] = "left over"; },
       LOG_EXISTS, 1},
      {"refused", [](MemoryFileSystem& fs) { fs.fail(Operation::CreateNew, "temp.tkd", EACCES); },
       "\n Cannot create temp.tkd: Permission denied", 0},
      {"on a full folder", [](MemoryFileSystem& fs) { fs.fail(Operation::CreateNew, "temp.tkd", ENOSPC); },
       "\n Cannot create temp.tkd: No space left on device", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    MemoryFileSystem fs = words_and_results();
    c.setup(fs);
    EXPECT_EQ(session(fs, "2\nwords.txt\n\n\n"), MENU + ASK_FILE + c.message + PRESS + MENU + FAREWELL);
    ASSERT_EQ(fs.files.count("temp.tkd"), c.logs_after);
    if (c.logs_after == 1) {
      EXPECT_EQ(fs.files["temp.tkd"], "left over");
    }
    EXPECT_EQ(fs.files["results.txt"], EARLIER);
    EXPECT_EQ(fs.files["words.txt"], WORDS);
    EXPECT_TRUE(fs.removed.empty());
  }
}

// The disk fills up after `room` bytes of the log. The log is written in
// blocks, so the failure is told once the block is written, here after the
// last line (the lines of a longer text are told after the line that filled
// a block); whatever the answer, nothing is appended and the log is deleted.
TEST(TextFileAnalysis, AFullDiskInsideTheLogAppendsNothingAndDeletesIt) {
  const struct {
    std::size_t room;
    const char* answer;
  } cases[] = {
      {0, "results.txt"}, {7, ""}, {15, "none"}, {30, "results.txt"}, {LOG.size() - 1, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "room " << c.room << ", answer \"" << c.answer << "\"");
    MemoryFileSystem fs = words_and_results();
    fs.limit_writes(c.room);
    EXPECT_EQ(session(fs, "2\nwords.txt\n" + std::string(c.answer) + "\n\n\n"),
              MENU + ASK_FILE + LINES + "\n Cannot write temp.tkd: No space left on device" +
                  results_prompt("words.txt") + PRESS + MENU + FAREWELL);
    EXPECT_EQ(fs.files.count("temp.tkd"), 0u);
    EXPECT_EQ(fs.removed, std::vector<std::string>{"temp.tkd"});
    EXPECT_EQ(fs.files["results.txt"], EARLIER);
    EXPECT_EQ(fs.files["words.txt"], WORDS);
  }
}

// In a text whose log takes more than a block, the failure is told after
// the lines of the word whose records no longer fit the first block, and
// the lines of the words after it follow.
TEST(TextFileAnalysis, AFullDiskIsToldAfterTheWordThatFilledTheBlock) {
  constexpr std::size_t REPEATS = 2000;
  MemoryFileSystem fs = words_and_results();
  std::string text;
  for (std::size_t i = 0; i < REPEATS; ++i) text += WORDS;
  fs.files["words.txt"] = text;
  fs.limit_writes(0);
  std::string lines;
  std::size_t gathered = 0;
  bool told = false;
  for (std::size_t i = 0; i < REPEATS * RECORDS.size(); ++i) {
    const std::string& record = RECORDS[i % RECORDS.size()];
    lines += record + "\n";
    if (!told && gathered + record.size() > ResultsLog::BLOCK_SIZE) {
      lines += "\n Cannot write temp.tkd: No space left on device";
      told = true;
    }
    gathered += record.size();
  }
  ASSERT_TRUE(told);
  EXPECT_EQ(first_difference(session(fs, "2\nwords.txt\n\n\n\n"),
                             MENU + ASK_FILE + lines + results_prompt("words.txt") + PRESS + MENU + FAREWELL),
            "");
  EXPECT_EQ(fs.files.count("temp.tkd"), 0u);
  EXPECT_TRUE(fs.files["words.txt"] == text);
}

// A copy that fails leaves the results file as it was and keeps the log,
// which holds every result: a full disk at several offsets into the copy,
// other failed writes, and files that cannot be opened.
TEST(TextFileAnalysis, AFailedCopyLeavesTheResultsFileAsItWasAndKeepsTheLog) {
  const struct {
    const char* name;
    std::function<void(MemoryFileSystem&)> setup;
    const char* answer;
    const char* results_name;
    std::string message;
  } cases[] = {
      {"full before the copy", [](MemoryFileSystem& fs) { fs.limit_writes(LOG.size()); }, "results.txt",
       "results.txt", "\n Cannot write results.txt: No space left on device"},
      {"full after one byte", [](MemoryFileSystem& fs) { fs.limit_writes(LOG.size() + 1); }, "results.txt",
       "results.txt", "\n Cannot write results.txt: No space left on device"},
      {"full after one record", [](MemoryFileSystem& fs) { fs.limit_writes(LOG.size() + 15); }, "results.txt",
       "results.txt", "\n Cannot write results.txt: No space left on device"},
      {"full one byte before the end", [](MemoryFileSystem& fs) { fs.limit_writes(2 * LOG.size() - 1); },
       "results.txt", "results.txt", "\n Cannot write results.txt: No space left on device"},
      {"full inside the analysed file", [](MemoryFileSystem& fs) { fs.limit_writes(LOG.size() + 20); }, "",
       "words.txt", "\n Cannot write words.txt: No space left on device"},
      {"a write error", [](MemoryFileSystem& fs) { fs.fail(Operation::Append, "results.txt", EIO); }, "results.txt",
       "results.txt", "\n Cannot write results.txt: Input/output error"},
      {"a results file that cannot be opened",
       [](MemoryFileSystem& fs) { fs.fail(Operation::OpenForAppending, "results.txt", EACCES); }, "results.txt",
       "results.txt", "\n Cannot open results.txt"},
      {"a log that cannot be read back",
       [](MemoryFileSystem& fs) { fs.fail(Operation::OpenForReading, "temp.tkd", EACCES); }, "results.txt",
       "results.txt", "\n Cannot open temp.tkd"},
      {"a read error inside the log", [](MemoryFileSystem& fs) { fs.fail(Operation::Read, "temp.tkd", EIO); },
       "results.txt", "results.txt", "\n Cannot write results.txt: Input/output error"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    MemoryFileSystem fs = words_and_results();
    c.setup(fs);
    const std::string before = fs.files[c.results_name];
    EXPECT_EQ(session(fs, "2\nwords.txt\n" + std::string(c.answer) + "\n\n\n"),
              MENU + ASK_FILE + LINES + results_prompt("words.txt") + " Appending results to " + c.results_name +
                  "..." + c.message + PRESS + MENU + FAREWELL);
    EXPECT_EQ(fs.files[c.results_name], before);
    EXPECT_EQ(fs.files["temp.tkd"], LOG);
    EXPECT_TRUE(fs.removed.empty());
  }
}

// A results file that does not exist yet, beside the log, is the log
// renamed: nothing is opened for appending. Where that cannot be done, or
// the file is in another folder, the log is copied.
TEST(TextFileAnalysis, ANewResultsFileBesideTheLogIsTheLogRenamed) {
  const struct {
    const char* name;
    const char* results_name;
    std::function<void(MemoryFileSystem&)> setup;
    std::string message;  // after " Appending results to ...": Done or the failure
  } cases[] = {
      {"renamed", "new.txt", [](MemoryFileSystem&) {}, "\n Done!"},
      {"renamed, so never opened", "new.txt",
       [](MemoryFileSystem& fs) { fs.fail(Operation::OpenForAppending, "new.txt", EACCES); }, "\n Done!"},
      {"copied where it cannot be renamed", "new.txt",
       [](MemoryFileSystem& fs) { fs.fail(Operation::Move, "temp.tkd", EXDEV); }, "\n Done!"},
      {"copied, and the copy fails", "new.txt",
       [](MemoryFileSystem& fs) {
         fs.fail(Operation::Move, "temp.tkd", EXDEV);
         fs.fail(Operation::OpenForAppending, "new.txt", EACCES);
       },
       "\n Cannot open new.txt"},
      {"in another folder, copied", "sub/new.txt",
       [](MemoryFileSystem& fs) { fs.fail(Operation::OpenForAppending, "sub/new.txt", EACCES); },
       "\n Cannot open sub/new.txt"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    MemoryFileSystem fs = words_and_results();
    c.setup(fs);
    EXPECT_EQ(session(fs, "2\nwords.txt\n" + std::string(c.results_name) + "\n\n\n"),
              MENU + ASK_FILE + LINES + results_prompt("words.txt") + " Appending results to " + c.results_name +
                  "..." + c.message + PRESS + MENU + FAREWELL);
    const bool done = c.message == "\n Done!";
    EXPECT_EQ(fs.files.count(c.results_name), done ? 1u : 0u);
    if (done) {
      EXPECT_EQ(fs.files[c.results_name], LOG);
    }
    EXPECT_EQ(fs.files.count("temp.tkd"), done ? 0u : 1u);
    EXPECT_EQ(fs.files["results.txt"], EARLIER);
  }
}

}  // namespace
}  // namespace dralvex
