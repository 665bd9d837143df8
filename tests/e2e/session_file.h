// Session files: the end-to-end cases kept as data, and the screens they
// share with the in-process tests.
//
// A session file holds cases. Each starts with a line "=== NAME" and has
// blocks, each introduced by a line "--- KIND [NAME] [escaped]":
//   --- args            one argument per line ("" for an empty one)
//   --- stdin           the keyboard input (no block: none at all)
//   --- file NAME       a file created in the fresh folder before the run
//   --- folder NAME     a folder created there
//   --- copy PATH NAME  a file copied in from DATA_FOLDER/PATH
//   --- link TARGET NAME  a symbolic link NAME to TARGET, made there
//   --- fifo NAME       a named pipe made there
//   --- stdout          the expected output, compared byte for byte
//   --- stderr          the expected standard error (no block: not checked)
//   --- status N        the expected exit status (no block: 0)
//   --- after NAME      the expected bytes of a file after the run
//   --- absent NAME     a file that must not exist after the run
// Empty lines at the end of a block separate it from the next and are not
// part of it. A plain block's text is its lines joined with line feeds,
// without a final one. An "escaped" block is the bytes its lines spell, the
// lines simply run together: \n \r \t \0 \\ and \xHH stand for bytes, so
// every line feed is written as \n. Lines starting with "#" before a case's
// first block are comments.
//   --- define NAME     (before the first case) a text that {{NAME}} stands
//                       for in every later block of the file; a name is
//                       defined once
//   --- include PATH    (before the first case) reads the file PATH,
//                       relative to this one, as if written here: the
//                       screens every session shares are in screens.inc
#ifndef DRALVEX_TESTS_E2E_SESSION_FILE_H_
#define DRALVEX_TESTS_E2E_SESSION_FILE_H_

#include <string>
#include <utility>
#include <vector>

namespace dralvex::sessions {

struct Block {
  std::string kind;
  std::vector<std::string> words;  // what follows the kind on the marker line
  std::vector<std::string> lines;  // the block's lines, escapes applied to each
  std::string text;
};

struct Case {
  std::string name;
  std::vector<Block> blocks;
};

struct SessionFile {
  std::vector<Case> cases;
  std::vector<std::pair<std::string, std::string>> defines;  // name and text, in order
};

// Reads `path` with its includes. A file that cannot be read, or a name
// defined twice, is reported on stderr and ends the process with status 2.
SessionFile read_session_file(const std::string& path);

}  // namespace dralvex::sessions

#endif  // DRALVEX_TESTS_E2E_SESSION_FILE_H_
