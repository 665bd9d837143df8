// Reading the files a filter mode is given, one after the other, in blocks.
//
// `read_input_files` takes the names of the command line ("-" or none:
// standard input), opens each (reporting "cannot open NAME: REASON" and
// going on with the next), refuses standard output as input (it would read
// back what is written, without end), and hands the file's blocks to its
// steps, without a byte-order mark at the file's start; a read error is reported as "cannot read NAME: REASON" once what
// was read is handled. It stops once the console's output has failed.
#ifndef DRALVEX_APP_INPUT_FILES_H_
#define DRALVEX_APP_INPUT_FILES_H_

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "app/program.h"

namespace dralvex {

// Input is read in blocks of this size: memory stays the same whatever the
// size of the input.
inline constexpr std::size_t INPUT_BLOCK_SIZE = 65536;

struct InputSteps {
  std::function<void(const std::string& message)> report;  // a message for standard error
  std::function<void()> flush;  // before each read: the reader of a pipe has each answer first
  // A file is open: its name where more than one is read, else empty.
  std::function<void(std::string_view name, InputFile& file)> begin;
  std::function<void(std::string_view block)> block;
  std::function<void()> end;  // the file's last block was handed on
};

// Returns EXIT_OK, or EXIT_TROUBLE where a file could not be opened or read.
int read_input_files(Program& p, const std::vector<std::string>& files, const InputSteps& steps);

}  // namespace dralvex

#endif  // DRALVEX_APP_INPUT_FILES_H_
