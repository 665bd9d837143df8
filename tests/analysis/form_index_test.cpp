// The index of a table finds, for every form, the row that a search of
// every row's key finds: each form of the tables, their prefixes and
// extensions (near misses that share a slot or a start), and forms too
// long to have a key.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/affix_tables.h"
#include "analysis/form_index.h"
#include "analysis/form_keys.h"

namespace dralvex {
namespace {

template <typename Row, std::size_t N>
void expect_same_rows(const Row (&table)[N], std::string_view Row::*form) {
  const FormKeys<N> keys = keys_of(table, form);
  const FormIndex<N> index = index_of(table, form);
  std::vector<std::string> probes = {"", "x", "'", "qqqqqqq", "qqqqqqqq", "abcdefghij"};
  for (const Row& row : table) {
    const std::string f(row.*form);
    probes.push_back(f);
    probes.push_back(f + "'");
    probes.push_back("'" + f);
    if (!f.empty()) probes.push_back(f.substr(0, f.size() - 1));
    probes.push_back(f + std::string(8, 'a'));  // too long for a key
  }
  std::size_t found = 0;
  for (const std::string& probe : probes) {
    SCOPED_TRACE(probe);
    const Row* expected = row_of(table, keys, probe);
    EXPECT_EQ(row_in(table, index, probe), expected);
    found += expected != nullptr;
  }
  EXPECT_GE(found, N);
}

// The key read at run time is the one made at compile time, for a form of
// every length and bytes of every value; a form too long has none.
TEST(FormKeys, TheKeyReadIsTheKeyMade) {
  const std::string bytes = "\xFF\x80" "a'Z\x01\x7F" "bc";
  for (std::size_t start = 0; start < bytes.size(); ++start)
    for (std::size_t length = 0; start + length <= bytes.size(); ++length) {
      const std::string_view form = std::string_view(bytes).substr(start, length);
      SCOPED_TRACE(testing::Message() << start << " " << length);
      EXPECT_EQ(read_key(form), key_or_none(form));
      EXPECT_EQ(read_key(form) == NO_KEY, length > KEYED_BYTES);
    }
}

TEST(FormIndex, FindsTheRowsASearchOfEveryKeyFinds) {
  expect_same_rows(VERB_PREFIXES, &PrefixEntry::prefix);
  expect_same_rows(VERB_SUFFIXES, &SuffixEntry::suffix);
  expect_same_rows(NOUN_SUFFIXES, &SuffixEntry::suffix);
}

// Of rows that share a form, the first is found, as row_of finds it.
TEST(FormIndex, ASharedFormFindsItsFirstRow) {
  struct Row {
    std::string_view form;
    int value;
  };
  static constexpr Row ROWS[] = {{"a", 1}, {"b", 2}, {"a", 3}, {"", 4}, {"b", 5}};
  constexpr auto INDEX = index_of(ROWS, &Row::form);
  static_assert(INDEX.find(form_key("a")) == 0 && INDEX.find(form_key("b")) == 1 && INDEX.find(form_key("")) == 3);
  static_assert(INDEX.find(form_key("c")) == -1);
  EXPECT_EQ(row_in(ROWS, INDEX, "a")->value, 1);
  EXPECT_EQ(row_in(ROWS, INDEX, "b")->value, 2);
  EXPECT_EQ(row_in(ROWS, INDEX, "")->value, 4);
  EXPECT_EQ(row_in(ROWS, INDEX, "c"), nullptr);
}

}  // namespace
}  // namespace dralvex
