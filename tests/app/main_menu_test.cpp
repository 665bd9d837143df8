#include <gtest/gtest.h>

#include <cerrno>
#include <sstream>
#include <string>
#include <vector>

#include "app/program.h"
#include "app/prompts.h"
#include "io/console_io.h"
#include "support/memory_file_system.h"
#include "support/test_support.h"

namespace dralvex {
namespace {

// Reads `count` selections one after another from `input`. The expected
// lists end with the empty lines past the input, so that a line read in
// pieces shows up as an extra selection.
std::vector<int> selections(const std::string& input, std::size_t count) {
  std::istringstream in(input);
  std::ostringstream out;
  Console console(in, out);
  std::vector<int> read;
  for (std::size_t i = 0; i < count; ++i) read.push_back(read_selection(console));
  return read;
}

TEST(ReadSelection, FirstByteOfEachLineOr13ForAnEmptyOne) {
  const struct {
    const char* name;
    std::string input;
    std::vector<int> expected;
  } cases[] = {
      {"digit and rest of line", "1abc\n7\n", {'1', '7', 13}},
      {"empty line", "\n\n", {13, 13, 13}},
      {"blank before the digit", " 1\n", {' ', 13}},
      {"bytes 0x80 and 0xFF are negative", "\x80z\n\xff\n", {-128, -1, 13}},
      {"CR before LF is not part of the line", "\r\n1\r\n", {13, '1', 13}},
      {"last line without line end", "8", {'8', 13}},
      {"end of input reads as empty lines", "", {13, 13, 13}},
      {"overlong line is one selection", std::string(600, 'x') + "\n7\n", {'x', '7', 13}},
      {"overlong line of digits", "8" + std::string(2500, '1') + "\n", {'8', 13, 13}},
  };
  for (const auto& c : cases) EXPECT_EQ(selections(c.input, c.expected.size()), c.expected) << c.name;
}

TEST(PressAnyKey, PromptsAndWaitsForOneWholeLine) {
  std::istringstream in("go on\nnext\n");
  std::ostringstream out;
  Console console(in, out);
  EXPECT_EQ(press_any_key(console), 'g');
  EXPECT_EQ(out.str(), "\n Press any key to continue...");
  EXPECT_EQ(read_selection(console), 'n');
}

TEST(PressAnyKey, ReturnsAtTheEndOfInput) {
  std::istringstream in("");
  std::ostringstream out;
  Console console(in, out);
  EXPECT_EQ(press_any_key(console), 13);
  EXPECT_EQ(out.str(), "\n Press any key to continue...");
}

TEST(SayFarewell, WritesQapla) {
  std::istringstream in;
  std::ostringstream out;
  Console console(in, out);
  say_farewell(console);
  EXPECT_EQ(out.str(), "\n Qapla'!\n");
}

// Files in memory whose saves of zev.lex fail or work as `outcomes` says,
// one letter a save ('x' fails as on a full disk, 'o' works); the saves
// past them work.
class ScriptedSaves : public MemoryFileSystem {
 public:
  explicit ScriptedSaves(std::string outcomes) : outcomes_(std::move(outcomes)) {}
  using MemoryFileSystem::replace_atomically;
  ReplaceResult replace_atomically(const std::string& path, const ContentWriter& write) override {
    const char outcome = saves_ < outcomes_.size() ? outcomes_[saves_] : 'o';
    if (path == "./zev.lex") ++saves_;
    if (path == "./zev.lex" && outcome == 'x') return {{}, ENOSPC};
    return MemoryFileSystem::replace_atomically(path, write);
  }

 private:
  std::string outcomes_;
  std::size_t saves_ = 0;
};

// The menu's status tells a script whether the words it added reached the
// file: 1 while the last save asked for was not made; the messages stay.
TEST(MainMenu, TheStatusIsTroubleWhileTheLastSaveFailed) {
  using Operation = MemoryFileSystem::Operation;
  const std::string add = "6\n1 Qel doctor\n";
  const std::string full = "\n Cannot save zev.lex: No space left on device";
  const struct {
    const char* name;
    std::string outcomes;
    Operation fault;
    int error;  // of the fault; 0 for none
    std::string keyboard;
    int status;
    std::string said;
  } cases[] = {
      {"a full disk", "x", Operation::Replace, 0, add + "7\n\n", 1, full},
      {"no permission", "", Operation::Replace, EACCES, add + "7\n\n", 1, "\n Cannot save zev.lex: Permission denied"},
      {"the lock refused", "", Operation::Lock, EROFS, "7\n\n", 1, "\n Cannot save zev.lex: Read-only file system"},
      {"a failed save, then one that worked", "xo", Operation::Replace, 0, add + "7\n7\n\n", 0, full},
      {"a save that worked, then one that failed", "ox", Operation::Replace, 0, add + "7\n7\n\n", 1, full},
      {"failed, worked, failed", "xox", Operation::Replace, 0, add + "7\n7\n7\n\n", 1, full},
      {"a save that worked", "o", Operation::Replace, 0, add + "7\n\n", 0, "added!"},
      {"no save asked for", "x", Operation::Replace, 0, add + "\n", 0, "added!"},
  };
  for (const auto& c : cases) {
    ScriptedSaves fs(c.outcomes);
    fs.files["./zev.lex"] = "\"Sop\", \"eat\", 2\n";
    fs.fail(c.fault, "./zev.lex", c.error);
    testing::TestProgram t(fs, c.keyboard);
    EXPECT_EQ(run_program(t.program, {}), c.status) << c.name;
    EXPECT_NE(t.output().find(c.said), std::string::npos) << c.name;
    EXPECT_EQ(t.errors(), "") << c.name;
  }
}

}  // namespace
}  // namespace dralvex
