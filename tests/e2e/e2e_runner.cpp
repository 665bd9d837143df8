// Runs the built program through sessions kept as data and compares what it
// prints, byte for byte. Usage: e2e_runner PROGRAM DATA_FOLDER SESSION_FILE...
// With --extract FOLDER SESSION_FILE..., writes each case's keyboard input
// and files into FOLDER instead (seeds for fuzzing): CASE.stdin, CASE.NAME.
//
// A session file holds cases. Each starts with a line "=== NAME" and has
// blocks, each introduced by a line "--- KIND [NAME] [escaped]":
//   --- args            one argument per line ("" for an empty one)
//   --- stdin           the keyboard input (no block: none at all)
//   --- file NAME       a file created in the fresh folder before the run
//   --- folder NAME     a folder created there
//   --- copy PATH NAME  a file copied in from DATA_FOLDER/PATH
//   --- stdout          the expected output, compared byte for byte
//   --- after NAME      the expected bytes of a file after the run
//   --- absent NAME     a file that must not exist after the run
// Empty lines at the end of a block separate it from the next and are not
// part of it. A plain block's text is its lines joined with line feeds,
// without a final one. An "escaped" block is the bytes its lines spell, the
// lines simply run together: \n \r \t \0 \\ and \xHH stand for bytes, so
// every line feed is written as \n. Lines starting with "#" before a case's
// first block are comments.
//   --- define NAME     (before the first case) a text that {{NAME}} stands
//                       for in every later block of the file
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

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

std::vector<std::string> split_words(const std::string& line) {
  std::vector<std::string> words;
  std::istringstream in(line);
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

int hex_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::string unescape(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\' || i + 1 == text.size()) {
      out += text[i];
      continue;
    }
    const char c = text[++i];
    switch (c) {
      case 'n': out += '\n'; break;
      case 'r': out += '\r'; break;
      case 't': out += '\t'; break;
      case '0': out += '\0'; break;
      case '\\': out += '\\'; break;
      case 'x':
        if (i + 2 < text.size() && hex_value(text[i + 1]) >= 0 && hex_value(text[i + 2]) >= 0) {
          out += static_cast<char>(hex_value(text[i + 1]) * 16 + hex_value(text[i + 2]));
          i += 2;
          break;
        }
        [[fallthrough]];
      default: out += '\\'; out += c; break;
    }
  }
  return out;
}

std::vector<Case> read_sessions(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    std::cerr << "cannot read " << path << "\n";
    std::exit(2);
  }
  std::vector<Case> cases;
  std::vector<std::pair<std::string, std::string>> defines;
  Block definition;
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  Block* block = nullptr;
  std::vector<std::string> body;
  auto close_block = [&] {
    if (block == nullptr) return;
    while (!body.empty() && body.back().empty()) body.pop_back();
    const bool escaped = !block->words.empty() && block->words.back() == "escaped";
    if (escaped) block->words.pop_back();
    std::string text;
    for (std::size_t i = 0; i < body.size(); ++i) {
      if (i > 0 && !escaped) text += '\n';
      text += body[i];
    }
    if (escaped) text = unescape(text);
    for (const std::string& line : body) block->lines.push_back(escaped ? unescape(line) : line);
    for (const auto& [name, value] : defines) {
      const std::string token = "{{" + name + "}}";
      for (std::size_t at = text.find(token); at != std::string::npos; at = text.find(token, at + value.size()))
        text.replace(at, token.size(), value);
    }
    block->text = text;
    if (block == &definition) defines.emplace_back(definition.words.empty() ? "" : definition.words[0], text);
    block = nullptr;
    body.clear();
  };
  for (const std::string& line : lines) {
    if (line.rfind("=== ", 0) == 0) {
      close_block();
      cases.push_back({line.substr(4), {}});
    } else if (line.rfind("--- ", 0) == 0) {
      close_block();
      std::vector<std::string> words = split_words(line.substr(4));
      Block next;
      next.kind = words.empty() ? "" : words[0];
      next.words.assign(words.begin() + (words.empty() ? 0 : 1), words.end());
      if (next.kind == "define") {
        definition = next;
        block = &definition;
      } else if (!cases.empty()) {
        cases.back().blocks.push_back(next);
        block = &cases.back().blocks.back();
      }
    } else if (block != nullptr) {
      body.push_back(line);
    }
  }
  close_block();
  return cases;
}

