#include "analysis/affix_parsers.h"

#include <gtest/gtest.h>

#include <chrono>
#include <iterator>
#include <cstddef>
#include <string>
#include <string_view>

#include "analysis/workspace.h"
#include "io/text.h"
#include "lexicon/lexicon.h"

namespace dralvex {
namespace {

TEST(TailFrom, CutsTheLettersAfterAnOffset) {
  const std::string word = "puchpa'";
  EXPECT_EQ(tail_from(word, 4), "pa'");
  EXPECT_EQ(tail_from(word, 7), "");
  EXPECT_EQ(tail_from(word, 0), "puchpa'");
}

struct NounCase {
  const char* word;
  std::size_t position;
  std::size_t expected_letters;
  const char* expected_gloss;
  bool expected_ordering_error;
};

// Each case starts from a stale gloss, to show the parse empties it first.
TEST(ParseNounSuffixes, Cases) {
  const NounCase cases[] = {
      {"paqmeyDaq", 3, 6, "in(pl)", false},    // last suffix's gloss first, nothing between
      {"paqDaqmey", 3, 6, "(pl)in", true},     // type 5 then type 2
      {"paqwIjvam", 3, 6, "thismy", false},    // two of type 4 in a row are in order
      {"paq'e'", 3, 3, "(top)", false},        // the first suffix is never out of order
      {"paqmeyDaq", 6, 3, "in", false},        // starts at the position given
      {"SopwI'pu'", 6, 3, "(pl)", false},      // after a verb-suffix parse: a fresh type order
      {"paqwI'", 3, 3, "my", false},           // wI' in the noun table
      {"paqvetlh", 3, 5, "that", false},
      {"paq", 3, 0, "", false},                // at the end of the word
      {"paqmeyx", 3, 3, "(pl)", false},        // stops short at a letter nothing explains
      {"paqMey", 3, 0, "", false},             // case-sensitive
      {"paqoy", 3, 2, "dear", false},
  };
  for (const NounCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.word << " from " << c.position);
    AnalysisWorkspace ws;
    ws.current_word = c.word;
    ws.noun_suffix_gloss = "stale";
    EXPECT_EQ(parse_noun_suffixes(ws, c.position), c.expected_letters);
    EXPECT_EQ(ws.noun_suffix_gloss, c.expected_gloss);
    EXPECT_EQ(ws.ordering_error, c.expected_ordering_error);
  }
}

TEST(ParseNounSuffixes, NeverClearsTheOrderingFlag) {
  AnalysisWorkspace ws;
  ws.current_word = "paqmeyDaq";
  ws.ordering_error = true;
  EXPECT_EQ(parse_noun_suffixes(ws, 3), 6u);
  EXPECT_TRUE(ws.ordering_error);
}

struct VerbCase {
  const char* word;
  std::size_t position;
  std::size_t expected_letters;
  const char* expected_gloss;
  bool expected_ordering_error;
  bool expected_nominalized;
};

// Each case starts from a stale gloss and nominalized set.
TEST(ParseVerbSuffixes, Cases) {
  const VerbCase cases[] = {
      {"Soppu'be'law'", 3, 10, "apparentlynotdid", true, false},  // law' compared with pu', not be'
      {"Sopbe'pu'", 3, 6, "didnot", false, false},                 // a rover first moves no type
      {"Sopbe''egh", 3, 7, "oneselfnot", false, false},
      {"Sopqu'Qo'", 3, 6, "don't!really", false, false},
      {"SoplaHpu'", 3, 6, "didcan", false, false},                 // 5 then 7
      {"Soppu'laH", 3, 6, "candid", true, false},                  // 7 then 5
      {"jISoplaH", 5, 3, "can", false, false},                     // after a prefix and the stem
      {"jISoplaHpu'", 8, 3, "did", false, false},                  // and after what was taken before
      {"SopwI'pu'", 3, 3, "one/thing which is/does", false, true},  // stops at wI' before pu'
      {"SoplaHwI'", 3, 6, "one/thing which is/doescan", false, true},
      {"Sopghachmey", 3, 5, "(nominalizer)", false, true},
      {"Soppu'", 3, 3, "did", false, false},                       // pu' in the verb table
      {"Sop", 3, 0, "", false, false},
      {"SoplaHx", 3, 3, "can", false, false},
  };
  for (const VerbCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.word << " from " << c.position);
    AnalysisWorkspace ws;
    ws.current_word = c.word;
    ws.verb_suffix_gloss = "stale";
    ws.nominalized = true;
    EXPECT_EQ(parse_verb_suffixes(ws, c.position), c.expected_letters);
    EXPECT_EQ(ws.verb_suffix_gloss, c.expected_gloss);
    EXPECT_EQ(ws.ordering_error, c.expected_ordering_error);
    EXPECT_EQ(ws.nominalized, c.expected_nominalized);
  }
}

