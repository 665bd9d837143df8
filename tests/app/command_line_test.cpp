/*
 * Checks the command line from its arguments to what the program prints. Tables of cases go
 * through the parser and the word wrapper, while the help and the text modes are run as a whole in
 * a TestProgram whose output is then read back. The completion script and the manual page are read
 * from the source tree and compared with the command and format tables, so a new mode, option or
 * format must be entered in those files too or a test here fails.
 */
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/filter_modes.h"
#include "app/program.h"
#include "support/test_support.h"

namespace dralvex {
namespace {

// Parsing stops at the first error but keeps what came before it, and the rows state both. For "-l
// a.lex -l b.lex" the lexicon stays a.lex beside the error, and for "--color= -k" the mode stays
// Menu because -k is not reached.
TEST(ParseCommandLine, OptionsModesEndOfOptionsAndErrors) {
  const struct {
    std::vector<std::string> args;
    Command mode;
    std::string lexicon;
    std::vector<std::string> operands;
    std::string error;  // as a usage error says it; empty for none
    // The last three fields have defaults, so most rows can end at the error. A row that sets the
    // colour or piqad must spell out the fields before it, as values are matched by position.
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
    // Brackets round each argument keep an empty one visible: "-l" with an empty name shows as
    // [-l][].
    for (const std::string& arg : c.args) shown += "[" + arg + "]";
    SCOPED_TRACE(shown);
    const CommandLine line = parse_command_line(c.args);
    EXPECT_EQ(line.mode, c.mode);
    EXPECT_EQ(line.lexicon, c.lexicon);
    EXPECT_EQ(line.operands, c.operands);
    // The error code and its text are checked apart: the code must be None in just those rows that
    // expect no text, and command_line_error must then return an empty string.
    EXPECT_EQ(line.error == CommandLine::Error::None, c.error.empty());
    EXPECT_EQ(command_line_error(line), c.error);
    EXPECT_EQ(line.format, c.format);
    EXPECT_EQ(line.colour, c.colour);
    EXPECT_EQ(line.piqad, c.piqad);
  }
}

// Reads a file whole, its name relative to the DRALVEX_SOURCE folder. Binary mode keeps the bytes
// as they are, so line ends are not translated before a comparison. A file that can't be opened
// records a failure and gives an empty string, and the calling test goes on.
std::string source_file(const std::string& name) {
  std::ifstream in(std::string(DRALVEX_SOURCE) + "/" + name, std::ios::binary);
  EXPECT_TRUE(in) << name;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// A line feed at the very end adds no empty last line, but empty lines in between are kept.
std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The indent counts against the columns of the first line but is not written there, as the caller
// has already filled that space. With indent 2 and 8 columns, "ab cd" takes 7, and " ef" would
// make 10, so ef moves to a line that does start with two blanks. A word too long for the columns
// stays whole, and a blank inside a word is no place to break.
TEST(WrapWords, FillsLinesUpToTheColumnsAndIndentsTheLaterOnes) {
  const struct {
    std::vector<std::string> words;
    std::size_t indent, columns;
    std::string wrapped;
  } cases[] = {
      {{"ab", "cd", "ef"}, 0, 5, "ab cd\nef"},
      {{"ab", "cd", "ef"}, 2, 8, "ab cd\n  ef"},
      {{"ab", "cd"}, 3, 8, "ab cd"},  // 3 + "ab cd" is 8 columns
      {{"abcdefghij", "x"}, 2, 6, "abcdefghij\n  x"},
      {{"records (-a)"}, 0, 8, "records (-a)"},
      {{}, 4, 10, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(wrap_words(c.words, c.indent, c.columns), c.wrapped) << c.wrapped;
  // Runs of blanks and blanks at either end give no empty words. The manual page test relies on
  // this when it looks at the last character of each word.
  EXPECT_EQ(words_of("  a  b c "), (std::vector<std::string>{"a", "b", "c"}));
}

// Every line of the help within 80 columns, the summaries in one column.
TEST(Help, EveryLineFitsEightyColumnsAndEveryFormatIsListed) {
  testing::TestProgram test;
  run_program(test.program, {"--help"});
  const std::vector<std::string> lines = lines_of(test.output());
  // Guards the loops below, which would find nothing to complain of in an empty help.
  ASSERT_GT(lines.size(), 20u);
  std::size_t summary_column = 0;
  for (const std::string& line : lines) {
    EXPECT_LE(line.size(), HELP_COLUMNS) << line;
    if (line.rfind("  -f ", 0) == 0) summary_column = line.find("the same in FORMAT");
  }
  // Zero means that no line for -f was seen. A summary that was found can't be at column 0, since
  // its line begins with "  -f ".
  ASSERT_NE(summary_column, 0u);
  std::string formats;
  // Gathers the summary of -f with its continuation lines, known by their text starting in the
  // summary column. The first line that starts elsewhere ends the list. The blank added after each
  // piece keeps words apart where lines were joined.
  for (const std::string& line : lines)
    if (line.rfind("  -f ", 0) == 0 || (!formats.empty() && line.find_first_not_of(' ') == summary_column))
      formats += line.substr(summary_column) + " ";
    else if (!formats.empty())
      break;
  // The name is sought with a blank before it, so the tail of a longer word does not count. A
  // format that has a mode must be followed by it in brackets.
  for (const FilterFormatName& row : FILTER_FORMATS)
    EXPECT_NE(formats.find(" " + std::string(row.name) + (row.mode.empty() ? "" : " (" + std::string(row.mode) + ")")),
              std::string::npos)
        << row.name << " in " << formats;
}

// The completion file's lists are those that the command table makes.
TEST(CommandTable, TheCompletionFileHoldsTheTablesLists) {
  const std::string completion = source_file("data/dralvex-completion.bash");
  // The markers include their indent and line feed, so the text between them begins and ends at
  // whole lines and can be compared byte for byte.
  const std::string begin = "  # >>> command table\n", end = "  # <<< command table\n";
  const std::size_t from = completion.find(begin), to = completion.find(end);
  ASSERT_NE(from, std::string::npos);
  ASSERT_NE(to, std::string::npos);
  EXPECT_EQ(completion.substr(from + begin.size(), to - from - begin.size()), completion_lists())
      << "data/dralvex-completion.bash wants these lines between its markers:\n" << completion_lists();
}

// The manual page's own text, its escapes of "-" and fonts undone.
std::string plain_roff(std::string text) {
  // The font escapes and quotes go entirely, while "\-" loses only its backslash. So "\fB\-l\fR"
  // becomes "\-l" in the first loop and "-l" in the second.
  for (const char* escape : {"\\fR", "\\fP", "\\fI", "\\fB", "\\|", "\""})
    for (std::size_t at; (at = text.find(escape)) != std::string::npos;) text.erase(at, std::string(escape).size());
  for (std::size_t at; (at = text.find("\\-")) != std::string::npos;) text.erase(at, 1);
  return text;
}

// Under OPTIONS, an entry (.TP) for every name of the table and none that
// it lacks, and under -f one for each format; each mode in the synopsis.
TEST(CommandTable, TheManualPageHasAnEntryForEveryModeOptionAndFormat) {
  const std::vector<std::string> manual = lines_of(source_file("docs/dralvex.1"));
  std::set<std::string> names, formats, synopsis;
  std::string section;
  for (std::size_t i = 0; i < manual.size(); ++i) {
    // The section holds until the next .SH line. The heading is compared as written, so OPTIONS
    // and SYNOPSIS must stand there without quotes.
    if (manual[i].rfind(".SH ", 0) == 0) section = manual[i].substr(4);
    // Only words that begin with a dash once the escapes are undone are taken, so a mode must
    // stand in the synopsis with nothing joined on before its dash.
    if (section == "SYNOPSIS")
      for (const std::string& word : words_of(plain_roff(manual[i])))
        if (word.rfind("-", 0) == 0) synopsis.insert(word);
    // The tag is the line after .TP, so a .TP on the last line is passed over rather than read
    // past the end.
    if (section != "OPTIONS" || manual[i] != ".TP" || i + 1 == manual.size()) continue;
    // Drops the macro before the first blank, such as ".B". On a line without a blank, npos + 1
    // wraps to 0 and the whole line is kept.
    const std::string tag = plain_roff(manual[i + 1].substr(manual[i + 1].find(' ') + 1));
    // A tag without a dash is taken as the name of a format.
    if (tag.rfind("-", 0) != 0) {
      formats.insert(tag);
      continue;
    }
    // One tag may hold several names and their arguments. "-h, --help" gives -h and --help, a name
    // with "=" is cut before it, and words without a dash are skipped.
    for (std::string word : words_of(tag)) {
      if (word.back() == ',') word.pop_back();
      if (word.rfind("-", 0) == 0) names.insert(word.substr(0, word.find('=')));
    }
  }
  std::set<std::string> expected_names, expected_formats, modes;
  for (const CommandRow& row : COMMANDS)
    for (const std::string_view name : row.names) {
      // A row with fewer names than its array has room for leaves the rest empty.
      if (name.empty()) continue;
      expected_names.emplace(name);
      if (row.kind != RowKind::Option) modes.emplace(name);
    }
  for (const FilterFormatName& row : FILTER_FORMATS) expected_formats.emplace(row.name);
  // Equal sets fail both ways, on a name that the manual lacks and on one that the table lacks.
  // The synopsis is checked only for missing modes, so it may show options as well.
  EXPECT_EQ(names, expected_names);
  EXPECT_EQ(formats, expected_formats);
  for (const std::string& mode : modes) EXPECT_EQ(synopsis.count(mode), 1u) << mode;
}

// At a terminal the shell's prompt after -k, -t and -e starts a line of
// its own; a pipe gets the bytes it always got, without a final line end.
TEST(CommandModes, TheTextModesEndWithALineEndOnlyAtATerminal) {
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"-k", "Sop"}, {"-t", "water"}, {"-e", "water"}, {"-e", "x"}}) {
    for (const bool terminal : {true, false}) {
      SCOPED_TRACE(args[0] + " " + args[1] + (terminal ? " at a terminal" : " piped"));
      // A new program for each run keeps the output of one case out of the next. The terminal flag
      // must be set before the run.
      testing::TestProgram test;
      test.program.output_is_terminal = terminal;
      EXPECT_EQ(run_program(test.program, args), EXIT_OK);
      const std::string output = test.output();
      // The check must stop the test here, because back() on an empty string is undefined.
      ASSERT_FALSE(output.empty());
      EXPECT_EQ(output.back() == '\n', terminal) << output;
      // This closing text must appear in both cases, so only the line end may depend on the
      // terminal.
      EXPECT_NE(output.find("free to use, share and extend"), std::string::npos);
    }
  }
}

}  // namespace
}  // namespace dralvex
