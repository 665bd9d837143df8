#include "app/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace dralvex {
namespace {

TEST(ParseCommandLine, OptionsModesEndOfOptionsAndErrors) {
  const struct {
    std::vector<std::string> args;
    Command mode;
    std::string lexicon;
    std::vector<std::string> operands;
    std::string error;  // as a usage error says it; empty for none
    std::string format = "";
    ColourChoice colour = ColourChoice::Auto;
    bool piqad = false;
  } cases[] = {
      {{}, Command::Menu, "", {}, ""},
      {{"-k", "Sop", "-l"}, Command::Translate, "", {"Sop", "-l"}, ""},
      {{"-k", "--", "Sop"}, Command::Translate, "", {"--", "Sop"}, ""},
      {{"-e", "-l", "my.lex", "water"}, Command::Search, "my.lex", {"water"}, ""},
      {{"-a"}, Command::AnalyseText, "", {}, ""},
      {{"-j", "-", "a.txt"}, Command::JsonLines, "", {"-", "a.txt"}, ""},
      {{"--help"}, Command::Help, "", {}, ""},
      {{"-h", "x"}, Command::Help, "", {"x"}, ""},
      {{"--version"}, Command::Version, "", {}, ""},
      {{"-l", "my.lex"}, Command::Menu, "my.lex", {}, ""},
      // Options before the mode or right after it; later they are files or texts like any other.
      {{"-l", "my.lex", "-a", "t.txt"}, Command::AnalyseText, "my.lex", {"t.txt"}, ""},
      {{"-a", "-l", "my.lex", "t.txt"}, Command::AnalyseText, "my.lex", {"t.txt"}, ""},
      {{"-a", "t.txt", "-l", "my.lex"}, Command::AnalyseText, "", {"t.txt", "-l", "my.lex"}, ""},
      {{"-l", "-a"}, Command::Menu, "-a", {}, ""},
      {{"--color=always", "-k", "x"}, Command::Translate, "", {"x"}, "", "", ColourChoice::Always},
      {{"-k", "--color=always", "x"}, Command::Translate, "", {"x"}, "", "", ColourChoice::Always},
      {{"-k", "x", "--color=always"}, Command::Translate, "", {"x", "--color=always"}, ""},
      {{"--color=never"}, Command::Menu, "", {}, "", "", ColourChoice::Never},
      {{"--color=auto", "-l", "a.lex", "-a"}, Command::AnalyseText, "a.lex", {}, ""},
      {{"-l", "a.lex", "--color=never", "-j"}, Command::JsonLines, "a.lex", {}, "", "", ColourChoice::Never},
      // -- ends the options of a mode that reads files, and only its first is dropped.
      {{"-a", "--", "-notes.txt"}, Command::AnalyseText, "", {"-notes.txt"}, ""},
      {{"-a", "--", "--"}, Command::AnalyseText, "", {"--"}, ""},
      {{"-j", "-l", "my.lex", "--", "-l", "x"}, Command::JsonLines, "my.lex", {"-l", "x"}, ""},
      {{"-a", "x", "--"}, Command::AnalyseText, "", {"x", "--"}, ""},
      {{"--", "-a"}, Command::Menu, "", {}, "unknown option '--'"},
      // -f takes its FORMAT first; its options and -- follow that.
      {{"-f", "tsv", "-l", "my.lex", "--", "-x"}, Command::Format, "my.lex", {"-x"}, "", "tsv"},
      {{"-l", "my.lex", "-f", "conllu", "t.txt"}, Command::Format, "my.lex", {"t.txt"}, "", "conllu"},
      {{"-f", "-l", "my.lex"}, Command::Format, "", {"my.lex"}, "", "-l"},
      {{"-f"}, Command::Format, "", {}, "option '-f' needs a format"},
      // -k, -t and -e need an argument after their options.
      {{"-k"}, Command::Translate, "", {}, "option '-k' needs a text"},
      {{"-t", "--pIqaD"}, Command::SearchWithHeaders, "", {}, "option '-t' needs a term", "", ColourChoice::Auto, true},
      {{"-l", "my.lex", "-e"}, Command::Search, "my.lex", {}, "option '-e' needs a term"},
      {{"-e", ""}, Command::Search, "", {""}, ""},
      {{"-l"}, Command::Menu, "", {}, "option '-l' needs a file name"},
      {{"-l", ""}, Command::Menu, "", {}, "option '-l' needs a file name"},
      {{"-a", "-l"}, Command::AnalyseText, "", {}, "option '-l' needs a file name"},
      {{"-l", "a.lex", "-l", "b.lex"}, Command::Menu, "a.lex", {}, "option '-l' is given twice"},
      {{"-l", "a.lex", "-a", "-l", "b.lex"}, Command::AnalyseText, "a.lex", {}, "option '-l' is given twice"},
      {{"--color=never", "-a", "--color=always"}, Command::AnalyseText, "", {}, "option '--color' is given twice", "",
       ColourChoice::Never},
      {{"--color"}, Command::Menu, "", {}, "option '--color' takes auto, always or never"},
      {{"--color=", "-k"}, Command::Menu, "", {}, "option '--color' takes auto, always or never"},
      {{"--color=Always"}, Command::Menu, "", {}, "option '--color' takes auto, always or never"},
      {{"--colour=always"}, Command::Menu, "", {}, "unknown option '--colour=always'"},
      {{"-l", "a.lex", "-x"}, Command::Menu, "a.lex", {}, "unknown option '-x'"},
      {{"-K", "paq"}, Command::Menu, "", {}, "unknown option '-K'"},
      {{"--help=x"}, Command::Menu, "", {}, "unknown option '--help=x'"},
      {{""}, Command::Menu, "", {}, "unknown option ''"},
      // --pIqaD, like any option, once, before the mode or right after it.
      {{"--pIqaD"}, Command::Menu, "", {}, "", "", ColourChoice::Auto, true},
      {{"--pIqaD", "-j", "t.txt"}, Command::JsonLines, "", {"t.txt"}, "", "", ColourChoice::Auto, true},
      {{"--pIqaD", "-l", "my.lex", "-a"}, Command::AnalyseText, "my.lex", {}, "", "", ColourChoice::Auto, true},
      {{"-l", "my.lex", "--pIqaD", "-k", "Sop"}, Command::Translate, "my.lex", {"Sop"}, "", "", ColourChoice::Auto, true},
      {{"-k", "--pIqaD", "Sop"}, Command::Translate, "", {"Sop"}, "", "", ColourChoice::Auto, true},
      {{"-k", "Sop", "--pIqaD"}, Command::Translate, "", {"Sop", "--pIqaD"}, ""},
      {{"--pIqaD", "--pIqaD"}, Command::Menu, "", {}, "option '--pIqaD' is given twice", "", ColourChoice::Auto, true},
      {{"--piqad"}, Command::Menu, "", {}, "unknown option '--piqad'"},
  };
  for (const auto& c : cases) {
    std::string shown;
    for (const std::string& arg : c.args) shown += "[" + arg + "]";
    SCOPED_TRACE(shown);
    const CommandLine line = parse_command_line(c.args);
    EXPECT_EQ(line.mode, c.mode);
    EXPECT_EQ(line.lexicon, c.lexicon);
    EXPECT_EQ(line.operands, c.operands);
    EXPECT_EQ(line.error == CommandLine::Error::None, c.error.empty());
    EXPECT_EQ(command_line_error(line), c.error);
    EXPECT_EQ(line.format, c.format);
    EXPECT_EQ(line.colour, c.colour);
    EXPECT_EQ(line.piqad, c.piqad);
  }
}

}  // namespace
}  // namespace dralvex
