// The program's state, created once in main (or in a test) and handed to
// every dialog.
#ifndef DRALVEX_APP_PROGRAM_H_
#define DRALVEX_APP_PROGRAM_H_

#include <istream>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/klingon_letters.h"
#include "analysis/lexicon_walk.h"
#include "analysis/suggestions.h"
#include "render/output_cache.h"
#include "app/progress_line.h"
#include "app/results_log.h"
#include "io/console_io.h"
#include "io/file_system.h"
#include "terminal/terminal.h"
#include "lexicon/lexicon.h"
#include "lexicon/lexicon_file.h"

namespace dralvex {

// The text that makes the translation and the English search ask the user
// for one line after another.
inline constexpr std::string_view ASK_USER = "*NONE*";

struct Program {
  // `in` is the keyboard of the menu and its dialogs; `standard_input` the
  // same input read as a file, by the filter modes.
  Program(std::istream& in, std::ostream& out, std::ostream& errors, InputFile& standard_input, FileSystem& file_system)
      : console(in, out, errors), standard_input(standard_input), fs(file_system), log(fs, console) {}
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  Console console;
  InputFile& standard_input;
  FileSystem& fs;
  Lexicon lexicon;
  LexiconFile lexicon_file{std::string("./") + LEXICON_FILE_NAME, LEXICON_FILE_NAME};
  // The lexicon installed with the program, read when there is no zev.lex;
  // empty for none.
  std::string installed_lexicon;
  // The dictionary's word classes, installed beside the lexicon and read
  // by the modes that show the grammar; empty for none.
  std::string installed_grammar;
  ResultsLog log;
  LexiconWalk walk = LexiconWalk::Indexed;
  Suggester suggester{lexicon};
  Script script = Script::Latin;  // of the Klingon words written: --pIqaD makes it pIqaD
  int language = ENGLISH;         // of the stem glosses: --lang LANG makes it a translation
  bool show_progress = false;     // the filter modes draw a progress line on standard error
  bool output_is_terminal = false;  // standard output is a terminal: word help is shown there
  int terminal_width = 0;      // of standard error's terminal, in columns; 0 when not known
  int output_width = 0;        // of standard output's terminal, in columns; 0 when it is none
  ProgressLine::Clock progress_clock = &std::chrono::steady_clock::now;
  ColourChoice colour = ColourChoice::Auto;  // as --color gave it
  // The capacity of the cache of finished output that the filter modes and
  // text-file analysis keep for each run; 0 for none.
  std::size_t output_cache_bytes = OutputCache::DEFAULT_CAPACITY;
};

// Exit statuses: an input that could not be read or output that could not
// be written gives 1, a command line that cannot be used 2. A signal that
// ends a save or a copy gives 128 + its number.
inline constexpr int EXIT_OK = 0;
inline constexpr int EXIT_TROUBLE = 1;
inline constexpr int EXIT_USAGE = 2;

// Reads the command line (args are those after the program name), then runs
// the mode it names, or start-up and the main menu. Returns the exit status;
// in every mode, output that could not be written is told on standard error
// and gives 1.
int run_program(Program& program, const std::vector<std::string>& args);

}  // namespace dralvex

#endif  // DRALVEX_APP_PROGRAM_H_
