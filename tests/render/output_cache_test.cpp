// The cache of finished output against a map that forgets nothing: what it
// finds is what was stored, however often it had to start again.
#include "render/output_cache.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <tuple>
#include <utility>

namespace dralvex {
namespace {

using Parts = std::pair<std::string, std::string>;

Parts parts_of(const OutputCache::Found& found) { return {std::string(found.first), std::string(found.second)}; }

// A word's made-up output, of a length that varies from word to word,
// short enough to lie with its word or long enough to lie apart.
Parts output_of(int i) {
  return {"\n N: w" + std::to_string(i) + ": " + std::string(static_cast<std::size_t>(i % 53 * (i % 4)), 'e'),
          std::string(static_cast<std::size_t>(i % 7), 'r')};
}

// The tag some words are stored with.
std::string tag_of(int i) { return i % 3 == 0 ? "" : std::string(static_cast<std::size_t>(i % 5 + 1), char('a' + i % 26)); }

TEST(OutputCache, FindsWhatWasStoredUnderThatWordOnly) {
  OutputCache cache;
  const std::tuple<std::string, std::string, std::string> entries[] = {
      {"Sop", "\n V: Sop:   eat ", "log"}, {"So", "", ""}, {std::string("Sop\0", 4), "nul", ""}};
  for (const auto& [word, first, second] : entries) cache.store(cache.find(word), word, first, second);
  EXPECT_EQ(parts_of(cache.find("Sop")), Parts("\n V: Sop:   eat ", "log"));
  EXPECT_EQ(parts_of(cache.find("So")), Parts("", ""));
  EXPECT_TRUE(cache.find("So"));
  EXPECT_EQ(parts_of(cache.find(std::string("Sop\0", 4))), Parts("nul", ""));
  EXPECT_FALSE(cache.find("Sopp"));
  EXPECT_FALSE(cache.find("S"));
}

// Storing costs a copy: while hits are rare a word is kept only the second
// time it is stored; once they are common again, at once.
TEST(OutputCache, WhileHitsAreRareAWordIsKeptTheSecondTimeItIsStored) {
  OutputCache cache;
  auto store = [&cache](const std::string& word) { cache.store(cache.find(word), word, "bytes of " + word); };
  for (std::uint32_t i = 0; i <= OutputCache::HIT_WINDOW; ++i) store("once" + std::to_string(i));
  store("twice");
  EXPECT_FALSE(cache.find("twice"));
  store("twice");
  EXPECT_EQ(parts_of(cache.find("twice")), Parts("bytes of twice", ""));
  for (std::uint32_t i = 0; i <= OutputCache::HIT_WINDOW; ++i) EXPECT_TRUE(cache.find("twice"));
  store("at once");
  EXPECT_EQ(parts_of(cache.find("at once")), Parts("bytes of at once", ""));
}

// A text of words that never come back (words without a reading) must not
// fill the cache: the marks may take a new word for one seen before, but
// seldom. Half the marks set, as once, kept more than a quarter of them.
TEST(OutputCache, WhileHitsAreRareWordsSeenOnceAreSeldomKept) {
  OutputCache cache;
  constexpr int WORDS = 300000;
  for (int i = 0; i < WORDS; ++i) {
    const std::string word = "once" + std::to_string(i);
    cache.store(cache.find(word), word, "bytes of " + word);
  }
  int kept = 0;
  for (int i = 0; i < WORDS; ++i) kept += bool(cache.find("once" + std::to_string(i)));
  EXPECT_LT(kept, WORDS / 20);
}

// Three rounds over the same 20000 words: by the third, every word has
// been stored twice at least, so all are found where all fit. A word's
// tag and the note set when it was first found stay with it however its
// chunk was reused since.
TEST(OutputCache, WhenFullItReusesItsChunksAndFindsNothingWrong) {
  constexpr int WORDS = 20000;
  for (const std::size_t capacity : {std::size_t{0}, std::size_t{40}, std::size_t{1000}, std::size_t{70000},
                                     std::size_t{600000}, OutputCache::DEFAULT_CAPACITY}) {
    SCOPED_TRACE(::testing::Message() << "capacity " << capacity);
    OutputCache cache(capacity);
    std::map<std::string, Parts> stored;
    int found_in_last_round = 0;
    for (int round = 0; round < 3; ++round) {
      for (int i = 0; i < WORDS; ++i) {
        const std::string word = "w" + std::to_string(i);
        const OutputCache::Found hit = cache.find(word);
        if (hit) {
          ASSERT_EQ(parts_of(hit), stored.at(word)) << word;
          ASSERT_EQ(hit.tag, tag_of(i)) << word;
          const std::uint32_t note = hit.note.get();
          ASSERT_TRUE(note == 0 || note == static_cast<std::uint32_t>(i + 1)) << word << " noted " << note;
          hit.note.set(static_cast<std::uint32_t>(i + 1));
          if (round == 2) ++found_in_last_round;
          continue;
        }
        const Parts output = output_of(i);
        const WordNote note = cache.store(hit, word, output.first, output.second, tag_of(i));
        EXPECT_EQ(note.get(), 0u);
        stored[word] = output;
        const bool fits = OutputCache::ENTRY_HEADER + word.size() + tag_of(i).size() + output.first.size() +
                              output.second.size() <=
                          capacity;
        if (round > 0) {
          ASSERT_EQ(bool(cache.find(word)), fits) << word;
          ASSERT_EQ(bool(note), fits) << word;
        }
      }
    }
    if (capacity == OutputCache::DEFAULT_CAPACITY) {
      EXPECT_EQ(found_in_last_round, WORDS);
      for (int i = 0; i < WORDS; ++i) ASSERT_EQ(cache.find("w" + std::to_string(i)).note.get(), i + 1u) << i;
    } else {
      EXPECT_LT(found_in_last_round, WORDS);
    }
  }
}

// A word found again and again stays while a stream of words that come
// once passes through a full cache, and the words stored last are there:
// a full cache is never emptied.
TEST(OutputCache, AFullCacheKeepsTheWordsFoundAndTheNewest) {
  for (const std::size_t capacity : {std::size_t{5000}, std::size_t{70000}, std::size_t{600000}}) {
    SCOPED_TRACE(::testing::Message() << "capacity " << capacity);
    OutputCache cache(capacity);
    const std::string hot_output = "\n N: hot: " + std::string(40, 'h');
    cache.store(cache.find("hot"), "hot", hot_output);
    cache.store(cache.find("hot"), "hot", hot_output);  // kept the second time, hits being rare
    for (int i = 0; i < 50000; ++i) {
      const std::string word = "w" + std::to_string(i);
      const Parts output = output_of(i);
      // Stored twice, so it is kept however rare hits are.
      cache.store(cache.find(word), word, output.first, output.second);
      cache.store(cache.find(word), word, output.first, output.second);
      ASSERT_EQ(parts_of(cache.find(word)), output) << word;
      ASSERT_EQ(parts_of(cache.find("hot")), Parts(hot_output, "")) << "after " << word;
      if (i >= 10) {
        ASSERT_TRUE(cache.find("w" + std::to_string(i - 10))) << "ten words after " << word;
      }
    }
  }
}

}  // namespace
}  // namespace dralvex
