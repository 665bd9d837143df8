#include "analysis/affix_parsers.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/affix_tables.h"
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

struct SuffixCase {
  const char* word;
  std::size_t position;
  std::size_t letters;
  bool out_of_order;
  bool nominalized;
  std::vector<std::string> forms;  // of the pieces appended, each "form role type"
};

// The pieces appended, as "form role type", after those already there.
std::vector<std::string> pieces_after(const std::vector<Morpheme>& pieces, std::size_t first) {
  std::vector<std::string> forms;
  for (std::size_t i = first; i < pieces.size(); ++i)
    forms.push_back(std::string(pieces[i].form) + " " + std::string(morpheme_role_name(pieces[i].role)) + " " +
                    std::to_string(pieces[i].type));
  return forms;
}

template <typename Parse>
void check(const SuffixCase& c, Parse parse) {
  SCOPED_TRACE(::testing::Message() << c.word << " from " << c.position);
  std::vector<Morpheme> pieces(1);  // a piece found before, which must stay
  const SuffixRun run = parse(c.word, c.position, pieces);
  EXPECT_EQ(run.letters, c.letters);
  EXPECT_EQ(run.out_of_order, c.out_of_order);
  EXPECT_EQ(run.nominalized, c.nominalized);
  EXPECT_EQ(pieces_after(pieces, 1), c.forms);
}

TEST(ParseNounSuffixes, Cases) {
  const SuffixCase cases[] = {
      {"paqmeyDaq", 3, 6, false, false, {"mey noun suffix 2", "Daq noun suffix 5"}},
      {"paqDaqmey", 3, 6, true, false, {"Daq noun suffix 5", "mey noun suffix 2"}},
      {"paqwIjvam", 3, 6, false, false, {"wIj noun suffix 4", "vam noun suffix 4"}},  // equal types are in order
      {"paq'e'", 3, 3, false, false, {"'e' noun suffix 5"}},
      {"paqmeyDaq", 6, 3, false, false, {"Daq noun suffix 5"}},  // starts at the position given
      {"paqwI'", 3, 3, false, false, {"wI' noun suffix 4"}},     // wI' of the noun table
      {"paq", 3, 0, false, false, {}},                            // at the end of the word
      {"paqmeyx", 3, 3, false, false, {"mey noun suffix 2"}},     // stops at a letter nothing explains
      {"paqMey", 3, 0, false, false, {}},                         // case-sensitive
  };
  for (const SuffixCase& c : cases) check(c, parse_noun_suffixes);
}

TEST(ParseVerbSuffixes, Cases) {
  const SuffixCase cases[] = {
      {"Soppu'be'law'", 3, 10, true, false, {"pu' verb suffix 7", "be' rover 0", "law' verb suffix 6"}},
      {"Sopbe'pu'", 3, 6, false, false, {"be' rover 0", "pu' verb suffix 7"}},  // a rover first sets no type
      {"SoplaHpu'", 3, 6, false, false, {"laH verb suffix 5", "pu' verb suffix 7"}},
      {"Soppu'laH", 3, 6, true, false, {"pu' verb suffix 7", "laH verb suffix 5"}},
      {"jISoplaHpu'", 8, 3, false, false, {"pu' verb suffix 7"}},
      {"SopwI'pu'", 3, 3, false, true, {"wI' nominalizer 9"}},  // stops right after wI'
      {"Sopghachmey", 3, 5, false, true, {"ghach nominalizer 9"}},
      {"Sop", 3, 0, false, false, {}},
      {"SoplaHx", 3, 3, false, false, {"laH verb suffix 5"}},
  };
  for (const SuffixCase& c : cases) check(c, parse_verb_suffixes);
}

TEST(FindVerbPrefix, Cases) {
  const struct {
    const char* text;
    const char* prefix;  // null: none
    const char* subject;
    const char* object;
  } cases[] = {
      {"jISop", "jI", "I", ""},
      {"vISop", "vI", "I", "him/her/it/them "},
      {"yISop", "yI", "you(imp:sg/pl)", "(no.object)/him/her/it "},
      {"bIQa", "bI", "you", ""},  // 4 letters: two follow a two-letter prefix
      {"bIQ", nullptr, "", ""},   // 3 letters never have a prefix
      {"chov", nullptr, "", ""},  // 4 letters are too few for che, cho, gho
      {"chobe", "cho", "you", "me "},
      {"cheSop", "che", "you(pl)", "us "},
      {"Qapla'", nullptr, "", ""},
      {"jiSop", nullptr, "", ""},  // case-sensitive
      {"", nullptr, "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const PrefixEntry* found = find_verb_prefix(c.text);
    ASSERT_EQ(found != nullptr, c.prefix != nullptr);
    if (found == nullptr) continue;
    EXPECT_EQ(found->prefix, c.prefix);
    EXPECT_EQ(found->subject_gloss, c.subject);
    EXPECT_EQ(found->object_gloss, c.object);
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
