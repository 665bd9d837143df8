/*
 * Gives in-process tests their surroundings: a temporary current folder, whole program runs on
 * strings, and short texts for failure messages. The run functions build a TestProgram on the
 * given file system, run it to its end and then collect what it printed. The form without a file
 * system uses the real disk, so relative names land in the current folder, which a living
 * TemporaryFolder decides.
 */
#include "support/test_support.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <system_error>

namespace dralvex::testing {

TemporaryFolder::TemporaryFolder() {
  char current[4096];
  if (getcwd(current, sizeof current) == nullptr) throw std::runtime_error("getcwd");
  // Kept before the folder changes, because the destructor has to return there.
  previous_ = current;
  const char* base = getenv("TMPDIR");
  std::string pattern = std::string(base ? base : "/tmp") + "/dralvex-test-XXXXXX";
  // mkdtemp replaces the six X in the string itself, so afterwards `pattern` is the path of the
  // new folder.
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp");
  path_ = pattern;
  if (chdir(path_.c_str()) != 0) throw std::runtime_error("chdir");
}

TemporaryFolder::~TemporaryFolder() {
  // The folder is left before it is removed. If the way back fails, it stays on disk.
  if (chdir(previous_.c_str()) != 0) return;
  // With an error code remove_all reports a failure instead of throwing, which a destructor must
  // not do.
  std::error_code error;
  std::filesystem::remove_all(path_, error);
  if (error) std::fprintf(stderr, "cannot remove %s: %s\n", path_.c_str(), error.message().c_str());
}

void TemporaryFolder::write(const std::string& name, const std::string& bytes) const {
  std::ofstream out(path_ + "/" + name, std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string TemporaryFolder::read(const std::string& name) const {
  std::ifstream in(path_ + "/" + name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool TemporaryFolder::exists(const std::string& name) const {
  struct stat info;
  return stat((path_ + "/" + name).c_str(), &info) == 0;
}

std::string run_session(FileSystem& fs, const std::vector<std::string>& args, const std::string& input) {
  TestProgram test(fs, input);
  run_program(test.program, args);
  return test.output();
}

RunResult run_command(FileSystem& fs, const std::vector<std::string>& args, const std::string& input) {
  TestProgram test(fs, input);
  const int status = run_program(test.program, args);
  return {test.output(), test.errors(), status};
}

std::string run_session(const std::vector<std::string>& args, const std::string& input) {
  PosixFileSystem fs;
  return run_session(fs, args, input);
}

std::string data_file(const std::string& name) { return std::string(DRALVEX_DATA) + "/" + name; }

std::string full_lexicon_file() { return DRALVEX_FULL_LEXICON; }

std::string first_difference(const std::string& a, const std::string& b) {
  if (a == b) return "";
  std::size_t at = 0;
  while (at < a.size() && at < b.size() && a[at] == b[at]) ++at;
  // When one text is the beginning of the other, `at` equals its length and substr gives "". For
  // "abc" and "abd" the result is: at byte 2: "c" against "d".
  return "at byte " + std::to_string(at) + ": \"" + a.substr(at, 60) + "\" against \"" + b.substr(at, 60) + "\"";
}

std::string file_bytes(const std::string& path) {
  PosixFileSystem disk;
  std::string bytes;
  // An EXPECT records the failure and goes on, since a fatal assertion cannot be used in a
  // function that returns a value.
  EXPECT_TRUE(read_whole_file(disk, path, bytes)) << path;
  return bytes;
}

std::string describe(const std::vector<ReadingCopy>& readings) {
  std::string text;
  for (const ReadingCopy& r : readings) {
    text += std::to_string(r.kind) + (r.warning ? " (warned) " : " ") + r.word + ": " + r.english + "\n  ";
    for (const MorphemeCopy& m : r.morphemes) {
      text += " " + m.form + " (" + std::string(morpheme_role_name(m.role));
      if (m.type != 0) text += " " + std::to_string(m.type);
      text += ": " + m.gloss + m.object_gloss + ")";
    }
    text += "\n";
  }
  return text;
}

}  // namespace dralvex::testing
