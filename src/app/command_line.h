// The command line as data: every mode and option with its usage line, the
// parser that reads the arguments by that table, and the help text it gives.
// The table is the one list of them: the help, the bash completion's lists
// (data/dralvex-completion.bash, checked against completion_lists()) and
// the manual page's entries are checked against it, so a new option is its
// row and the code that uses what the row stores.
#ifndef DRALVEX_APP_COMMAND_LINE_H_
#define DRALVEX_APP_COMMAND_LINE_H_

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "lexicon/lexicon_grammar.h"
#include "terminal/terminal.h"

namespace dralvex {

enum class Command {
  Menu,               // no mode: the main menu
  Translate,          // -k TEXT...
  SearchWithHeaders,  // -t TERM...
  Search,             // -e TERM...
  AnalyseText,        // -a [FILE...]
  JsonLines,          // -j [FILE...]
  Format,             // -f FORMAT [FILE...]
  Generate,           // -g [FILE...]
  Paradigm,           // --paradigm WORD...
  Dictionary,         // -d WORD...
  Help,               // -h, --help
  Version,            // --version
  UseLexicon,         // -l FILE, an option
  Colour,             // --color=WHEN, an option
  WritePiqad,         // --pIqaD, an option
  Suggest,            // --suggest=WHEN, an option
  Language,           // --lang LANG, an option
};

struct CommandRow;

struct CommandLine {
  enum class Error { None, UnknownOption, MissingValue, BadValue, Repeated };

