// The program as it is, but walking the whole lexicon for every stem: the
// reference the batch job is timed against.
#include <iostream>
#include <string>
#include <vector>

#include "app/program.h"
#include "io/file_system.h"

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  dralvex::PosixFileSystem fs;
  const auto standard_input = dralvex::standard_input();
  dralvex::Program program(std::cin, std::cout, std::cerr, *standard_input, fs);
  program.walk = dralvex::LexiconWalk::Plain;
  const std::vector<std::string> args(argv + 1, argv + argc);
  return dralvex::run_program(program, args);
}
