// Whole-process figures for the batch job.
//
//   batch_job time DIR STDIN OUT -- PROGRAM [ARG...]
//     runs PROGRAM in DIR with STDIN as its input and OUT as its output and
//     prints "wall_seconds max_rss_kib".
//   batch_job replay CONSOLE RESULTS DIR
//     writes the bytes of a finished job the way the job must, and nothing
//     more: CONSOLE to /dev/null in blocks of 64 KiB, the records of RESULTS
//     into DIR/replay.log in blocks of whole records of at most 64 KiB, then
//     that log renamed to the new DIR/replay.results (or copied there where
//     it cannot be). Prints "wall_seconds records".
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

double seconds_since(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

bool write_all(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = write(fd, bytes.data(), bytes.size());
    if (n <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

std::string read_file(const char* path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream all;
  all << in.rdbuf();
  return all.str();
}

int time_program(char** argv) {
  const char* dir = argv[2];
  const char* input = argv[3];
  const char* output = argv[4];
  char** program = argv + 6;
  const auto start = std::chrono::steady_clock::now();
  const pid_t child = fork();
  if (child == 0) {
    const int in = open(input, O_RDONLY);
    const int out = open(output, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (in < 0 || out < 0 || chdir(dir) != 0) _exit(127);
    dup2(in, 0);
    dup2(out, 1);
    execv(program[0], program);
    _exit(127);
  }
  int status = 0;
  struct rusage usage;
  wait4(child, &status, 0, &usage);
  const double wall = seconds_since(start);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    std::fprintf(stderr, "the program failed (status %d)\n", status);
    return 1;
  }
  std::printf("%.3f %ld\n", wall, usage.ru_maxrss);
  return 0;
}

// A record is an optional ordering warning, a line feed and a result line;
// only a not-found line ends in a line feed of its own.
std::vector<std::string_view> split_records(std::string_view log) {
  constexpr std::string_view warning = "\n Incorrect suffix ordering.\n";
  std::vector<std::string_view> records;
  std::size_t at = 0;
  while (at < log.size()) {
    std::size_t line = at;
    if (log.compare(at, warning.size(), warning) == 0) line += warning.size();
    std::size_t end = log.find('\n', line + 1);
    if (end == std::string_view::npos) end = log.size();
    if (log.compare(line, 5, "\n X: ") == 0 && end < log.size()) ++end;
    records.push_back(log.substr(at, end - at));
    at = end;
  }
  return records;
}

int replay(char** argv) {
  const std::string console = read_file(argv[2]);
  const std::string results = read_file(argv[3]);
  const std::string log_path = std::string(argv[4]) + "/replay.log";
  const std::string results_path = std::string(argv[4]) + "/replay.results";
  unlink(log_path.c_str());
  unlink(results_path.c_str());
  const std::vector<std::string_view> records = split_records(results);

  constexpr std::size_t BLOCK = 65536;
  const auto start = std::chrono::steady_clock::now();
  const int null = open("/dev/null", O_WRONLY);
  for (std::size_t at = 0; at < console.size(); at += BLOCK) write_all(null, std::string_view(console).substr(at, BLOCK));
  close(null);
  const int log = open(log_path.c_str(), O_WRONLY | O_APPEND | O_CREAT, 0644);
  std::string_view results_left = results;
  std::size_t in_block = 0;
  for (const std::string_view record : records) {
    if (in_block != 0 && in_block + record.size() > BLOCK) {
      write_all(log, results_left.substr(0, in_block));
      results_left.remove_prefix(in_block);
      in_block = 0;
    }
    in_block += record.size();
  }
  write_all(log, results_left);
  close(log);
  if (renameat2(AT_FDCWD, log_path.c_str(), AT_FDCWD, results_path.c_str(), RENAME_NOREPLACE) != 0) {
    const int from = open(log_path.c_str(), O_RDONLY);
    const int to = open(results_path.c_str(), O_WRONLY | O_APPEND | O_CREAT, 0644);
    std::vector<char> block(BLOCK);
    for (ssize_t n; (n = read(from, block.data(), block.size())) > 0;)
      write_all(to, std::string_view(block.data(), static_cast<std::size_t>(n)));
    close(from);
    close(to);
    unlink(log_path.c_str());
  }
  std::printf("%.3f %zu\n", seconds_since(start), records.size());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 7 && std::strcmp(argv[1], "time") == 0 && std::strcmp(argv[5], "--") == 0) return time_program(argv);
  if (argc == 5 && std::strcmp(argv[1], "replay") == 0) return replay(argv);
  std::fprintf(stderr, "usage: batch_job time DIR STDIN OUT -- PROGRAM [ARG...]\n"
                       "       batch_job replay CONSOLE RESULTS DIR\n");
  return 2;
}