  Command mode = Command::Menu;
  std::string lexicon;  // the -l FILE; empty when not given
  std::string format;   // the FORMAT of -f
  ColourChoice colour = ColourChoice::Auto;
  bool piqad = false;   // --pIqaD: the Klingon words of the output in pIqaD
  bool suggest = true;  // --suggest=never: false, no search for suggestions
  int language = ENGLISH;  // --lang LANG: the language of the stem glosses
  std::vector<std::string> operands;  // the arguments after the mode and its options
  Error error = Error::None;
  std::string offending;               // UnknownOption: the argument that is no mode
  const CommandRow* faulty = nullptr;  // the others: the option (or mode) at fault
};

enum class RowKind {
  Mode,      // the first argument after the options; what follows are its arguments
  FileMode,  // a mode whose arguments are files: "--" ends the options before them
  Option,    // stands before the mode or right after it, at most once
};

// A value a row takes, for the help and the completion, and what the help
// says after it ("json (-j)").
struct ValueName {
  std::string_view name;
  std::string_view note;
};
using ValueNames = std::vector<ValueName> (*)();

// What follows a row's name.
enum class Takes {
  Nothing,
  NextArgument,  // the value is the next argument, which must not be empty
  JoinedValue,   // the value follows the name and "=" in the same argument
  Operands,      // a mode's arguments, at least one: none is a missing value
};

struct CommandRow {
  std::string_view names[2];  // the second is empty for most
  std::string_view operands;  // as the usage shows them; an option's is its value
  Command command;
  RowKind kind;
  std::string_view summary;
  Takes takes = Takes::Nothing;
  // Stores the value (or, for a row that takes nothing, that it was
  // given); false for a value the row does not take.
  bool (*store)(CommandLine& line, std::string_view value) = nullptr;
  // What the value (or an operand) must be, for the messages: "a file name".
  std::string_view value_name = "";
  // The values it takes, which the completion offers; null where any goes
  // (a file name, which the completion completes).
  ValueNames values = nullptr;
  // The help lists the values after the summary.
  bool help_lists_values = false;
};

// The values of -f (the names of FILTER_FORMATS), of --color and of
// --suggest.
std::vector<ValueName> format_values();
std::vector<ValueName> colour_values();
std::vector<ValueName> suggest_values();
std::vector<ValueName> language_values();  // en and TRANSLATION_LANGUAGES

// The rows' stores.
bool store_format(CommandLine& line, std::string_view value);
bool store_colour(CommandLine& line, std::string_view value);  // auto, always or never
bool store_lexicon(CommandLine& line, std::string_view value);
bool store_piqad(CommandLine& line, std::string_view value);
bool store_language(CommandLine& line, std::string_view value);  // en, de, fr, sv, ru, pt, fi, zh-HK or fa
bool store_suggest(CommandLine& line, std::string_view value);  // auto or never

// In the order of the help text.
inline constexpr CommandRow COMMANDS[] = {
    {{"-k", ""}, "TEXT...", Command::Translate, RowKind::Mode, "translate each TEXT as a line typed at menu choice 1",
     Takes::Operands, nullptr, "a text"},
    {{"-t", ""}, "TERM...", Command::SearchWithHeaders, RowKind::Mode, "search the English glosses for each TERM, under a header",
     Takes::Operands, nullptr, "a term"},
    {{"-e", ""}, "TERM...", Command::Search, RowKind::Mode, "the same without headers; stops at a TERM under 3 bytes",
     Takes::Operands, nullptr, "a term"},
    {{"-a", ""}, "[FILE...]", Command::AnalyseText, RowKind::FileMode, "result records of each FILE (none or -: standard input)"},
    {{"-j", ""}, "[FILE...]", Command::JsonLines, RowKind::FileMode, "the same as JSON Lines: an object a word, its morphemes"},
    {{"-f", ""}, "FORMAT [FILE...]", Command::Format, RowKind::FileMode, "the same in FORMAT:", Takes::NextArgument,
     store_format, "a format", format_values, true},
    {{"-g", ""}, "[FILE...]", Command::Generate, RowKind::FileMode, "the word of each analysis line: vI-Sop-pu', Sop PFV"},
    {{"--paradigm", ""}, "WORD...", Command::Paradigm, RowKind::Mode, "a table of each WORD's forms, by prefix or suffix",
     Takes::Operands, nullptr, "a word"},
    {{"-d", ""}, "WORD...", Command::Dictionary, RowKind::Mode, "the dictionary's entries of each WORD, or of its stems",
     Takes::Operands, nullptr, "a word"},
    {{"-h", "--help"}, "", Command::Help, RowKind::Mode, "print this help"},
    {{"--version", ""}, "", Command::Version, RowKind::Mode, "print the version"},
    {{"--color", ""}, "=WHEN", Command::Colour, RowKind::Option, "colour result lines: auto (at a terminal), always, never",
     Takes::JoinedValue, store_colour, "auto, always or never", colour_values},
    {{"-l", ""}, "FILE", Command::UseLexicon, RowKind::Option, "read and save FILE as the lexicon instead of zev.lex",
     Takes::NextArgument, store_lexicon, "a file name"},
    {{"--pIqaD", ""}, "", Command::WritePiqad, RowKind::Option, "write the Klingon words of every output in pIqaD",
     Takes::Nothing, store_piqad},
    {{"--lang", ""}, "LANG", Command::Language, RowKind::Option, "stem glosses in LANG:", Takes::NextArgument,
     store_language, "a language", language_values, true},
    {{"--suggest", ""}, "=WHEN", Command::Suggest, RowKind::Option,
     "suggest spellings for unknown words: auto, never", Takes::JoinedValue,
     store_suggest, "auto or never", suggest_values},
};

// The width that --help and the usage text keep within.
inline constexpr std::size_t HELP_COLUMNS = 80;

// Reads the arguments after the program name: options, a mode (with its
// value, for a mode that takes one), options again, then the mode's
// arguments. After a FileMode a "--" ends the options and is dropped, so
// every later argument is a file. A first argument after the options that
// is no mode is UnknownOption; a value that is missing (for a mode that
// takes Operands, no argument after its options) is MissingValue, one
// that the row does not take BadValue (for a joined value, a missing one
// too), an option given twice Repeated. The parse stops at the first error.
CommandLine parse_command_line(const std::vector<std::string>& args);

// What a usage error says: "unknown option '-x'", "option '-l' needs a
// file name", "option '--color' takes auto, always or never", "option '-l'
// is given twice".
std::string command_line_error(const CommandLine& line);

// The usage lines of COMMANDS, each mode and option with its summary, a
// summary too long for HELP_COLUMNS carried on over more lines under its
// first.
std::string usage_text();

// The words of `text`, between runs of blanks.
std::vector<std::string> words_of(std::string_view text);

// Lays out `words`, a blank between two on a line, as lines of at most
// `columns` bytes for a column that starts at `indent`: the first line is
// taken to follow `indent` bytes already written, each later one starts
// with `indent` blanks. A word longer than a line stands alone on its line.
// No line end after the last line.
std::string wrap_words(const std::vector<std::string>& words, std::size_t indent, std::size_t columns);

// The lists of the bash completion, from COMMANDS, as the completion file
// holds them between its markers: the options (a joined value's with "="),
// the modes, the file modes, the rows whose value is the next argument, and
// the values of each row that has a list of them.
std::string completion_lists();

}  // namespace dralvex

#endif  // DRALVEX_APP_COMMAND_LINE_H_
