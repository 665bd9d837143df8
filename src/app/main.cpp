#include <unistd.h>

#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "app/program.h"
#include "io/file_system.h"
#include "io/installation.h"
#include "terminal/history_file.h"
#include "terminal/terminal.h"

int main(int argc, char** argv) {
  // Unsynchronised streams are buffered; the console flushes before reads.
  std::ios::sync_with_stdio(false);
  dralvex::PosixFileSystem fs;
  const auto standard_input = dralvex::standard_input();
  dralvex::Program program(std::cin, std::cout, std::cerr, *standard_input, fs);
  // Progress belongs on a terminal, and only while the results go elsewhere.
  program.show_progress = isatty(STDERR_FILENO) == 1 && isatty(STDOUT_FILENO) == 0;
  program.output_is_terminal = isatty(STDOUT_FILENO) == 1;
  program.installed_lexicon = dralvex::beside_program(DRALVEX_INSTALLED_LEXICON);
  program.installed_grammar = dralvex::beside_program(DRALVEX_INSTALLED_GRAMMAR);
  program.terminal_width = dralvex::terminal_width(STDERR_FILENO);
  program.output_width = dralvex::terminal_width(STDOUT_FILENO);
  // Decided once for each stream: a name's control bytes never drive the
  // user's terminal, and a file or a pipe gets them as they are.
  if (program.output_is_terminal) program.console.show_controls_visibly();
  if (isatty(STDERR_FILENO) == 1) program.console.show_error_controls_visibly();
  // Long runs of output go straight to it, not through the stream's buffer.
  program.console.write_straight_to(STDOUT_FILENO);
  const auto keyboard =
      dralvex::open_terminal_keyboard(dralvex::history_file_path(std::getenv("XDG_STATE_HOME"), std::getenv("HOME")));
  program.console.attach_keyboard(keyboard.get());
  const std::vector<std::string> args(argv + 1, argv + argc);
  return dralvex::run_program(program, args);
}
