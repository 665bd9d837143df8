// What a run holds besides a word at a time: the cache of finished output
// and what the renderer keeps through the run (the page's word list)
// share the capacity the run is given, so its memory stays flat however
// many distinct words a text has.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <string_view>

#include "analysis/analyzer.h"
#include "analysis/suggestions.h"
#include "lexicon/lexicon.h"
#include "render/driver.h"
#include "render/page_renderer.h"
#include "render/unknown_words.h"

namespace dralvex {
namespace {

// Drops what it is given, as a run's output to /dev/null.
class DroppingTaker final : public OutputTaker {
 public:
  TextBuffer text;
  ReferredPieces referred;
  void take_block() override {
    text.clear();
    referred.clear();
  }
  void colour(std::string_view) override {}
  void take_bytes(std::string_view) override { take_block(); }
};

// Distinct made-up words: i written in the letters b, D, j, l, m, v.
std::string made_up(int i) {
  std::string word = "q";
  for (; i > 0; i /= 6) word += "bDjlmv"[i % 6];
  return word + "ot";
}

TEST(RunMemory, ThePagesWordListAndTheCacheShareTheCapacity) {
  constexpr std::size_t RUN_BYTES = std::size_t{1} << 20;
  constexpr std::size_t LIST_BYTES = std::size_t{256} << 10;
  const Lexicon lexicon;
  Analyzer analyzer(lexicon);
  Suggester suggester(lexicon);
  suggester.set_searching(false);
  PageRenderer page("memory", LIST_BYTES);
  DroppingTaker taker;
  Output out(taker.text, Script::Latin, &taker, false, 65536, &taker.referred);
  RenderDriver driver(page, analyzer, suggester, out, RUN_BYTES);
  driver.begin_input("");
  // Each word twice, so that the cache keeps it however rare its hits are.
  for (int i = 0; i < 20000; ++i) {
    const std::string word = made_up(i);
    driver.feed(word + " " + word + "\n");
  }
  driver.end_input();
  driver.end_run();
  EXPECT_LE(driver.cache().arena_bytes(), RUN_BYTES - LIST_BYTES);
  EXPECT_GT(driver.cache().arena_bytes(), (RUN_BYTES - LIST_BYTES) / 2);
}

// -f unknown holds its tallies through the run: up to MAX_UNKNOWN_BYTES of
// words and suggestions, and a count for each of MAX_UNKNOWN_WORDS words.
TEST(RunMemory, TheUnknownWordsTalliesAndTheCacheShareTheCapacity) {
  constexpr std::size_t LEAST_HELD = MAX_UNKNOWN_BYTES + MAX_UNKNOWN_WORDS * sizeof(std::uint64_t);
  constexpr std::size_t CACHE_BYTES = std::size_t{1} << 20;
  const Lexicon lexicon;  // empty: every word is without a reading
  Analyzer analyzer(lexicon);
  Suggester suggester(lexicon);
  suggester.set_searching(false);
  UnknownWordsRenderer unknown;
  DroppingTaker taker;
  Output out(taker.text, Script::Latin, &taker, false, 65536, &taker.referred);
  RenderDriver driver(unknown, analyzer, suggester, out, LEAST_HELD + CACHE_BYTES);
  driver.begin_input("");
  // Each word twice, so that the cache keeps it however rare its hits are.
  for (int i = 0; i < 40000; ++i) {
    const std::string word = made_up(i);
    driver.feed(word + " " + word + "\n");
  }
  driver.end_input();
  EXPECT_LE(driver.cache().arena_bytes(), CACHE_BYTES);
  driver.end_run();
}

}  // namespace
}  // namespace dralvex
