#include "console/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace dralvex {
namespace {

using Error = CommandLine::Error;

TEST(ParseCommandLine, OptionsModesEndOfOptionsAndErrors) {
  const struct {
    std::vector<std::string> args;
    Command mode;
    std::string lexicon;
    std::vector<std::string> operands;
    Error error;
    std::string offending;
    std::string format = "";
  } cases[] = {
      {{}, Command::Menu, "", {}, Error::None, ""},
      {{"-k", "Sop", "-l"}, Command::Translate, "", {"Sop", "-l"}, Error::None, ""},
      {{"-k", "--", "Sop"}, Command::Translate, "", {"--", "Sop"}, Error::None, ""},
      {{"-e", "-l", "my.lex", "water"}, Command::Search, "my.lex", {"water"}, Error::None, ""},
      {{"-a"}, Command::AnalyseText, "", {}, Error::None, ""},
      {{"-j", "-", "a.txt"}, Command::JsonLines, "", {"-", "a.txt"}, Error::None, ""},
      {{"--help"}, Command::Help, "", {}, Error::None, ""},
      {{"-h", "x"}, Command::Help, "", {"x"}, Error::None, ""},
      {{"--version"}, Command::Version, "", {}, Error::None, ""},
      {{"-l", "my.lex"}, Command::Menu, "my.lex", {}, Error::None, ""},
      // -l before the mode or right after it; later it is a file like any other.
      {{"-l", "my.lex", "-a", "t.txt"}, Command::AnalyseText, "my.lex", {"t.txt"}, Error::None, ""},
      {{"-a", "-l", "my.lex", "t.txt"}, Command::AnalyseText, "my.lex", {"t.txt"}, Error::None, ""},
      {{"-a", "t.txt", "-l", "my.lex"}, Command::AnalyseText, "", {"t.txt", "-l", "my.lex"}, Error::None, ""},
      {{"-l", "-a"}, Command::Menu, "-a", {}, Error::None, ""},
      // -- ends the options of a mode that reads files, and only its first is dropped.
      {{"-a", "--", "-notes.txt"}, Command::AnalyseText, "", {"-notes.txt"}, Error::None, ""},
      {{"-a", "--", "--"}, Command::AnalyseText, "", {"--"}, Error::None, ""},
      {{"-j", "-l", "my.lex", "--", "-l", "x"}, Command::JsonLines, "my.lex", {"-l", "x"}, Error::None, ""},
      {{"-a", "x", "--"}, Command::AnalyseText, "", {"x", "--"}, Error::None, ""},
      {{"--", "-a"}, Command::Menu, "", {}, Error::UnknownOption, "--"},
      // -f takes its FORMAT first; its options and -- follow that.
      {{"-f", "tsv", "-l", "my.lex", "--", "-x"}, Command::Format, "my.lex", {"-x"}, Error::None, "", "tsv"},
      {{"-l", "my.lex", "-f", "conllu", "t.txt"}, Command::Format, "my.lex", {"t.txt"}, Error::None, "", "conllu"},
      {{"-f", "-l", "my.lex"}, Command::Format, "", {"my.lex"}, Error::None, "", "-l"},
      {{"-f"}, Command::Format, "", {}, Error::MissingValue, "-f"},
      {{"-l"}, Command::Menu, "", {}, Error::MissingValue, "-l"},
      {{"-l", ""}, Command::Menu, "", {}, Error::MissingValue, "-l"},
      {{"-a", "-l"}, Command::AnalyseText, "", {}, Error::MissingValue, "-l"},
      {{"-l", "a.lex", "-l", "b.lex"}, Command::Menu, "a.lex", {}, Error::Repeated, "-l"},
      {{"-l", "a.lex", "-a", "-l", "b.lex"}, Command::AnalyseText, "a.lex", {}, Error::Repeated, "-l"},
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
    EXPECT_EQ(line.format, c.format);
  }
}

}  // namespace
}  // namespace dralvex
