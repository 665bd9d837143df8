// What must hold of the affix rows whatever rows are added or changed: the
// parsers can reach every row, every field is filled and in range, and the
// flags mark what the analysis relies on.
#include "analysis/affix_tables.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/klingon_letters.h"
#include "io/text.h"

namespace dralvex {
namespace {

bool all_klingon_letters(std::string_view form) {
  while (!form.empty()) {
    const std::size_t length = letter_length(form);
    if (klingon_letter_index(form.substr(0, length)) < 0) return false;
    form.remove_prefix(length);
  }
  return true;
}

// Rows are tried first to last and the first that begins the letters is
// taken, so a row that begins with an earlier row's form would never be.
template <typename Row, std::size_t N>
void expect_every_row_reachable(const Row (&table)[N], std::string_view Row::*form) {
  for (std::size_t i = 0; i < N; ++i) {
    SCOPED_TRACE(std::string(table[i].*form));
    EXPECT_FALSE((table[i].*form).empty());
    EXPECT_TRUE(all_klingon_letters(table[i].*form));
    for (std::size_t j = 0; j < i; ++j) EXPECT_FALSE(starts_with(table[i].*form, table[j].*form)) << table[j].*form;
  }
}

struct SuffixTable {
  const char* name;
  const SuffixEntry* rows;
  std::size_t count;
  int lowest_type;
  int highest_type;
};

TEST(AffixTables, EverySuffixIsReachableWithItsFieldsFilledAndItsTypeInRange) {
  expect_every_row_reachable(NOUN_SUFFIXES, &SuffixEntry::suffix);
  expect_every_row_reachable(VERB_SUFFIXES, &SuffixEntry::suffix);
  const SuffixTable tables[] = {
      {"noun", NOUN_SUFFIXES, std::size(NOUN_SUFFIXES), 1, 5},
      {"verb", VERB_SUFFIXES, std::size(VERB_SUFFIXES), ROVER, 9},
  };
  for (const SuffixTable& table : tables) {
    for (std::size_t i = 0; i < table.count; ++i) {
      const SuffixEntry& row = table.rows[i];
      SCOPED_TRACE(std::string(table.name) + " suffix " + std::string(row.suffix));
      EXPECT_FALSE(row.gloss.empty());
      EXPECT_FALSE(row.label.empty());
      EXPECT_FALSE(row.chart_meaning.empty());
      EXPECT_GE(row.type, table.lowest_type);
      EXPECT_LE(row.type, table.highest_type);
    }
  }
}

TEST(AffixTables, TheFlagsMarkVerbSuffixesOfTheLastTypeAndOneIndefiniteSubject) {
  std::size_t nominalizers = 0, indefinite = 0;
  for (const SuffixEntry& row : NOUN_SUFFIXES) EXPECT_EQ(row.flags, NO_FLAGS) << row.suffix;
  for (const SuffixEntry& row : VERB_SUFFIXES) {
    SCOPED_TRACE(std::string(row.suffix));
    // Nothing follows a nominalizer, so it closes the verb's suffixes.
    if (row.flags & NOMINALIZER) {
      ++nominalizers;
      EXPECT_EQ(row.type, 9);
    }
    if (row.flags & INDEFINITE_SUBJECT) ++indefinite;
  }
  EXPECT_GT(nominalizers, 0u);
  EXPECT_EQ(indefinite, 1u);
  EXPECT_EQ(INDEFINITE_SUFFIX, "lu'");
}

TEST(AffixTables, EveryPrefixIsReachableWithTwoOrThreeLettersAndItsObjectEnglishEndingInOneBlank) {
  expect_every_row_reachable(VERB_PREFIXES, &PrefixEntry::prefix);
  for (const PrefixEntry& row : VERB_PREFIXES) {
    SCOPED_TRACE(std::string(row.prefix));
    // find_verb_prefix tries the first two and three letters only.
    EXPECT_GE(row.prefix.size(), 2u);
    EXPECT_LE(row.prefix.size(), 3u);
    EXPECT_FALSE(row.subject_gloss.empty());
    EXPECT_FALSE(row.label.empty());
    if (row.object_gloss.empty()) continue;
    EXPECT_EQ(row.object_gloss.back(), ' ');
    EXPECT_NE(row.object_gloss[row.object_gloss.size() - 2], ' ');
  }
}

// The charts list the suffixes in this order: letter by letter, ch, gh, ng
// and tlh one letter each, q before Q, the apostrophe last.
TEST(KlingonAlphabet, OrdersWordsLetterByLetter) {
  const struct {
    const char* before;
    const char* after;
  } cases[] = {
      {"chugh", "chuq"}, {"chuq", "chu'"}, {"bej", "be'"},   {"qu'", "Qo'"}, {"taH", "ta'"},   {"vIp", "vIS"},
      {"Du'", "ghach"},  {"naQ", "nga'"},  {"tuj", "tlhIH"}, {"wI'", "'a'"}, {"mo", "mo'"}, {"yu'", "y~"},
  };
  for (const auto& c : cases) {
    EXPECT_TRUE(klingon_alphabet_before(c.before, c.after)) << c.before << " " << c.after;
    EXPECT_FALSE(klingon_alphabet_before(c.after, c.before)) << c.after << " " << c.before;
  }
  EXPECT_FALSE(klingon_alphabet_before("lI'", "lI'"));
}

// Sorting by keys made once gives the order of klingon_alphabet_before():
// every pair of a set of words built from letters, letters that are none
// (c, x, a lone h), n before gh, a character of another script.
TEST(KlingonAlphabet, KeysOrderAsTheAlphabet) {
  const std::string_view pieces[] = {"tlh", "t", "l", "h", "ch", "c", "gh", "g", "ng", "n", "q", "Q",
                                     "'", "a", "x", "A", "\xC3\xA9", "\xC3\xA8"};
  std::vector<std::string> words = {""};
  for (int length = 0; length < 3; ++length) {
    const std::size_t before = words.size();
    for (std::size_t w = 0; w < before; ++w)
      for (const std::string_view piece : pieces) words.push_back(words[w] + std::string(piece));
  }
  std::vector<std::string> keys;
  for (const std::string& word : words) {
    keys.emplace_back();
    append_alphabet_key(keys.back(), word);
  }
  for (std::size_t a = 0; a < words.size(); a += 7)
    for (std::size_t b = 0; b < words.size(); ++b)
      ASSERT_EQ(keys[a] < keys[b], klingon_alphabet_before(words[a], words[b])) << words[a] << " " << words[b];
}

}  // namespace
}  // namespace dralvex
