// The places of a word answer as the parsers of plain texts do: the same
// suffix runs, the same verb prefix, the same entries, at every place.
#include "analysis/word_places.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "analysis/affix_parsers.h"
#include "analysis/affix_tables.h"
#include "io/text.h"
#include "lexicon/lexicon.h"

namespace dralvex {
namespace {

// Affixes run together, with letters and bytes no affix holds between
// them, so that runs stop, overlap and end at every kind of place.
std::vector<std::string> affix_words() {
  // The fixed seed makes every run test the same words under one standard library, so a failure
  // can be repeated.
  std::mt19937 random(20261226);
  // Both bounds of the distribution are inclusive, hence n - 1: pick(8) gives 0 to 7. With n of 0
  // the bound would wrap, so n must be at least 1.
  auto pick = [&random](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(random); };
  std::vector<std::string> words = {"", "a", "'", "vIghach", std::string("Sop\0mey", 7), "paqmey\xff", "chuqchu'chugh"};
  for (int n = 0; n < 3000; ++n) {
    std::string word;
    for (std::size_t parts = pick(8); parts > 0; --parts) {
      switch (pick(4)) {
        case 0: word += NOUN_SUFFIXES[pick(std::size(NOUN_SUFFIXES))].suffix; break;
        case 1: word += VERB_SUFFIXES[pick(std::size(VERB_SUFFIXES))].suffix; break;
        case 2: word += VERB_PREFIXES[pick(std::size(VERB_PREFIXES))].prefix; break;
        // The literal has 14 characters, so pick(14) never reaches its closing zero byte.
        default: word += "aeIoucghlqQ'x~"[pick(14)]; break;
      }
    }
    words.push_back(word);
  }
  return words;
}

TEST(WordPlaces, EveryPlaceAnswersAsTheParsersOfItsLetters) {
  Lexicon lexicon;
  WordPlaces places;
  for (const std::string& word : affix_words()) {
    // One WordPlaces serves all the words, so an answer left over from the word before would show
    // here as a mismatch.
    places.start(word, lexicon);
    // The place just past the last letter is tested too, where the rest of the word is empty.
    for (std::size_t at = 0; at <= word.size(); ++at) {
      SCOPED_TRACE(::testing::Message() << '"' << word << "\" at " << at);
      std::vector<Morpheme> pieces;
      const SuffixRun nouns = parse_noun_suffixes(word, at, pieces);
      const SuffixSpan noun_span = places.nouns(at);
      // The parser counts letters from the place on, while a span holds its end as an offset in
      // the whole word, so the two differ by at.
      EXPECT_EQ(noun_span.end, at + nouns.letters);
      EXPECT_EQ(noun_span.out_of_order, nouns.out_of_order);
      const SuffixRun verbs = parse_verb_suffixes(word, at, pieces);
      const SuffixSpan verb_span = places.verbs(at);
      EXPECT_EQ(verb_span.end, at + verbs.letters);
      EXPECT_EQ(verb_span.out_of_order, verbs.out_of_order);
      EXPECT_EQ(verb_span.nominalized, verbs.nominalized);
      EXPECT_EQ(places.prefix(at), find_verb_prefix(tail_from(word, at)));
      const Lexicon::EntryList expected = lexicon.prefix_entries(tail_from(word, at));
      const Lexicon::EntryList found = places.entries(at);
      // Copied into vectors, the entries must agree in order as well as in content.
      EXPECT_EQ(std::vector<int>(found.begin(), found.end()), std::vector<int>(expected.begin(), expected.end()));
    }
  }
}

// A reading's pieces built from its places are those the parsers append.
TEST(WordPlaces, PiecesOfAStemAndItsSuffixes) {
  Lexicon lexicon;
  // Taken before the append, the size is the index that the new entry gets.
  const int eat = lexicon.size();
  ASSERT_TRUE(lexicon.append("Sop", "eat", Verb));
  const std::string word = "vISoplaHbe'ghachmeyDaq";
  WordPlaces places;
  places.start(word, lexicon);
  const PrefixEntry* prefix = places.prefix(0);
  ASSERT_NE(prefix, nullptr);
  // The stem Sop fills offsets 2 to 5, after the two letters of vI. The verb suffixes start at 5,
  // and the noun suffixes start where those end.
  const SuffixSpan verbs = places.verbs(5);
  const SuffixSpan nouns = places.nouns(verbs.end);
  ASSERT_EQ(nouns.end, word.size());
  std::vector<Morpheme> pieces;
  places.append({prefix, eat, 2, verbs.end, nouns.end}, pieces);

  std::vector<Morpheme> expected;
  // The form is cut from a string_view of word, as word.substr would return a temporary string and
  // leave the view dangling.
  expected.push_back({std::string_view(word).substr(0, 2), prefix->subject_gloss, prefix->object_gloss,
                      MorphemeRole::Prefix, 0, -1, 0});
  expected.push_back({std::string_view(word).substr(2, 3), "eat", {}, MorphemeRole::Stem, 0, eat, Verb});
  parse_verb_suffixes(word, 5, expected);
  parse_noun_suffixes(word, verbs.end, expected);
  ASSERT_EQ(pieces.size(), expected.size());
  // The seven are vI, Sop, laH, be', ghach, mey and Daq.
  ASSERT_EQ(pieces.size(), 7u);
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(pieces[i].form, expected[i].form);
    EXPECT_EQ(pieces[i].gloss, expected[i].gloss);
    EXPECT_EQ(pieces[i].object_gloss, expected[i].object_gloss);
    EXPECT_EQ(pieces[i].role, expected[i].role);
    EXPECT_EQ(pieces[i].type, expected[i].type);
    EXPECT_EQ(pieces[i].entry, expected[i].entry);
    EXPECT_EQ(pieces[i].category, expected[i].category);
  }
}

}  // namespace
}  // namespace dralvex
