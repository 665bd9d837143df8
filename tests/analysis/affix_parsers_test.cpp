#include "analysis/affix_parsers.h"

#include <gtest/gtest.h>

#include <chrono>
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
  std::size_t stem_length;
  std::size_t consumed;
  std::size_t expected_count;
  const char* expected_gloss;
  int expected_ordering_error;
};

// Each case starts from a stale gloss, to show the parse empties it first.
TEST(ParseNounSuffixes, Cases) {
  const NounCase cases[] = {
      {"paqmeyDaq", 3, 0, 6, "in(pl)", 0},    // last suffix's gloss first, nothing between
      {"paqDaqmey", 3, 0, 6, "(pl)in", 1},    // type 5 then type 2
      {"paqwIjvam", 3, 0, 6, "thismy", 0},    // two of type 4 in a row are in order
      {"paq'e'", 3, 0, 3, "(top)", 0},        // the first suffix is never out of order
      {"paqmeyDaq", 3, 3, 6, "in", 0},        // starts at stem_length + consumed
      {"SopwI'pu'", 3, 3, 6, "(pl)", 0},      // after a verb-suffix parse: a fresh type order
      {"paqwI'", 3, 0, 3, "my", 0},           // wI' in the noun table
      {"paqvetlh", 3, 0, 5, "that", 0},
      {"paq", 3, 0, 0, "", 0},                // at the end of the word
      {"paqmeyx", 3, 0, 3, "(pl)", 0},        // stops short at a letter nothing explains
      {"paqMey", 3, 0, 0, "", 0},             // case-sensitive
      {"paqoy", 3, 0, 2, "dear", 0},
  };
  for (const NounCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.word << " from " << c.stem_length << "+" << c.consumed);
    AnalysisWorkspace ws;
    ws.current_word = c.word;
    ws.noun_suffix_gloss = "stale";
    EXPECT_EQ(parse_noun_suffixes(ws, c.stem_length, c.consumed), c.expected_count);
    EXPECT_EQ(ws.noun_suffix_gloss, c.expected_gloss);
    EXPECT_EQ(ws.ordering_error, c.expected_ordering_error);
  }
}

TEST(ParseNounSuffixes, NeverClearsTheOrderingFlag) {
  AnalysisWorkspace ws;
  ws.current_word = "paqmeyDaq";
  ws.ordering_error = 1;
  EXPECT_EQ(parse_noun_suffixes(ws, 3, 0), 6u);
  EXPECT_EQ(ws.ordering_error, 1);
}

struct VerbCase {
  const char* word;
  std::size_t prefix_length;
  std::size_t stem_length;
  std::size_t consumed;
  std::size_t expected_count;
  const char* expected_gloss;
  int expected_ordering_error;
  int expected_nominalized;
};

// Each case starts from a stale gloss and nominalized 1.
TEST(ParseVerbSuffixes, Cases) {
  const VerbCase cases[] = {
      {"Soppu'be'law'", 0, 3, 0, 10, "apparentlynotdid", 1, 0},  // law' compared with pu', not be'
      {"Sopbe'pu'", 0, 3, 0, 6, "didnot", 0, 0},                 // a rover first moves no type
      {"Sopbe''egh", 0, 3, 0, 7, "oneselfnot", 0, 0},
      {"Sopqu'Qo'", 0, 3, 0, 6, "don't!really", 0, 0},
      {"SoplaHpu'", 0, 3, 0, 6, "didcan", 0, 0},                 // 5 then 7
      {"Soppu'laH", 0, 3, 0, 6, "candid", 1, 0},                 // 7 then 5
      {"jISoplaH", 2, 3, 0, 3, "can", 0, 0},                     // starts after the prefix
      {"jISoplaHpu'", 2, 3, 3, 6, "did", 0, 0},                  // and after what was consumed
      {"SopwI'pu'", 0, 3, 0, 3, "one/thing which is/does", 0, 1},  // stops at wI' before pu'
      {"SoplaHwI'", 0, 3, 0, 6, "one/thing which is/doescan", 0, 1},
      {"Sopghachmey", 0, 3, 0, 5, "(nominalizer)", 0, 1},
      {"Soppu'", 0, 3, 0, 3, "did", 0, 0},                       // pu' in the verb table
      {"Sop", 0, 3, 0, 0, "", 0, 0},
      {"SoplaHx", 0, 3, 0, 3, "can", 0, 0},
  };
  for (const VerbCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.word << " from " << c.prefix_length << "+" << c.stem_length << "+"
                                      << c.consumed);
    AnalysisWorkspace ws;
    ws.current_word = c.word;
    ws.verb_suffix_gloss = "stale";
    ws.nominalized = 1;
    EXPECT_EQ(parse_verb_suffixes(ws, c.prefix_length, c.stem_length, c.consumed), c.expected_count);
    EXPECT_EQ(ws.verb_suffix_gloss, c.expected_gloss);
    EXPECT_EQ(ws.ordering_error, c.expected_ordering_error);
    EXPECT_EQ(ws.nominalized, c.expected_nominalized);
  }
}

// Gathering the glosses must not cost time per letter already gathered.
TEST(SuffixParsers, LongChainsTakeLinearTime) {
  constexpr std::size_t repeats = 200000;
  const auto start = std::chrono::steady_clock::now();

  AnalysisWorkspace ws;
  ws.current_word = "paq";
  for (std::size_t i = 0; i < repeats; ++i) ws.current_word += "mey";
  EXPECT_EQ(parse_noun_suffixes(ws, 3, 0), 3 * repeats);
  std::string plurals;
  for (std::size_t i = 0; i < repeats; ++i) plurals += "(pl)";
  EXPECT_EQ(ws.noun_suffix_gloss, plurals);
  EXPECT_EQ(ws.ordering_error, 0);

  ws.current_word = "Sop";
  for (std::size_t i = 0; i < repeats; ++i) ws.current_word += "pu'laH";
  EXPECT_EQ(parse_verb_suffixes(ws, 0, 3, 0), 6 * repeats);
  EXPECT_EQ(ws.verb_suffix_gloss.size(), std::string_view("candid").size() * repeats);
  EXPECT_EQ(ws.verb_suffix_gloss.substr(0, 12), "candidcandid");
  EXPECT_EQ(ws.ordering_error, 1);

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
    int expected;
    const char* expected_scratch;
  };
  const Case cases[] = {
      {"vISop", 2, eat, 1, "Sop"},
      {"choSoplaH", 3, eat, 1, "SoplaH"},  // the suffixes are left to the caller
      {"vIpaq", 2, book, 0, "paq"},        // a noun after a prefix
      {"vISo", 2, eat, 0, "So"},
      {"vIsop", 2, eat, 0, "sop"},
      {"vIQong", 2, unnamed_verb, 1, "Qong"},  // an empty verb word follows every prefix
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    AnalysisWorkspace ws;
    EXPECT_EQ(prefix_stem_matches(ws, lexicon, c.text, c.prefix_length, c.entry), c.expected);
    EXPECT_EQ(ws.stem_scratch, c.expected_scratch);
  }
}

}  // namespace
}  // namespace dralvex
