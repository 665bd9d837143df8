// Helpers for in-process tests: a fresh program on string streams, over
// files in memory or in a temporary folder of its own.
#ifndef DRALVEX_TESTS_SUPPORT_TEST_SUPPORT_H_
#define DRALVEX_TESTS_SUPPORT_TEST_SUPPORT_H_

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "analysis/reading_sink.h"
#include "app/program.h"
#include "io/file_system.h"
#include "support/memory_file_system.h"

namespace dralvex::testing {

// Makes a fresh temporary folder the current one for the test's lifetime
// and removes it afterwards.
class TemporaryFolder {
 public:
  TemporaryFolder();
  ~TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  const std::string& path() const { return path_; }
  void write(const std::string& name, const std::string& bytes) const;
  std::string read(const std::string& name) const;  // empty when missing
  bool exists(const std::string& name) const;

 private:
  std::string path_;
  std::string previous_;
};

// A program whose keyboard and standard input are `input` and whose
// standard output and error are strings, on the files of `fs`, or of the
// current folder.
struct TestProgram {
  explicit TestProgram(FileSystem& fs, const std::string& input = "")
      : in(input), standard_input(memory_input(input)), program(in, out, errors_out, *standard_input, fs) {}
  explicit TestProgram(const std::string& input = "") : TestProgram(current_folder, input) {}

  std::string output() const { return out.str(); }
  std::string errors() const { return errors_out.str(); }

  PosixFileSystem current_folder;
  std::istringstream in;
  std::unique_ptr<InputFile> standard_input;
  std::ostringstream out;
  std::ostringstream errors_out;
  Program program;
};

// What a whole run printed, and its exit status.
struct RunResult {
  std::string output;
  std::string errors;
  int status;
};
RunResult run_command(FileSystem& fs, const std::vector<std::string>& args, const std::string& input = "");

// Runs the whole program (start-up included) with the given arguments and
// keyboard input on the files of `fs`; returns what it printed.
std::string run_session(FileSystem& fs, const std::vector<std::string>& args, const std::string& input = "");
// The same in the current folder.
std::string run_session(const std::vector<std::string>& args, const std::string& input = "");

// Path of a file of the repository's data folder (data/text.txt, ...).
std::string data_file(const std::string& name);

// The bytes of a file on disk; a failure to read it fails the test.
std::string file_bytes(const std::string& path);

// Path of the lexicon file that fills the lexicon exactly: data/lexicon.lex
// and padding rows, made by the build.
std::string full_lexicon_file();

// Where two long texts first differ, with a little of each from there; ""
// when they are equal. Keeps failure messages short, unlike a whole diff.
std::string first_difference(const std::string& a, const std::string& b);

// The readings one per line, for failure messages.
std::string describe(const std::vector<ReadingCopy>& readings);

}  // namespace dralvex::testing

#endif  // DRALVEX_TESTS_SUPPORT_TEST_SUPPORT_H_