bool write_file(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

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
  std::size_t at = 0;
  while (at < expected.size() && at < actual.size() && expected[at] == actual[at]) ++at;
  std::size_t line_start = expected.rfind('\n', at == 0 ? 0 : at - 1);
  line_start = (line_start == std::string::npos || at == 0) ? 0 : line_start + 1;
  auto show = [](const std::string& text, std::size_t from) {
    std::string out;
    for (std::size_t i = from; i < text.size() && i < from + 400; ++i) {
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

struct RunResult {
  std::string output;
  int status = -1;
  bool timed_out = false;
};

RunResult run_program(const std::string& program, const std::string& folder, const std::vector<std::string>& args,
                      const std::string* input) {
  RunResult result;
  const std::string input_path = folder + "/../stdin";
  const std::string output_path = folder + "/../stdout";
  write_file(input_path, input ? *input : std::string());
  const pid_t child = fork();
  if (child == 0) {
    if (chdir(folder.c_str()) != 0) _exit(127);
    const int in = open(input_path.c_str(), O_RDONLY);
    const int out = open(output_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (in < 0 || out < 0) _exit(127);
    dup2(in, 0);
    dup2(out, 1);
    alarm(60);  // a session that does not end is a failure, not a hang
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    execv(program.c_str(), argv.data());
    _exit(127);
  }
  int status = 0;
  waitpid(child, &status, 0);
  if (WIFSIGNALED(status) && WTERMSIG(status) == SIGALRM) result.timed_out = true;
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  read_file(output_path, result.output);
  return result;
}

std::string make_folder() {
  const char* base = std::getenv("TMPDIR");
  std::string pattern = std::string(base ? base : "/tmp") + "/dralvex-e2e-XXXXXX";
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

void remove_tree(const std::string& path) {
  const std::string command = "rm -rf '" + path + "'";
  if (std::system(command.c_str()) != 0) std::cerr << "could not remove " << path << "\n";
}

// Runs one case; returns the failure report, empty when it passed.
std::string run_case(const std::string& program, const std::string& data, const Case& c) {
  const std::string top = make_folder();
  const std::string work = top + "/work";
  std::vector<std::string> args;
  const std::string* input = nullptr;
  std::string report;
  for (const Block& b : c.blocks) {
    if (b.kind == "args") {
      for (const std::string& line : b.lines) args.push_back(line == "\"\"" ? std::string() : line);
    } else if (b.kind == "stdin") {
      input = &b.text;
    } else if (b.kind == "file" && b.words.size() == 1) {
      write_file(work + "/" + b.words[0], b.text);
    } else if (b.kind == "folder" && b.words.size() == 1) {
      mkdir((work + "/" + b.words[0]).c_str(), 0755);
    } else if (b.kind == "copy" && b.words.size() == 2) {
      std::string bytes;
      if (!read_file(data + "/" + b.words[0], bytes)) report += "    cannot copy " + b.words[0] + "\n";
      write_file(work + "/" + b.words[1], bytes);
    }
  }
  const RunResult run = run_program(program, work, args, input);
  if (run.timed_out) report += "    the program did not end within 60 seconds\n";
  if (run.status != 0) report += "    exit status " + std::to_string(run.status) + "\n";
  for (const Block& b : c.blocks) {
    if (b.kind == "stdout" && run.output != b.text) {
      report += "  standard output:\n" + describe_difference(b.text, run.output);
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
  remove_tree(top);
  return report;
}

}  // namespace

// Writes the inputs of every case as files named by case number.
int extract(const std::string& folder, int count, char** files) {
  int number = 0;
  for (int i = 0; i < count; ++i) {
    for (const Case& c : read_sessions(files[i])) {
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
  char* absolute = realpath(argv[1], nullptr);
  if (absolute == nullptr) {
    std::cerr << "no program at " << argv[1] << "\n";
    return 2;
  }
  const std::string program = absolute;
  std::free(absolute);
  const std::string data = argv[2];
  int passed = 0;
  int failed = 0;
  for (int i = 3; i < argc; ++i) {
    for (const Case& c : read_sessions(argv[i])) {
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
  return failed == 0 ? 0 : 1;
}
