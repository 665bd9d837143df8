// The indexed lexicon walk must find exactly the readings the plain walk
// finds; a sink that wants no morphemes gets the same readings without them.
#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "analysis/affix_tables.h"
#include "analysis/analyzer.h"
#include "analysis/reading_sink.h"
#include "io/file_system.h"
#include "lexicon/lexicon.h"
#include "lexicon/lexicon_file.h"
#include "support/test_support.h"

namespace dralvex {
namespace {

std::vector<std::string> text_words() {
  std::ifstream in(testing::data_file("text.txt"), std::ios::binary);
  std::vector<std::string> words;
  for (std::string word; in >> word;) {
    std::string kept;
    for (const char c : word)
      if (c != '.' && c != ',' && c != '!' && c != '?' && c != '"') kept += c;
    if (kept.size() > 1) words.push_back(kept);
  }
  return words;
}

// Words built from the lexicon's stems and the affix tables, many of which
// have several readings, plus junk.
std::vector<std::string> generated_words(const Lexicon& lexicon, std::size_t count) {
  std::mt19937 random(20261222);
  auto pick = [&random](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(random); };
  auto stem = [&] { return std::string(lexicon[static_cast<int>(pick(static_cast<std::size_t>(lexicon.size())))].word); };
  auto noun_suffixes = [&] {
    std::string s;
    for (std::size_t n = pick(3); n > 0; --n) s += NOUN_SUFFIXES[pick(std::size(NOUN_SUFFIXES))].suffix;
    return s;
  };
  auto verb_suffixes = [&] {
    std::string s;
    for (std::size_t n = pick(4); n > 0; --n) s += VERB_SUFFIXES[pick(std::size(VERB_SUFFIXES))].suffix;
    return s;
  };
  auto prefix = [&] { return std::string(VERB_PREFIXES[pick(std::size(VERB_PREFIXES))].prefix); };
  const char* const number_parts[] = {"maH", "vatlh", "SaD", "SanID", "bIp", "'uy'", "leS", "Hu'",
                                      "nem", "ben", "DIch", "logh", "netlh"};
  std::vector<std::string> words;
  while (words.size() < count) {
    std::string word;
    switch (pick(7)) {
      case 0: word = stem() + noun_suffixes(); break;
      case 1: word = stem() + verb_suffixes(); break;
      case 2: word = prefix() + stem() + verb_suffixes(); break;
      case 3: word = stem() + number_parts[pick(13)] + (pick(2) ? number_parts[pick(13)] : ""); break;
      case 4: word = stem() + noun_suffixes() + stem() + noun_suffixes(); break;
      case 5: word = stem() + verb_suffixes() + "wI'" + noun_suffixes() + prefix() + stem() + verb_suffixes(); break;
      default:
        for (std::size_t n = 2 + pick(10); n > 0; --n) word += "aeIoulqQSDH'ghv"[pick(15)];
        break;
    }
    if (word.size() > 1) words.push_back(word);
  }
  return words;
}

// The full lexicon, loaded as a lexicon file.
void load_full_lexicon(Lexicon& lexicon) {
  testing::TemporaryFolder folder;
  PosixFileSystem fs;
  std::string contents;
  ASSERT_TRUE(read_whole_file(fs, testing::full_lexicon_file(), contents));
  folder.write("zev.lex", contents);
  ASSERT_TRUE(LexiconFile("zev.lex", "zev.lex").load(lexicon, fs));
  ASSERT_EQ(lexicon.size(), LEXICON_CAPACITY);
}

// The words of the project's text and 20,000 generated ones.
std::vector<std::string> test_words(const Lexicon& lexicon) {
  std::vector<std::string> words = text_words();
  EXPECT_GT(words.size(), 4000u);
  const std::vector<std::string> generated = generated_words(lexicon, 20000);
  words.insert(words.end(), generated.begin(), generated.end());
  return words;
}

TEST(LexiconWalk, IndexedWalkFindsWhatThePlainWalkFinds) {
  Lexicon lexicon;
  load_full_lexicon(lexicon);
  if (HasFatalFailure()) return;
  const std::vector<std::string> words = test_words(lexicon);

  Analyzer plain(lexicon, LexiconWalk::Plain);
  Analyzer indexed(lexicon, LexiconWalk::Indexed);
  std::size_t differences = 0;
  std::size_t readings = 0;
  for (const std::string& word : words) {
    const std::vector<ReadingCopy> expected = plain.analyze(word);
    if (expected.front().kind != NotFound) ++readings;
    const std::vector<ReadingCopy> found = indexed.analyze(word);
    if (found != expected && ++differences <= 5)
      ADD_FAILURE() << "for " << word << "\nplain walk:\n"
                    << testing::describe(expected) << "indexed walk:\n"
                    << testing::describe(found);
  }
  EXPECT_EQ(differences, 0u);
  // The comparison means something only if many words have readings.
  EXPECT_GT(readings, words.size() / 3);
}

// Copies each reading's kind, word, English and warning; wants no morphemes
// (number words, whose English is read from their elements, keep theirs).
class ReadingsWithoutPieces : public ReadingSink {
 public:
  void take(const Reading& reading) override {
    if (reading.kind != KindNumber) {
      EXPECT_EQ(reading.morphemes.count, 0u);
    }
    readings.push_back({reading.kind, std::string(reading.word), std::string(reading.english), reading.warning, {}});
  }
  bool wants_morphemes() const override { return false; }

  std::vector<ReadingCopy> readings;
};

TEST(LexiconWalk, ReadingsWithoutMorphemesHaveTheSameEnglish) {
  Lexicon lexicon;
  load_full_lexicon(lexicon);
  if (HasFatalFailure()) return;
  Analyzer analyzer(lexicon);
  std::size_t differences = 0;
  std::size_t compounds = 0;
  for (const std::string& word : test_words(lexicon)) {
    std::vector<ReadingCopy> expected = analyzer.analyze(word);
    for (ReadingCopy& r : expected) {
      r.morphemes.clear();
      if (r.kind == Compound) ++compounds;
    }
    ReadingsWithoutPieces found;
    analyzer.analyze(word, found);
    if (found.readings != expected && ++differences <= 5)
      ADD_FAILURE() << "for " << word << "\nwith morphemes:\n"
                    << testing::describe(expected) << "without:\n"
                    << testing::describe(found.readings);
  }
  EXPECT_EQ(differences, 0u);
  // Compounds take the longest way: many of the words must be ones.
  EXPECT_GT(compounds, 1000u);
}

}  // namespace
}  // namespace dralvex
