// The program's state, created once in main (or in a test) and handed to
// every dialog.
#ifndef DRALVEX_CONSOLE_PROGRAM_H_
#define DRALVEX_CONSOLE_PROGRAM_H_

#include <istream>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/analysis.h"
#include "analysis/workspace.h"
#include "console/results_log.h"
#include "io/console_io.h"
#include "io/file_system.h"
#include "lexicon/lexicon.h"
#include "lexicon/lexicon_file.h"

namespace dralvex {

// The text that makes the translation and the English search ask the user
// for one line after another.
inline constexpr std::string_view ASK_USER = "*NONE*";

struct Program {
  Program(std::istream& in, std::ostream& out, FileSystem& file_system)
      : console(in, out), fs(file_system), log(fs, console) {}
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  Console console;
  FileSystem& fs;
  Lexicon lexicon;
  LexiconFile lexicon_file{std::string("./") + LEXICON_FILE_NAME, LEXICON_FILE_NAME};
  AnalysisWorkspace workspace;
  ResultsLog log;
  LexiconWalk walk = LexiconWalk::Indexed;
};

// Start-up, then the argument path (args are those after the program name)
// or the main menu. Returns the exit status, always 0.
int run_program(Program& program, const std::vector<std::string>& args);

}  // namespace dralvex

#endif  // DRALVEX_CONSOLE_PROGRAM_H_
