// The driver's output of words found in the cache of finished output,
// which it refers to where they lie.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "analysis/analyzer.h"
#include "analysis/suggestions.h"
#include "lexicon/lexicon.h"
#include "render/driver.h"
#include "support/gathering_taker.h"

namespace dralvex {
namespace {

// Each word as its bytes: a word that begins with L as 150 bytes, long
// enough to be referred to; any other as itself and a line feed.
class EchoRenderer final : public Renderer {
 public:
  RenderNeeds needs() const override {
    RenderNeeds needs;
    needs.words = WordRule::Split;
    needs.detail = WordAnalysis::Detail::Labels;
    return needs;
  }
  void word(const WordAnalysis& analysis, Output& out) override {
    const std::string_view word = analysis.word();
    out.text(word);
    if (word.front() == 'L') out.text(std::string(150 - word.size() - 1, '.'));
    out.text("\n");
  }
};

std::string echoed(std::string_view text, std::size_t cache_bytes) {
  const Lexicon lexicon;
  Analyzer analyzer(lexicon);
  Suggester suggester(lexicon);
  EchoRenderer renderer;
  GatheringTaker taker;
  // A block larger than all the output: nothing is written before the end.
  Output out(taker.text, Script::Latin, &taker, false, std::size_t{1} << 22, &taker.referred);
  RenderDriver driver(renderer, analyzer, suggester, out, cache_bytes);
  driver.begin_input("");
  driver.feed(text);
  driver.end_input();
  driver.end_run();
  out.write_out();
  return taker.taken;
}

// A long word found again and again while the cache takes a new entry for
// every other word: its table fills while the output still refers to the
// long word's bytes, and the next entry moves that word within its chunk.
// What was referred to must have been written before.
TEST(RenderDriver, BytesFoundInTheCacheAreWrittenBeforeTheyMove) {
  std::string text = "w0 Long Long";
  for (int i = 1; i <= 5000; ++i) text += " w" + std::to_string(i) + " Long";
  const std::string uncached = echoed(text, 0);
  const std::string long_line = "Long" + std::string(145, '.') + "\n";
  ASSERT_EQ(uncached.substr(0, 3 + 2 * 150), "w0\n" + long_line + long_line);
  ASSERT_EQ(uncached.substr(uncached.size() - 6 - 150), "w5000\n" + long_line);
  EXPECT_EQ(echoed(text, std::size_t{2} << 18), uncached);
}

}  // namespace
}  // namespace dralvex
