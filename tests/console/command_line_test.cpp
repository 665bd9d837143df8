#include "console/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace dralvex {
namespace {

using Error = CommandLine::Error;

TEST(ParseCommandLine, LexiconOptionModesAndErrors) {
  const struct {
    std::vector<std::string> args;
    Command mode;
    std::string lexicon;
    std::vector<std::string> operands;
    Error error;
    std::string offending;
  } cases[] = {
      {{}, Command::Menu, "", {}, Error::None, ""},
      {{"-k", "Sop", "-l"}, Command::Translate, "", {"Sop", "-l"}, Error::None, ""},
      {{"-a"}, Command::AnalyseText, "", {}, Error::None, ""},
      {{"-j", "-", "a.txt"}, Command::JsonLines, "", {"-", "a.txt"}, Error::None, ""},
      {{"--help"}, Command::Help, "", {}, Error::None, ""},
      {{"-h", "x"}, Command::Help, "", {"x"}, Error::None, ""},
      {{"--version"}, Command::Version, "", {}, Error::None, ""},
      {{"-l", "my.lex"}, Command::Menu, "my.lex", {}, Error::None, ""},
      {{"-l", "my.lex", "-a", "t.txt"}, Command::AnalyseText, "my.lex", {"t.txt"}, Error::None, ""},
      {{"-l", "-a"}, Command::Menu, "-a", {}, Error::None, ""},
      {{"-l"}, Command::Menu, "", {}, Error::MissingFileName, "-l"},
      {{"-l", ""}, Command::Menu, "", {}, Error::MissingFileName, "-l"},
      {{"-l", "a.lex", "-l", "b.lex"}, Command::Menu, "a.lex", {}, Error::UnknownOption, "-l"},
      {{"-l", "a.lex", "-x"}, Command::Menu, "a.lex", {}, Error::UnknownOption, "-x"},
      {{"-K", "paq"}, Command::Menu, "", {}, Error::UnknownOption, "-K"},
      {{"--help=x"}, Command::Menu, "", {}, Error::UnknownOption, "--help=x"},
      {{""}, Command::Menu, "", {}, Error::UnknownOption, ""},
  };
  for (const auto& c : cases) {
    std::string shown;
    for (const std::string& arg : c.args) shown += "[" + arg + "]";
    SCOPED_TRACE(shown);
    const CommandLine line = parse_command_line(c.args);
    EXPECT_EQ(line.mode, c.mode);
    EXPECT_EQ(line.lexicon, c.lexicon);
    EXPECT_EQ(line.operands, c.operands);
    EXPECT_EQ(line.error, c.error);
    EXPECT_EQ(line.offending, c.offending);
  }
}

TEST(ParseCommandLine, PiqadOptionBeforeTheModeOnce) {
  const struct {
    std::vector<std::string> args;
    Command mode;
    bool piqad;
    std::string lexicon;
    Error error;
    std::string offending;
  } cases[] = {
      {{"--pIqaD"}, Command::Menu, true, "", Error::None, ""},
      {{"--pIqaD", "-j", "t.txt"}, Command::JsonLines, true, "", Error::None, ""},
      {{"--pIqaD", "-l", "my.lex", "-a"}, Command::AnalyseText, true, "my.lex", Error::None, ""},
      {{"-l", "my.lex", "--pIqaD", "-k", "Sop"}, Command::Translate, true, "my.lex", Error::None, ""},
      {{"-k", "--pIqaD"}, Command::Translate, false, "", Error::None, ""},
      {{"--pIqaD", "--pIqaD"}, Command::Menu, true, "", Error::UnknownOption, "--pIqaD"},
      {{"--piqad"}, Command::Menu, false, "", Error::UnknownOption, "--piqad"},
  };
  for (const auto& c : cases) {
    std::string shown;
    for (const std::string& arg : c.args) shown += "[" + arg + "]";
    SCOPED_TRACE(shown);
    const CommandLine line = parse_command_line(c.args);
    EXPECT_EQ(line.mode, c.mode);
    EXPECT_EQ(line.piqad, c.piqad);
    EXPECT_EQ(line.lexicon, c.lexicon);
    EXPECT_EQ(line.error, c.error);
    EXPECT_EQ(line.offending, c.offending);
  }
}

}  // namespace
}  // namespace dralvex
