#include <iostream>
#include <string>
#include <vector>

#include "console/program.h"
#include "io/file_system.h"

int main(int argc, char** argv) {
  // Unsynchronised streams are buffered; the console flushes before reads.
  std::ios::sync_with_stdio(false);
  dralvex::PosixFileSystem fs;
  dralvex::Program program(std::cin, std::cout, fs);
  const std::vector<std::string> args(argv + 1, argv + argc);
  return dralvex::run_program(program, args);
}
