// The command line as data: every mode and option with its usage line, the
// parser that reads the arguments by that table, and the help text it gives.
#ifndef DRALVEX_CONSOLE_COMMAND_LINE_H_
#define DRALVEX_CONSOLE_COMMAND_LINE_H_

#include <string>
#include <string_view>
#include <vector>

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
  UseLexicon,         // -l FILE, an option
};

struct CommandLine {
  enum class Error { None, UnknownOption, MissingValue, Repeated };

  Command mode = Command::Menu;
  std::string lexicon;                // the -l FILE; empty when not given
  std::string format;                 // the FORMAT of -f
  std::vector<std::string> operands;  // the arguments after the mode and its options
  Error error = Error::None;
  std::string offending;  // the unknown mode, or the option lacking its value or given twice
};

enum class RowKind {
  Mode,      // the first argument after the options; what follows are its arguments
  FileMode,  // a mode whose arguments are files: "--" ends the options before them
  Option,    // stands before the mode or right after it
};

struct CommandRow {
  std::string_view names[2];  // the second is empty for most
  std::string_view operands;  // as the usage shows them; an option's is its value
  Command command;
  RowKind kind;
  std::string_view summary;
  // An option's value, the next argument, is stored here, and so is that
  // of a mode that takes one before its options (-f FORMAT); `value_name`
  // says what is missing when there is none.
  std::string CommandLine::*value = nullptr;
  std::string_view value_name = "";
};

// In the order of the help text.
inline constexpr CommandRow COMMANDS[] = {
    {{"-k", ""}, "TEXT...", Command::Translate, RowKind::Mode, "translate each TEXT as a line typed at menu choice 1"},
    {{"-t", ""}, "TERM...", Command::SearchWithHeaders, RowKind::Mode, "search the English glosses for each TERM, under a header"},
    {{"-e", ""}, "TERM...", Command::Search, RowKind::Mode, "the same without headers; stops at a TERM shorter than 3 bytes"},
    {{"-a", ""}, "[FILE...]", Command::AnalyseText, RowKind::FileMode, "analyse each FILE (none or -: standard input): result records"},
    {{"-j", ""}, "[FILE...]", Command::JsonLines, RowKind::FileMode, "the same as JSON Lines: one object a word, with its morphemes"},
    {{"-f", ""}, "FORMAT [FILE...]", Command::Format, RowKind::FileMode,
     "the same in FORMAT: tsv, conllu, json (-j) or records (-a)", &CommandLine::format, "a format"},
    {{"-h", "--help"}, "", Command::Help, RowKind::Mode, "print this help"},
    {{"--version", ""}, "", Command::Version, RowKind::Mode, "print the version"},
    {{"-l", ""}, "FILE", Command::UseLexicon, RowKind::Option, "use FILE as the lexicon instead of zev.lex, to read and to save",
     &CommandLine::lexicon, "a file name"},
};

// Reads the arguments after the program name: options, a mode (with its
// value, for a mode that takes one), options again, then the mode's
// arguments. After a FileMode a "--" ends the
// options and is dropped, so every later argument is a file. A first
// argument after the options that is no mode is UnknownOption; an option
// without a value (or with an empty one) is MissingValue, one given twice
// Repeated. The parse stops at the first error.
CommandLine parse_command_line(const std::vector<std::string>& args);

// What is missing when `option` has no value, such as "a file name".
std::string_view missing_value(std::string_view option);

// The usage lines of COMMANDS, each mode and option on a line.
std::string usage_text();

}  // namespace dralvex

#endif  // DRALVEX_CONSOLE_COMMAND_LINE_H_
