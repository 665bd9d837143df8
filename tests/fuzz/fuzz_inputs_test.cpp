// Replays the fuzz targets over their seed corpora and the inputs kept from
// faults the fuzzers found, so every test run checks them again.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fuzz/fuzz_targets.h"

namespace dralvex {
namespace {

using Target = void (*)(const std::uint8_t*, std::size_t);

// A target may lack either folder, for instance when it has no regressions yet. Names starting
// with a dot are passed over, and the order of the files is unspecified.
std::vector<std::filesystem::path> inputs_of(const std::string& target) {
  std::vector<std::filesystem::path> inputs;
  for (const char* kind : {"seeds", "regressions"}) {
    const std::filesystem::path folder = std::filesystem::path(DRALVEX_FUZZ_INPUTS) / kind / target;
    if (!std::filesystem::is_directory(folder)) continue;
    for (const auto& file : std::filesystem::directory_iterator(folder))
      if (file.is_regular_file() && file.path().filename().string()[0] != '.') inputs.push_back(file.path());
  }
  return inputs;
}

void replay(const std::string& target, Target run) {
  const std::vector<std::filesystem::path> inputs = inputs_of(target);
  // An empty list would pass without running anything, so a wrong folder or target name fails
  // here.
  ASSERT_FALSE(inputs.empty()) << "no inputs for " << target;
  for (const auto& path : inputs) {
    SCOPED_TRACE(path.string());
    std::ifstream in(path, std::ios::binary);
    // The extra parentheses keep this from being parsed as the declaration of a function.
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    run(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());  // aborts on a fault
  }
}

// Each name given here is also the name of the target's folder under "seeds" and "regressions", so
// the two have to be changed together.
TEST(FuzzInputs, Analyzer) { replay("analyzer", fuzz::analyze_text); }
TEST(FuzzInputs, LexiconFile) { replay("lexicon_file", fuzz::lexicon_round_trip); }
TEST(FuzzInputs, MenuSession) { replay("menu_session", fuzz::menu_session); }
TEST(FuzzInputs, JsonLines) { replay("json_lines", fuzz::json_lines); }
TEST(FuzzInputs, RenderFormats) { replay("render_formats", fuzz::render_formats); }

}  // namespace
}  // namespace dralvex
