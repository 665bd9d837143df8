// The filter modes -a and -j: the words of files or of standard input,
// analysed as text-file analysis does, their results on standard output.
#ifndef DRALVEX_CONSOLE_FILTER_MODES_H_
#define DRALVEX_CONSOLE_FILTER_MODES_H_

#include <string>
#include <vector>

namespace dralvex {

struct Program;

enum class FilterFormat {
  ResultRecords,  // -a: the records a results file gets from menu choice 2, then "\n"
  JsonLines,      // -j: one JSON object a word (console/json_lines.h)
};

// Reads each of `files` in turn, standard input for none and for "-", and
// writes the results of its words as they come. Output is gathered in
// blocks and flushed before every read, so a pipe is answered as soon as a
// word has ended. A file that cannot be opened, or whose read fails, is
// reported on standard error (standard input as "-") and the next one
// taken. Returns 1 when a file could not be opened or read, else 0; output
// that could not be written stops the run (run_program reports it).
int run_filter(Program& p, FilterFormat format, const std::vector<std::string>& files);

}  // namespace dralvex

#endif  // DRALVEX_CONSOLE_FILTER_MODES_H_
