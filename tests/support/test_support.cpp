#include "support/test_support.h"

#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <stdexcept>
#include <sys/stat.h>

namespace dralvex::testing {

TemporaryFolder::TemporaryFolder() {
  char current[4096];
  if (getcwd(current, sizeof current) == nullptr) throw std::runtime_error("getcwd");
  previous_ = current;
  const char* base = getenv("TMPDIR");
  std::string pattern = std::string(base ? base : "/tmp") + "/dralvex-test-XXXXXX";
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp");
  path_ = pattern;
  if (chdir(path_.c_str()) != 0) throw std::runtime_error("chdir");
}

TemporaryFolder::~TemporaryFolder() {
  if (chdir(previous_.c_str()) != 0) return;
  const std::string command = "rm -rf '" + path_ + "'";
  if (std::system(command.c_str()) != 0) std::perror("rm");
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

std::string run_session(const std::vector<std::string>& args, const std::string& input) {
  TestProgram test(input);
  run_program(test.program, args);
  return test.output();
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

std::string shared_data(const std::string& name) { return std::string(DRALVEX_SHARED_DATA) + "/" + name; }

}  // namespace dralvex::testing
