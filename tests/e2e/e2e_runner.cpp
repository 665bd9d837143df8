// Runs the built program through sessions kept as data and compares what it
// prints, byte for byte. Usage: e2e_runner PROGRAM DATA_FOLDER SESSION_FILE...
// With --extract FOLDER SESSION_FILE..., writes each case's keyboard input
// and files into FOLDER instead (seeds for fuzzing): CASE.stdin, CASE.NAME.
//
// The format of a session file is described in session_file.h.
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include "e2e/session_file.h"

namespace {

using dralvex::sessions::Block;
using dralvex::sessions::Case;

bool write_file(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

// The result tells whether the file could be opened: an empty file gives true and empty bytes,
// while a missing one gives false and leaves `bytes` as it was.
bool read_file(const std::string& path, std::string& bytes) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream all;
  all << in.rdbuf();
  bytes = all.str();
  return true;
}

// Shows both texts with bytes that do not print escaped, from the first
// difference on.
std::string describe_difference(const std::string& expected, const std::string& actual) {
  // `at` becomes the length of the common start. When one text is the beginning of the other, that
  // is the size of the shorter one.
  std::size_t at = 0;
  while (at < expected.size() && at < actual.size() && expected[at] == actual[at]) ++at;
  // Backs up to the start of the line with the difference. For "ab\ncd" against "ab\ncx", `at` is
  // 4, the line feed is found at 2 and line_start is 3. Searching from at - 1 keeps a line feed at
  // the difference itself from being taken. Both texts agree up to `at`, so the position fits
  // both.
  std::size_t line_start = expected.rfind('\n', at == 0 ? 0 : at - 1);
  line_start = (line_start == std::string::npos || at == 0) ? 0 : line_start + 1;
  auto show = [](const std::string& text, std::size_t from) {
    std::string out;
    for (std::size_t i = from; i < text.size() && i < from + 400; ++i) {
      // As a signed char, a byte from 0x80 up would be negative and would be widened to more than
      // two hex digits below.
      const unsigned char c = static_cast<unsigned char>(text[i]);
      if (c == '\n') {
        out += "\\n\n        ";
      } else if (c == '\t') {
        out += "\\t";
      } else if (c < 0x20 || c >= 0x7f) {
        char hex[8];
        std::snprintf(hex, sizeof hex, "\\x%02x", c);
        out += hex;
      } else {
        out += static_cast<char>(c);
      }
    }
    return out;
  };
  std::ostringstream text;
  text << "    first difference at byte " << at << " (expected " << expected.size() << " bytes, got "
       << actual.size() << ")\n";
  text << "    expected: " << show(expected, line_start) << "\n";
  text << "    actual:   " << show(actual, line_start) << "\n";
  return text.str();
}

// `status` is the exit status, or 128 plus the signal number when a signal ended the program;
// signal 11 gives 139.
struct RunResult {
  std::string output;
  std::string errors;
  int status = -1;
  bool timed_out = false;
};

// Runs the program with `folder` as its working directory and its three streams tied to files one
// level above, so that the folder itself holds just what the case and the program put there. A
// null `input` becomes an empty file, and the program meets the end of input at its first read.
RunResult run_program(const std::string& program, const std::string& folder, const std::vector<std::string>& args,
                      const std::string* input) {
  RunResult result;
  const std::string input_path = folder + "/../stdin";
  const std::string output_path = folder + "/../stdout";
  const std::string errors_path = folder + "/../stderr";
  write_file(input_path, input ? *input : std::string());
  const pid_t child = fork();
  if (child == 0) {
    // The child leaves through _exit, which skips the exit handlers and stdio buffers it inherited
    // from the runner; a plain exit could print buffered output twice. Status 127 marks a child
    // that never became the program.
    if (chdir(folder.c_str()) != 0) _exit(127);
    const int in = open(input_path.c_str(), O_RDONLY);
    const int out = open(output_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int err = open(errors_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (in < 0 || out < 0 || err < 0) _exit(127);
    dup2(in, 0);
    dup2(out, 1);
    dup2(err, 2);
    // The pending alarm survives execv, and SIGALRM ends a program that does not handle it. That
    // is the signal the parent looks for after waitpid.
    alarm(60);  // a session that does not end is a failure, not a hang
    // execv wants writable pointers and a null at the end. The pointers lead into `program` and
    // `args`, which stay unchanged until the call.
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    execv(program.c_str(), argv.data());
    _exit(127);
  }
  int status = 0;
  // The output files are complete once the child has ended, so they are read after this wait.
  waitpid(child, &status, 0);
  if (WIFSIGNALED(status) && WTERMSIG(status) == SIGALRM) result.timed_out = true;
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  read_file(output_path, result.output);
  read_file(errors_path, result.errors);
  return result;
}

// Returns the top folder; its "work" subfolder is where the program runs, and run_program puts the
// stream files beside it. A failure ends the whole runner with status 2.
std::string make_folder() {
  const char* base = std::getenv("TMPDIR");
  std::string pattern = std::string(base ? base : "/tmp") + "/dralvex-e2e-XXXXXX";
  // mkdtemp writes the chosen name over the X's, so it needs a writable buffer with a closing
  // zero.
  std::vector<char> buffer(pattern.begin(), pattern.end());
  buffer.push_back('\0');
  if (mkdtemp(buffer.data()) == nullptr) {
    std::perror("mkdtemp");
    std::exit(2);
  }
  const std::string top = buffer.data();
  mkdir((top + "/work").c_str(), 0755);
  return top;
}

// The error_code overload reports a failure without throwing, so a leftover folder does not fail
// the case. Symbolic links are removed themselves, not what they point to.
void remove_tree(const std::string& path) {
  std::error_code error;
  std::filesystem::remove_all(path, error);
  if (error) std::cerr << "could not remove " << path << ": " << error.message() << "\n";
}

// Runs one case; returns the failure report, empty when it passed.
std::string run_case(const std::string& program, const std::string& data, const Case& c) {
  const std::string top = make_folder();
  const std::string work = top + "/work";
  std::vector<std::string> args;
  const std::string* input = nullptr;
  int expected_status = 0;
  std::string report;
  // The first pass prepares the run in the order of the blocks, so a "folder" block has to come
  // before a "file" block that puts something in it. Blocks with expectations wait for the second
  // pass.
  for (const Block& b : c.blocks) {
    if (b.kind == "args") {
      for (const std::string& line : b.lines) args.push_back(line == "\"\"" ? std::string() : line);
    } else if (b.kind == "stdin") {
      // Points into the case, which outlives the run; without a "stdin" block it stays null.
      input = &b.text;
    } else if (b.kind == "file" && b.words.size() == 1) {
      write_file(work + "/" + b.words[0], b.text);
    } else if (b.kind == "folder" && b.words.size() == 1) {
      mkdir((work + "/" + b.words[0]).c_str(), 0755);
    } else if (b.kind == "copy" && b.words.size() == 2) {
      std::string bytes;
      if (!read_file(data + "/" + b.words[0], bytes)) report += "    cannot copy " + b.words[0] + "\n";
      write_file(work + "/" + b.words[1], bytes);
    } else if (b.kind == "link" && b.words.size() == 2) {
      // The target is stored as written, so a relative one is resolved from the work folder, and
      // it need not exist.
      if (symlink(b.words[0].c_str(), (work + "/" + b.words[1]).c_str()) != 0) report += "    cannot make a link\n";
    } else if (b.kind == "fifo" && b.words.size() == 1) {
      if (mkfifo((work + "/" + b.words[0]).c_str(), 0644) != 0) report += "    cannot make a FIFO\n";
    } else if (b.kind == "status" && b.words.size() == 1) {
      expected_status = std::atoi(b.words[0].c_str());
    }
  }
  const RunResult run = run_program(program, work, args, input);
  if (run.timed_out) report += "    the program did not end within 60 seconds\n";
  if (run.status != expected_status) report += "    exit status " + std::to_string(run.status) + "\n";
  // The second pass gathers each mismatch into one report instead of stopping at the first.
  for (const Block& b : c.blocks) {
    if (b.kind == "stdout" && run.output != b.text) {
      report += "  standard output:\n" + describe_difference(b.text, run.output);
    } else if (b.kind == "stderr" && run.errors != b.text) {
      report += "  standard error:\n" + describe_difference(b.text, run.errors);
    } else if (b.kind == "after" && b.words.size() == 1) {
      std::string bytes;
      if (!read_file(work + "/" + b.words[0], bytes)) {
        report += "  file " + b.words[0] + " is missing\n";
      } else if (bytes != b.text) {
        report += "  file " + b.words[0] + ":\n" + describe_difference(b.text, bytes);
      }
    } else if (b.kind == "absent" && b.words.size() == 1) {
      struct stat info;
      if (stat((work + "/" + b.words[0]).c_str(), &info) == 0) report += "  file " + b.words[0] + " exists\n";
    }
  }
  // Has to come after the second pass, which still looks at files in the work folder.
  remove_tree(top);
  return report;
}

}  // namespace

// Writes the inputs of every case as files named by case number.
int extract(const std::string& folder, int count, char** files) {
  // The number runs on across session files: with three cases in the first file, the second one
  // starts at 4. A case without input uses up its number too.
  int number = 0;
  for (int i = 0; i < count; ++i) {
    for (const Case& c : dralvex::sessions::read_session_file(files[i]).cases) {
      const std::string stem = folder + "/" + std::to_string(++number);
      for (const Block& b : c.blocks) {
        if (b.kind == "stdin") write_file(stem + ".stdin", b.text);
        if (b.kind == "file" && b.words.size() == 1) write_file(stem + "." + b.words[0], b.text);
      }
    }
  }
  return 0;
}

int main(int argc, char** argv) {
  if (argc >= 4 && std::string(argv[1]) == "--extract") return extract(argv[2], argc - 3, argv + 3);
  if (argc < 4) {
    std::cerr << "usage: e2e_runner PROGRAM DATA_FOLDER SESSION_FILE...\n";
    return 2;
  }
  // The child changes folder before execv, so a relative program path would no longer lead to the
  // program. realpath allocates the result, which is freed once copied.
  char* absolute = realpath(argv[1], nullptr);
  if (absolute == nullptr) {
    std::cerr << "no program at " << argv[1] << "\n";
    return 2;
  }
  const std::string program = absolute;
  std::free(absolute);
  // May stay relative, because the runner itself reads the data files and does not change folder.
  const std::string data = argv[2];
  int passed = 0;
  int failed = 0;
  for (int i = 3; i < argc; ++i) {
    // Binding to the member keeps the whole temporary SessionFile alive for the loop.
    for (const Case& c : dralvex::sessions::read_session_file(argv[i]).cases) {
      const std::string report = run_case(program, data, c);
      if (report.empty()) {
        ++passed;
      } else {
        ++failed;
        std::cout << "FAIL " << argv[i] << ": " << c.name << "\n" << report;
      }
    }
  }
  std::cout << passed << " passed, " << failed << " failed\n";
  // Status 1 means failed cases, and 2 a run that could not be carried out.
  return failed == 0 ? 0 : 1;
}
