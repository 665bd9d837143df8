/*
 * Checks the SpellingWalk, which tells from the lexicon whether a text can be a word, against the
 * full Analyzer and against itself. Words from a sample text must be accepted, and random texts
 * the walk rejects must have no reading. Walking byte by byte, reading the rest in one go and
 * reading backwards must agree, as must pieces put in at once and pieces stepped. The rest is set
 * with set_rest() before the calls that complete from it.
 */
#include "analysis/spelling_walk.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <unordered_set>
#include <vector>

#include "analysis/analyzer.h"
#include "analysis/klingon_letters.h"
#include "analysis/reading_sink.h"
#include "io/file_system.h"
#include "lexicon/lexicon.h"
#include "lexicon/lexicon_file.h"
#include "support/test_support.h"

namespace dralvex {
namespace {

class HasReading : public ReadingSink {
 public:
  // Once raised the flag stays up, so one real reading is enough, whatever comes before or after
  // it.
  void take(const Reading& reading) override { found_ = found_ || reading.kind != NotFound; }
  bool found() const { return found_; }

 private:
  bool found_ = false;
};

bool has_reading(Analyzer& analyzer, const std::string& word) {
  HasReading sink;
  analyzer.analyze(word, sink);
  return sink.found();
}

// What the walk says of a text, read forwards in steps, forwards through
// rest_completes(), and backwards.
struct Verdicts {
  bool stepped = false;
  bool read = false;
  // Offset where the longest acceptable end of the text begins; 0 means the whole text is
  // accepted.
  std::size_t tail = 0;
};

Verdicts walk_verdicts(SpellingWalk& walk, const std::string& text) {
  Verdicts verdicts;
  const SpellingWalk::Places& start = walk.start();
  SpellingWalk::Places places, next;
  // Must come before both calls of rest_completes(), which take only an offset and read the bytes
  // from the text set here.
  walk.set_rest(text);
  verdicts.read = walk.rest_completes(start.data(), start.size(), 0);
  places = start;
  for (const char byte : text) {
    // The new places go into a second buffer and are swapped in, so a step never overwrites the
    // places it reads from.
    walk.step(places.data(), places.size(), byte, next);
    places.swap(next);
  }
  // At offset text.size() no bytes are left, so this asks whether the places reached by stepping
  // already end a word.
  verdicts.stepped = walk.rest_completes(places.data(), places.size(), text.size());
  verdicts.tail = walk.tail_start(text);
  return verdicts;
}

std::vector<std::string> text_words() {
  std::string text;
  PosixFileSystem fs;
  EXPECT_TRUE(read_whole_file(fs, testing::data_file("text.txt"), text));
  std::unordered_set<std::string> seen;
  std::vector<std::string> words;
  std::string word;
  // The added space ends the last word, which would otherwise be dropped if the text did not end
  // in a separator.
  for (const char c : text + " ") {
    if (c == ' ' || c == '\n' || c == '\t' || c == '.' || c == ',' || c == '!' || c == '?') {
      if (word.size() >= 2 && seen.insert(word).second) words.push_back(word);
      word.clear();
    } else {
      word += c;
    }
  }
  return words;
}

TEST(SpellingWalk, AcceptsEveryWordWithAReadingAsAWholeAndAsATail) {
  Lexicon lexicon;
  PosixFileSystem fs;
  LexiconFile(testing::full_lexicon_file(), "full.lex").load(lexicon, fs);
  Analyzer analyzer(lexicon);
  SpellingWalk walk(lexicon);
  int checked = 0;
  for (const std::string& word : text_words()) {
    if (!has_reading(analyzer, word)) continue;
    ++checked;
    const Verdicts verdicts = walk_verdicts(walk, word);
    EXPECT_TRUE(verdicts.read) << word;
    EXPECT_TRUE(verdicts.stepped) << word;
    EXPECT_EQ(verdicts.tail, 0u) << word;
    // No piece holds a z, so the word is where the tail begins.
    EXPECT_EQ(walk.tail_start("zz" + word), 2u) << word;
  }
  // Words without a reading are skipped above; this keeps the test from passing with next to
  // nothing checked.
  EXPECT_GT(checked, 1000);
}

// Texts made of letters and of pieces of real words: whatever the walk
// rejects, read forwards or backwards, has no reading, and its verdicts
// agree with each other.
TEST(SpellingWalk, RejectsOnlyTextsWithoutAReading) {
  Lexicon lexicon;
  PosixFileSystem fs;
  LexiconFile(testing::full_lexicon_file(), "full.lex").load(lexicon, fs);
  Analyzer analyzer(lexicon);
  SpellingWalk walk(lexicon);
  const std::vector<std::string> words = text_words();
  std::mt19937 random(7);
  // Gives 0 to n - 1. n must not be 0, as n - 1 would wrap round to the largest size_t.
  auto pick = [&random](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(random); };
  int with_reading = 0;
  for (int round = 0; round < 20000; ++round) {
    std::string text;
    for (std::size_t pieces = 1 + pick(3); pieces > 0; --pieces) {
      if (pick(2) == 0) {
        text += KLINGON_LETTERS[pick(std::size(KLINGON_LETTERS))];
      } else {
        const std::string& word = words[pick(words.size())];
        const std::size_t from = pick(word.size());
        // The length is at least 1 and stops at the end of the word: from offset 2 of a six-byte
        // word, 1 to 4 bytes.
        text += word.substr(from, 1 + pick(word.size() - from));
      }
    }
    const Verdicts verdicts = walk_verdicts(walk, text);
    EXPECT_EQ(verdicts.read, verdicts.stepped) << text;
    if (verdicts.read) {
      EXPECT_EQ(verdicts.tail, 0u) << text;
    }
    // The tail begins where the tail of every shorter end begins.
    EXPECT_EQ(walk.tail_start(text.substr(verdicts.tail)), 0u) << text;
    // One byte further left must no longer be accepted whole, which shows that the tail found is
    // the longest.
    if (verdicts.tail > 0) {
      EXPECT_GT(walk.tail_start(text.substr(verdicts.tail - 1)), 0u) << text;
    }
    // Checked in this direction only: the walk may accept a text that the analyzer finds no
    // reading for.
    if (has_reading(analyzer, text)) {
      ++with_reading;
      EXPECT_TRUE(verdicts.read) << text;
    }
  }
  EXPECT_GT(with_reading, 500);
}

// A piece put in through pieces_completing() completes a word exactly when
// stepping its bytes from the same places and reading the rest does, for
// the places after every prefix of misspelt words and every cut of the rest.
TEST(SpellingWalk, PiecesPutInAgreeWithSteppingThem) {
  Lexicon lexicon;
  PosixFileSystem fs;
  LexiconFile(testing::full_lexicon_file(), "full.lex").load(lexicon, fs);
  SpellingWalk walk(lexicon);
  const SpellingWalk::Pieces letters(KLINGON_LETTERS, std::size(KLINGON_LETTERS));
  const std::vector<std::string> words = text_words();
  std::mt19937 random(11);
  auto pick = [&random](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(random); };
  int completed = 0;
  for (int round = 0; round < 300; ++round) {
    std::string text = words[pick(words.size())];
    text.erase(pick(text.size()), 1);
    // Three rounds in four ask for all letters, the others for a random set, to show that bits not
    // wanted stay out of the answer.
    const std::uint32_t wanted = pick(4) == 0 ? static_cast<std::uint32_t>(random()) : ~std::uint32_t{0};
    SpellingWalk::Places places = walk.start(), next;
    walk.set_rest(text);
    for (std::size_t cut = 0; cut <= text.size() && !places.empty(); ++cut) {
      // The letter takes the place of the bytes from cut up to at. With at equal to cut it is an
      // insertion; with at equal to text.size() everything after the cut is dropped.
      for (std::size_t at = cut; at <= text.size(); ++at) {
        std::uint32_t expected = 0;
        for (std::size_t k = 0; k < std::size(KLINGON_LETTERS); ++k) {
          SpellingWalk::Places stepped = places;
          for (const char byte : KLINGON_LETTERS[k]) {
            walk.step(stepped.data(), stepped.size(), byte, next);
            stepped.swap(next);
          }
          // Bit k stands for letter k, the same numbering as in the mask from pieces_completing().
          if (walk.rest_completes(stepped.data(), stepped.size(), at)) expected |= std::uint32_t{1} << k;
        }
        EXPECT_EQ(walk.pieces_completing(places.data(), places.size(), letters, wanted, at), expected & wanted)
            << text << " cut at " << cut << ", rest from " << at;
        if (expected & wanted) ++completed;
      }
      if (cut < text.size()) {
        walk.step(places.data(), places.size(), text[cut], next);
        places.swap(next);
      }
    }
  }
  EXPECT_GT(completed, 100);
}

TEST(SpellingWalk, WalksWordsAppendedToTheLexicon) {
  Lexicon lexicon;
  SpellingWalk walk(lexicon);
  // No piece holds a z until the word is appended.
  EXPECT_FALSE(walk_verdicts(walk, "zzzzpu'").read);
  EXPECT_EQ(walk.tail_start("zzzzpu'"), 4u);  // the suffix alone
  // The walk was built before this append and is not told of it, so it has to notice the new word
  // through the lexicon it was given.
  ASSERT_TRUE(lexicon.append("zzzz", "a noun", Noun));
  const Verdicts verdicts = walk_verdicts(walk, "zzzzpu'");
  EXPECT_TRUE(verdicts.read);
  EXPECT_TRUE(verdicts.stepped);
  EXPECT_EQ(verdicts.tail, 0u);
  EXPECT_EQ(walk.tail_start("xzzzzpu'"), 1u);
}

}  // namespace
}  // namespace dralvex
