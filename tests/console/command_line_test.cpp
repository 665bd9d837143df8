/*
 * Feeds argument lists to parse_command_line and compares the fields of the CommandLine it
 * returns. The cases pin down a reading from left to right: options come first, the mode ends
 * them, and what follows the mode becomes operands even if it looks like an option. The first
 * argument at fault ends the parsing, so the mode stays Menu while options read before it keep
 * their values.
 */
#include "console/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace dralvex {
namespace {

using Error = CommandLine::Error;

TEST(ParseCommandLine, OptionsModesAndErrors) {
  const struct {
    std::vector<std::string> args;
    Command mode;
    // -l takes the next argument whatever it looks like: -l -a names a file called -a. With no
    // name or an empty one the error points at -l itself, and a second -l is an unknown option
    // that leaves the first name in place.
    std::string lexicon;
    std::vector<std::string> operands;
    Error error;
    // An empty argument is itself an unknown option, so an empty text here does not mean that
    // nothing was wrong; error tells that.
    std::string offending;
    // A bare --color, an empty value and a value in another letter case are BadColour, while
    // --colour and a second --color are unknown options; the second leaves the first choice
    // standing.
    ColourChoice colour = ColourChoice::Auto;
    bool piqad = false;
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
      {{"--color=always", "-k", "x"}, Command::Translate, "", {"x"}, Error::None, "", ColourChoice::Always},
      {{"--color=never"}, Command::Menu, "", {}, Error::None, "", ColourChoice::Never},
      {{"--color=auto", "-l", "a.lex", "-a"}, Command::AnalyseText, "a.lex", {}, Error::None, ""},
      {{"-l", "a.lex", "--color=never", "-j"}, Command::JsonLines, "a.lex", {}, Error::None, "", ColourChoice::Never},
      {{"-k", "--color=always"}, Command::Translate, "", {"--color=always"}, Error::None, ""},
      {{"--color"}, Command::Menu, "", {}, Error::BadColour, "--color"},
      {{"--color=", "-k"}, Command::Menu, "", {}, Error::BadColour, "--color="},
      {{"--color=Always"}, Command::Menu, "", {}, Error::BadColour, "--color=Always"},
      {{"--colour=always"}, Command::Menu, "", {}, Error::UnknownOption, "--colour=always"},
      {{"--color=never", "--color=always"}, Command::Menu, "", {}, Error::UnknownOption, "--color=always",
       ColourChoice::Never},
      // --pIqaD stands once before the mode, before or after -l.
      {{"--pIqaD"}, Command::Menu, "", {}, Error::None, "", ColourChoice::Auto, true},
      {{"--pIqaD", "-j", "t.txt"}, Command::JsonLines, "", {"t.txt"}, Error::None, "", ColourChoice::Auto, true},
      {{"--pIqaD", "-l", "my.lex", "-a"}, Command::AnalyseText, "my.lex", {}, Error::None, "", ColourChoice::Auto, true},
      {{"-l", "my.lex", "--pIqaD", "-k", "Sop"}, Command::Translate, "my.lex", {"Sop"}, Error::None, "", ColourChoice::Auto, true},
      {{"-k", "--pIqaD"}, Command::Translate, "", {"--pIqaD"}, Error::None, ""},
      {{"--pIqaD", "--pIqaD"}, Command::Menu, "", {}, Error::UnknownOption, "--pIqaD", ColourChoice::Auto, true},
      {{"--piqad"}, Command::Menu, "", {}, Error::UnknownOption, "--piqad"},
  };
  for (const auto& c : cases) {
    std::string shown;
    // The brackets keep arguments apart in a failure's trace: one empty argument shows as [], an
    // empty list as nothing.
    for (const std::string& arg : c.args) shown += "[" + arg + "]";
    SCOPED_TRACE(shown);
    const CommandLine line = parse_command_line(c.args);
    EXPECT_EQ(line.mode, c.mode);
    EXPECT_EQ(line.lexicon, c.lexicon);
    EXPECT_EQ(line.operands, c.operands);
    EXPECT_EQ(line.error, c.error);
    EXPECT_EQ(line.offending, c.offending);
    EXPECT_EQ(line.colour, c.colour);
    EXPECT_EQ(line.piqad, c.piqad);
  }
}

}  // namespace
}  // namespace dralvex
