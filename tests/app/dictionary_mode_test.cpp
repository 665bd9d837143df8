// -d: a word's dictionary entries with what the data has of them, or, for a
// word that is no entry, its readings and their stems' entries.
#include "app/dictionary_mode.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/program.h"
#include "support/test_support.h"

namespace dralvex {
namespace {

// A run with the project's lexicon and, where `with_data`, the dictionary data.
testing::RunResult run_dictionary_words(const std::vector<std::string>& args, bool with_data = true) {
  testing::TestProgram test;
  if (with_data) test.program.installed_grammar = testing::data_file("lexicon-grammar.tsv");
  std::vector<std::string> all{"-l", testing::data_file("lexicon.lex")};
  all.insert(all.end(), args.begin(), args.end());
  const int status = run_program(test.program, all);
  return {test.output(), test.errors(), status};
}

TEST(Dictionary, AnEntryWithItsSensesTranslationsNotesComponentsAndDerivedEntries) {
  const testing::RunResult run = run_dictionary_words({"-d", "bachHa'", "bach"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.errors, "");
  const std::string& out = run.output;
  EXPECT_EQ(out.substr(0, out.find("  fr:")),
            "bachHa' (verb; transitive, derived): err, make a mistake\n"
            "  1. err\n"
            "  2. make a mistake\n"
            "  de: irren, einen Fehler machen\n");
  for (const std::string line : {"  zh-HK: 弄錯、做錯\n", "  fa: اشتباه کردن\n",
                                 "  notes: See KGT p.145 for an explanation of this verb.\n",
                                 "  components: bach:v, -Ha':v\n",
                                 // bach the verb has bachHa' made of it, an empty line before each entry
                                 "\n\nbach (verb; transitive): shoot\n",
                                 "  derived: bachHa' (verb): err, make a mistake\n\nbach (noun): shot\n"})
    EXPECT_NE(out.find(line), std::string::npos) << line;
  // bach the noun has nothing made of it.
  EXPECT_EQ(out.find("derived", out.find("bach (noun)")), std::string::npos);
}

TEST(Dictionary, LangKeepsOneTranslation) {
  const testing::RunResult run = run_dictionary_words({"--lang", "fi", "-d", "Sop"});
  EXPECT_EQ(run.output.substr(0, run.output.find("  derived")),
            "Sop (verb; transitive): eat\n"
            "  1. eat\n"
            "  fi: syödä\n");
}

TEST(Dictionary, AWordThatIsNoEntryGivesItsReadingsAndTheirStemsEntries) {
  const testing::RunResult run = run_dictionary_words({"-d", "vISoppu'", "xyzzy"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.errors, "dralvex: xyzzy is no entry of the lexicon and has no reading\n");
  EXPECT_EQ(run.output.substr(0, run.output.find("  de:")),
            "vISoppu': vI-Sop-pu' 1SG>3-eat-PFV\n"
            "\n"
            "Sop (verb; transitive): eat\n"
            "  1. eat\n");
}

TEST(Dictionary, WithoutTheDataTheHeadingAndSensesAlone) {
  const testing::RunResult run = run_dictionary_words({"-d", "bachHa'"}, false);
  EXPECT_EQ(run.output,
            "bachHa' (verb): err, make a mistake\n"
            "  1. err\n"
            "  2. make a mistake\n");
}

}  // namespace
}  // namespace dralvex
