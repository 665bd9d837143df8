// A table's rows by the keys of their forms (form_keys.h), in an open hash
// table made at compile time: a form's row is found in a probe or two
// rather than by comparing the key of every row, for the tables that are
// searched for each morpheme of each reading.
//
//   constexpr auto INDEX = index_of(VERB_SUFFIXES, &SuffixEntry::suffix);
//   static_assert(all_keyed(VERB_SUFFIXES, &SuffixEntry::suffix));
//   const SuffixEntry* row = row_in(VERB_SUFFIXES, INDEX, "pu'");
#ifndef DRALVEX_ANALYSIS_FORM_INDEX_H_
#define DRALVEX_ANALYSIS_FORM_INDEX_H_

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "analysis/form_keys.h"

namespace dralvex {

// A power of two with at least four slots a row, so that most probes end
// at the first slot.
template <std::size_t N>
struct FormIndex {
  static constexpr unsigned BITS = [] {
    unsigned bits = 2;
    while ((std::size_t{1} << bits) < 4 * N) ++bits;
    return bits;
  }();
  static constexpr std::size_t SLOTS = std::size_t{1} << BITS;

  std::uint64_t keys[SLOTS] = {};
  std::uint16_t rows[SLOTS] = {};  // a row's index plus one; 0 for a free slot

  static constexpr std::size_t slot_of(std::uint64_t key) {
    return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15u) >> (64 - BITS));
  }
  // The first row whose form has `key`, or -1.
  constexpr int find(std::uint64_t key) const {
    for (std::size_t s = slot_of(key); rows[s] != 0; s = (s + 1) & (SLOTS - 1))
      if (keys[s] == key) return rows[s] - 1;
    return -1;
  }
};

// The index of a table all_keyed: for forms that two rows share, the first.
template <typename Row, std::size_t N>
constexpr FormIndex<N> index_of(const Row (&table)[N], std::string_view Row::*form) {
  static_assert(N < 0xFFFF);
  FormIndex<N> index{};
  for (std::size_t i = 0; i < N; ++i) {
    const std::uint64_t key = form_key(table[i].*form);
    if (index.find(key) >= 0) continue;
    std::size_t s = FormIndex<N>::slot_of(key);
    while (index.rows[s] != 0) s = (s + 1) & (FormIndex<N>::SLOTS - 1);
    index.keys[s] = key;
    index.rows[s] = static_cast<std::uint16_t>(i + 1);
  }
  return index;
}

// The first row whose form is `form`, or null, as row_of() finds it.
template <typename Row, std::size_t N>
const Row* row_in(const Row (&table)[N], const FormIndex<N>& index, std::string_view form) {
  if (form.size() > KEYED_BYTES) return nullptr;
  const int row = index.find(read_key(form));
  return row < 0 ? nullptr : &table[row];
}

}  // namespace dralvex

#endif  // DRALVEX_ANALYSIS_FORM_INDEX_H_
