// -g and --paradigm as a user runs them: one answer a line, in order, from
// standard input and files; the table of a word's forms; their failures.
#include "app/generation_modes.h"

#include <gtest/gtest.h>

#include <string>

#include "support/memory_file_system.h"
#include "support/screen_texts.h"
#include "support/test_support.h"

namespace dralvex {
namespace {

using testing::run_command;

const std::string NO_LEXICON = testing::screen("NO_LEXICON");

TEST(Generation, AnswersEachLineInOrder) {
  MemoryFileSystem fs;
  const testing::RunResult run = run_command(fs, {"-g"},
                                             "vI-Sop-pu'\n"
                                             "Sop 1SG>3 PFV\r\n"
                                             "vI-Sop-qoq\n"
                                             "\n"
                                             "  paq-wIj-Hom \n"
                                             "Sop  NOSUCH\t\n"
                                             "Sop");  // the last line without a line feed
  EXPECT_EQ(run.output,
            "vISoppu'\n"
            "vISoppu'\n"
            "vI-Sop-qoq\t+?\n"
            "\n"
            "paqwIjHom\t!order\n"
            "Sop  NOSUCH\t+?\n"
            "Sop\n");
  EXPECT_EQ(run.errors, NO_LEXICON);
  EXPECT_EQ(run.status, 0);
}

TEST(Generation, ReadsItsFilesInOrderAndTellsTheOnesItCannotOpen) {
  MemoryFileSystem fs;
  fs.files["one.txt"] = "Sop PFV\n";
  fs.files["two.txt"] = "paq-Daq";
  const testing::RunResult run = run_command(fs, {"-g", "one.txt", "missing.txt", "-", "two.txt"}, "jIH\n");
  EXPECT_EQ(run.output, "Soppu'\njIH\npaqDaq\n");
  EXPECT_EQ(run.errors, NO_LEXICON + "dralvex: cannot open missing.txt: No such file or directory\n");
  EXPECT_EQ(run.status, 1);
}

TEST(Generation, ALineTooLongForAnAnalysisIsAnsweredWithItsStart) {
  MemoryFileSystem fs;
  const std::string long_line(MAX_ANALYSIS_BYTES + 10, 'a');
  const testing::RunResult run = run_command(fs, {"-g"}, long_line + "\nSop\n");
  EXPECT_EQ(run.output, long_line.substr(0, MAX_ANALYSIS_BYTES) + "\t+?\nSop\n");
}

TEST(Generation, ALineCutAtItsMostBytesEndsAtAWholeCharacter) {
  MemoryFileSystem fs;
  const struct {
    std::string character;
    std::size_t before_cut;  // of its bytes, how many the cut leaves in
    std::size_t kept;        // of its bytes, how many the answer shows
  } cases[] = {
      {"\xC3\xA9", 1, 0},          {"\xE2\x80\x99", 1, 0}, {"\xE2\x80\x99", 2, 0},
      {"\xEF\xA3\x90", 2, 0},     {"\xF0\x9F\x98\x80", 3, 0}, {"\xF0\x9F\x98\x80", 4, 4},
      {"\xE2\x80\x99", 3, 3},     {"\xFF\xFE", 1, 1},  // bytes of no character stay as read
  };
  for (const auto& c : cases) {
    const std::string start(MAX_ANALYSIS_BYTES - c.before_cut, 'a');
    const testing::RunResult run = run_command(fs, {"-g"}, start + c.character + "bbb\nSop\n");
    EXPECT_EQ(run.output, start + c.character.substr(0, c.kept) + "\t+?\nSop\n") << c.character.size() << " " << c.before_cut;
  }
}

TEST(Generation, WritesTheWordInPiqadWhenAsked) {
  MemoryFileSystem fs;
  const testing::RunResult run = run_command(fs, {"--pIqaD", "-g"}, "Sop\n");
  EXPECT_EQ(run.output, "\xEF\xA3\xA2\xEF\xA3\x9D\xEF\xA3\x9E\n");
}

// Whether `text` has a line that begins with `start`.
bool has_line_starting(const std::string& text, const std::string& start) {
  return text.compare(0, start.size(), start) == 0 || text.find("\n" + start) != std::string::npos;
}

TEST(Paradigm, PrintsATableOfTheFormsOfEachEntry) {
  MemoryFileSystem fs;
  const testing::RunResult run = run_command(fs, {"--paradigm", "paq", "Sop"});
  EXPECT_EQ(run.status, 0);
  const std::string& out = run.output;
  // The noun's heading, then its rows by type, the columns lined up (the
  // English is the reading's, tested with the generator).
  EXPECT_EQ(out.substr(0, out.find("1     'a'")),
            "paq (noun): book\n"
            "type  suffix  label      word      English\n");
  for (const std::string row : {"1     'a'     AUG        paq'a'    ", "2     mey     PL         paqmey    ",
                                "5     vo'     ABL        paqvo'    "})
    EXPECT_TRUE(has_line_starting(out, row)) << row;
  // An empty line, then the verb's table: no prefix first, then each one.
  EXPECT_NE(out.find("\n\nSop (verb): eat\n"
                     "prefix  label      word    English\n"
                     "        3          Sop     "),
            std::string::npos);
  for (const std::string row : {"bI      2SG        bISop   ", "yI      IMP.2>3SG  yISop   "})
    EXPECT_TRUE(has_line_starting(out, row)) << row;
  EXPECT_EQ(out.back(), '\n');
}

TEST(Paradigm, AWordThatIsNoEntryIsToldAndTheOthersPrinted) {
  MemoryFileSystem fs;
  const testing::RunResult run = run_command(fs, {"--paradigm", "xyzzy", "jIH"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.errors, NO_LEXICON + "dralvex: xyzzy is no entry of the lexicon\n");
  EXPECT_EQ(run.output.substr(0, run.output.find('\n')), "jIH (pronoun): I, me");
}

}  // namespace
}  // namespace dralvex