// Each suffix taken is appended as a morpheme after the pieces already found.
TEST(SuffixParsers, AppendOnePiecePerSuffix) {
  struct Piece {
    const char* form;
    MorphemeRole role;
    int type;
  };
  AnalysisWorkspace ws;
  ws.current_word = "Soppu'be'law'wI'pu'";
  add_morpheme(ws, MorphemeRole::Stem, 0, 3, "eat");
  EXPECT_EQ(parse_verb_suffixes(ws, 3), 13u);
  EXPECT_EQ(parse_noun_suffixes(ws, 16), 3u);
  const Piece expected[] = {
      {"Sop", MorphemeRole::Stem, 0},        {"pu'", MorphemeRole::VerbSuffix, 7},
      {"be'", MorphemeRole::Rover, 0},       {"law'", MorphemeRole::VerbSuffix, 6},
      {"wI'", MorphemeRole::Nominalizer, 9}, {"pu'", MorphemeRole::NounSuffix, 2},
  };
  ASSERT_EQ(ws.morphemes.size(), std::size(expected));
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(ws.morphemes[i].form, expected[i].form);
    EXPECT_EQ(ws.morphemes[i].role, expected[i].role);
    EXPECT_EQ(ws.morphemes[i].type, expected[i].type);
  }
}

// Gathering the glosses must not cost time per letter already gathered.
TEST(SuffixParsers, LongChainsTakeLinearTime) {
  constexpr std::size_t repeats = 200000;
  const auto start = std::chrono::steady_clock::now();

  AnalysisWorkspace ws;
  ws.current_word = "paq";
  for (std::size_t i = 0; i < repeats; ++i) ws.current_word += "mey";
  EXPECT_EQ(parse_noun_suffixes(ws, 3), 3 * repeats);
  std::string plurals;
  for (std::size_t i = 0; i < repeats; ++i) plurals += "(pl)";
  EXPECT_EQ(ws.noun_suffix_gloss, plurals);
  EXPECT_FALSE(ws.ordering_error);

  ws.current_word = "Sop";
  for (std::size_t i = 0; i < repeats; ++i) ws.current_word += "pu'laH";
  EXPECT_EQ(parse_verb_suffixes(ws, 3), 6 * repeats);
  EXPECT_EQ(ws.verb_suffix_gloss.size(), std::string_view("candid").size() * repeats);
  EXPECT_EQ(ws.verb_suffix_gloss.substr(0, 12), "candidcandid");
  EXPECT_TRUE(ws.ordering_error);

  const auto elapsed = std::chrono::steady_clock::now() - start;
  EXPECT_LT(elapsed, std::chrono::seconds(3));
}

struct PrefixCase {
  const char* text;
  std::size_t expected_length;
  const char* expected_subject;
  const char* expected_object;
};

// Each case starts from the glosses of an earlier match, to show they are emptied.
TEST(MatchVerbPrefix, Cases) {
  const PrefixCase cases[] = {
      {"jISop", 2, "I", ""},
      {"vISop", 2, "I", "him/her/it/them "},
      {"yISop", 2, "you(imp:sg/pl)", "(no.object)/him/her/it "},
      {"bIQa", 2, "you", ""},             // 4 letters: two follow a two-letter prefix
      {"bIQ", 0, "", ""},                 // 3 letters never have a prefix
      {"chov", 0, "", ""},                // 4 letters are too few for che, cho, gho
      {"choH", 0, "", ""},
      {"ghoS", 0, "", ""},
      {"chobe", 3, "you", "me "},         // 5 letters: the three-letter trial
      {"cheSop", 3, "you(pl)", "us "},
      {"ghoQo", 3, "you(imp:sg/pl)", "us "},
      {"Qapla'", 0, "", ""},
      {"jiSop", 0, "", ""},               // case-sensitive
      {"", 0, "", ""},
  };
  for (const PrefixCase& c : cases) {
    SCOPED_TRACE(c.text);
    AnalysisWorkspace ws;
    ws.prefix_subject = "stale subject";
    ws.prefix_object = "stale object ";
    EXPECT_EQ(match_verb_prefix(ws, c.text), c.expected_length);
    EXPECT_EQ(ws.prefix_subject, c.expected_subject);
    EXPECT_EQ(ws.prefix_object, c.expected_object);
  }
}

TEST(PrefixStemMatches, OnlyVerbStemsFollowAPrefix) {
  Lexicon lexicon;
  const int eat = lexicon.size();
  ASSERT_TRUE(lexicon.append("Sop", "eat", Verb));
  const int book = lexicon.size();
  ASSERT_TRUE(lexicon.append("paq", "book", Noun));
  const int unnamed_verb = lexicon.size();
  ASSERT_TRUE(lexicon.append("", "nothing", Verb));

  struct Case {
    const char* text;
    std::size_t prefix_length;
    int entry;
    bool expected;
  };
  const Case cases[] = {
      {"vISop", 2, eat, true},
      {"choSoplaH", 3, eat, true},    // the suffixes are left to the caller
      {"vIpaq", 2, book, false},      // a noun after a prefix
      {"vISo", 2, eat, false},
      {"vIsop", 2, eat, false},
      {"vIQong", 2, unnamed_verb, true},  // an empty verb word follows every prefix
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(prefix_stem_matches(lexicon, c.text, c.prefix_length, c.entry), c.expected);
  }
}

}  // namespace
}  // namespace dralvex
