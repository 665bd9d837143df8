// The files of a filter mode, read in blocks: a byte-order mark at a file's
// start is dropped, whatever the blocks it comes in, and nothing else is.
#include "app/input_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "support/memory_file_system.h"
#include "support/test_support.h"

namespace dralvex {
namespace {

// Standard input that hands on at most `step` bytes a read, as a pipe may.
class TricklingInput : public InputFile {
 public:
  TricklingInput(std::string bytes, std::size_t step) : bytes_(std::move(bytes)), step_(step) {}
  std::size_t read(char* buffer, std::size_t size) override {
    const std::size_t n = std::min({size, step_, bytes_.size() - at_});
    bytes_.copy(buffer, n, at_);
    at_ += n;
    return n;
  }

 private:
  std::string bytes_;
  std::size_t step_;
  std::size_t at_ = 0;
};

// What the steps were handed, each file's bytes joined, and each end as "|".
std::string read_back(Program& p, const std::vector<std::string>& names) {
  std::string got;
  InputSteps steps;
  steps.report = [&](const std::string& message) { got += "[" + message + "]"; };
  steps.flush = [] {};
  steps.begin = [](std::string_view, InputFile&) {};
  steps.block = [&](std::string_view block) { got.append(block.data(), block.size()); };
  steps.end = [&] { got += "|"; };
  read_input_files(p, names, steps);
  return got;
}

TEST(InputFiles, AByteOrderMarkAtAFilesStartIsDroppedInBlocksOfAnySize) {
  const std::string bom = "\xEF\xBB\xBF";
  const struct {
    std::string bytes, read;
  } cases[] = {
      {bom + "Sop puq\n", "Sop puq\n|"},
      {bom, "|"},
      {"\xEF\xBB" "x", "\xEF\xBB" "x|"},  // only the whole mark is one
      {"\xEF\xBB", "\xEF\xBB|"},
      {"Sop " + bom, "Sop " + bom + "|"},  // not at the start: text
      {bom + bom, bom + "|"},
      {"", "|"},
  };
  for (const auto& c : cases) {
    for (const std::size_t step : {1u, 2u, 65536u}) {
      SCOPED_TRACE(c.bytes + " in reads of " + std::to_string(step));
      MemoryFileSystem fs;
      std::istringstream keyboard;
      std::ostringstream out, errors;
      TricklingInput input(c.bytes, step);
      Program p(keyboard, out, errors, input, fs);
      EXPECT_EQ(read_back(p, {"-"}), c.read);
    }
  }
}

TEST(InputFiles, EachFileMayStartWithItsOwnMark) {
  MemoryFileSystem fs;
  fs.files["a.txt"] = "\xEF\xBB\xBF" "Sop";
  fs.files["b.txt"] = "\xEF\xBB\xBF" "puq";
  testing::TestProgram t(fs);
  EXPECT_EQ(read_back(t.program, {"a.txt", "missing.txt", "b.txt"}),
            "Sop|[cannot open missing.txt: No such file or directory]puq|");
}

}  // namespace
}  // namespace dralvex
