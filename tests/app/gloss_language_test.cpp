// --lang: the stem glosses of the grammar's formats in each language of the
// dictionary data, everything else as it was.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/program.h"
#include "support/memory_file_system.h"
#include "support/test_support.h"

namespace dralvex {
namespace {

// A run over a lexicon file of three entries and the dictionary data, which
// has records for the first two (Sop and puq) and none for the third.
testing::RunResult run_with_data(const std::vector<std::string>& args, const std::string& input) {
  MemoryFileSystem fs;
  fs.files["my.lex"] = "\"Sop\", \"eat\", 2\n\"puq\", \"child, offspring\", 1\n\"qaxqux\", \"made-up thing\", 1\n";
  fs.files["grammar.tsv"] = testing::file_bytes(testing::data_file("lexicon-grammar.tsv"));
  testing::TestProgram test(fs, input);
  test.program.installed_grammar = "grammar.tsv";
  std::vector<std::string> all{"-l", "my.lex"};
  all.insert(all.end(), args.begin(), args.end());
  const int status = run_program(test.program, all);
  return {test.output(), test.errors(), status};
}

// Field `field` (from 0) of each line of tsv output that has readings.
std::vector<std::string> tsv_fields(const std::string& tsv, std::size_t field) {
  std::vector<std::string> fields;
  std::istringstream lines(tsv);
  for (std::string line; std::getline(lines, line);) {
    std::vector<std::string> cells;
    std::istringstream cut(line);
    for (std::string cell; std::getline(cut, cell, '\t');) cells.push_back(cell);
    if (cells.size() > field) fields.push_back(cells[field]);
  }
  return fields;
}

TEST(GlossLanguage, TheStemGlossesOfEachLanguageTheRestAsInEnglish) {
  const struct {
    std::string language, eat, child;
  } cases[] = {
      {"en", "eat", "child"},    {"de", "essen", "Kind"},    {"fr", "manger", "enfant"},
      {"sv", "äta", "barn"},     {"ru", "есть", "ребенок"},  {"pt", "comer", "criança"},
      {"fi", "syödä", "lapsi"},  {"zh-HK", "吃", "細路"},     {"fa", "خوردن", "بچه"},
  };
  const std::string words = "vISoppu' puqwI' qaxqux\n";
  const testing::RunResult english = run_with_data({"-f", "tsv"}, words);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.language);
    const testing::RunResult run = run_with_data({"--lang", c.language, "-f", "tsv"}, words);
    EXPECT_EQ(run.status, 0);
    // The labels stay; an entry the data has no record of keeps its English.
    EXPECT_EQ(tsv_fields(run.output, 4),
              (std::vector<std::string>{"1SG>3-" + c.eat + "-PFV", c.child + "-1SG.POSS", "made.up.thing"}));
    // The readable English stays English.
    EXPECT_EQ(tsv_fields(run.output, 5), tsv_fields(english.output, 5));
  }
}

TEST(GlossLanguage, ReachesEveryGrammarFormatButNotTheRecords) {
  const testing::RunResult conllu = run_with_data({"--lang", "de", "-f", "conllu"}, "vISoppu'.\n");
  EXPECT_NE(conllu.output.find("Gloss=1SG>3-essen-PFV"), std::string::npos) << conllu.output;
  const testing::RunResult json = run_with_data({"--lang", "de", "-j"}, "Sop\n");
  EXPECT_NE(json.output.find("\"gloss\":\"essen\""), std::string::npos) << json.output;
  const testing::RunResult gloss = run_with_data({"--lang", "fr", "-f", "gloss"}, "Sop\n");
  EXPECT_EQ(gloss.output, "Sop\nmanger\n");
  // The records stay English.
  const std::string text = "vISoppu' puqwI' Sop\n";
  EXPECT_EQ(run_with_data({"--lang", "de", "-a"}, text).output, run_with_data({"-a"}, text).output);
}

TEST(GlossLanguage, ANameThatIsNoLanguageIsAUsageError) {
  const testing::RunResult run = run_with_data({"--lang", "xx", "-j"}, "");
  EXPECT_EQ(run.status, EXIT_USAGE);
  EXPECT_EQ(run.errors, "dralvex: option '--lang' takes a language; try 'dralvex --help'\n");
}

}  // namespace
}  // namespace dralvex
