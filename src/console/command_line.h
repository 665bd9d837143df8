// The command line as data: every mode and option with its usage line, the
// parser that reads the arguments by that table, and the help text it gives.
#ifndef DRALVEX_CONSOLE_COMMAND_LINE_H_
#define DRALVEX_CONSOLE_COMMAND_LINE_H_

#include <string>
#include <string_view>
#include <vector>

#include "io/terminal.h"

namespace dralvex {

enum class Command {
  Menu,               // no mode: the main menu
  Translate,          // -k TEXT...
  SearchWithHeaders,  // -t TERM...
  Search,             // -e TERM...
  AnalyseText,        // -a [FILE...]
  JsonLines,          // -j [FILE...]
  Format,             // -f FORMAT [FILE...]
  Help,               // -h, --help
  Version,            // --version
  UseLexicon,         // -l FILE, an option before the mode
  Colour,             // --color=WHEN, an option before the mode
  WritePiqad,         // --pIqaD, an option before the mode
};

struct CommandRow {
  std::string_view names[2];  // the second is empty for most
  std::string_view operands;  // as the usage shows them; "=..." joins the name
  Command command;
  std::string_view summary;
};

// In the order of the help text. --color, -l and --pIqaD are the options:
// they may stand before a mode, or alone; every other entry is a mode, taken
// as the first argument after them.
inline constexpr CommandRow COMMANDS[] = {
    {{"-k", ""}, "TEXT...", Command::Translate, "translate each TEXT as a line typed at menu choice 1"},
    {{"-t", ""}, "TERM...", Command::SearchWithHeaders, "search the English glosses for each TERM, under a header"},
    {{"-e", ""}, "TERM...", Command::Search, "the same without headers; stops at a TERM shorter than 3 bytes"},
    {{"-a", ""}, "[FILE...]", Command::AnalyseText, "analyse each FILE (none or -: standard input): result records"},
    {{"-j", ""}, "[FILE...]", Command::JsonLines, "the same as JSON Lines: one object a word, with its morphemes"},
    {{"-f", ""}, "FORMAT [FILE...]", Command::Format, "the same in FORMAT: tsv, conllu, gloss, html, json (-j) or records (-a)"},
    {{"-h", "--help"}, "", Command::Help, "print this help"},
    {{"--version", ""}, "", Command::Version, "print the version"},
    {{"--color", ""}, "=WHEN", Command::Colour, "colour result lines: auto (at a terminal), always, never"},
    {{"-l", ""}, "FILE", Command::UseLexicon, "use FILE as the lexicon instead of zev.lex, to read and to save"},
    {{"--pIqaD", ""}, "", Command::WritePiqad, "write the Klingon words of every output in pIqaD"},
};

struct CommandLine {
  enum class Error { None, UnknownOption, MissingFileName, BadColour };

  Command mode = Command::Menu;
  std::string lexicon;                // the -l FILE; empty when not given
  ColourChoice colour = ColourChoice::Auto;
  bool piqad = false;                 // --pIqaD was given
  std::vector<std::string> operands;  // the arguments after the mode
  Error error = Error::None;
  std::string offending;  // the unknown first argument, or the option lacking its file
};

// Reads the arguments after the program name: "-l FILE", "--color=WHEN"
// and "--pIqaD", each at most once and in any order, then a mode and its
// operands. A first argument that is no mode (a second -l or --pIqaD
// included) is UnknownOption; -l without a file name (or with an empty one) is
// MissingFileName; --color without "=auto", "=always" or "=never" is
// BadColour (a second one is UnknownOption).
CommandLine parse_command_line(const std::vector<std::string>& args);

// The usage lines of COMMANDS, each mode and option on a line.
std::string usage_text();

}  // namespace dralvex

#endif  // DRALVEX_CONSOLE_COMMAND_LINE_H_
