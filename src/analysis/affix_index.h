// The affix tables indexed for matching at a place of a word: the rows
// grouped by their first two letters, in table order, each row's form
// packed into eight bytes with a mask, so that a row is tried with one
// comparison of the eight bytes at the place. The word's letters must be followed by at
// least eight zero bytes (PaddedLetters): no affix holds a zero byte, so
// none matches past the word's end.
#ifndef DRALVEX_ANALYSIS_AFFIX_INDEX_H_
#define DRALVEX_ANALYSIS_AFFIX_INDEX_H_

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "analysis/affix_tables.h"
#include "lexicon/lexicon.h"

namespace dralvex {

inline constexpr std::size_t PACKED_BYTES = sizeof(std::uint64_t);

// The eight bytes from `at`, the first in the lowest byte of the value.
inline std::uint64_t packed_at(const char* at) {
  std::uint64_t value;
  std::memcpy(&value, at, sizeof value);
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
  value = __builtin_bswap64(value);
#endif
  return value;
}

struct PackedForm {
  std::uint64_t value = 0;  // the form's bytes, the first lowest
  std::uint64_t mask = 0;   // 0xff for each byte of the form
};

constexpr PackedForm pack(std::string_view form) {
  PackedForm packed;
  for (std::size_t i = 0; i < form.size(); ++i) {
    packed.value |= std::uint64_t{static_cast<unsigned char>(form[i])} << (8 * i);
    packed.mask |= std::uint64_t{0xff} << (8 * i);
  }
  return packed;
}

// The group of a form or of the letters at a place: its first two bytes'
// LETTER_SLOTs. No form holds a byte without a slot, so letters with one
// are in no form's group.
constexpr std::size_t SLOTS = 64;
constexpr std::size_t group_of(const char* at) {
  return LETTER_SLOT.of[static_cast<unsigned char>(at[0])] * SLOTS + LETTER_SLOT.of[static_cast<unsigned char>(at[1])];
}

// The rows of a table of N rows, by group: rows[begin[g]] up to
// rows[begin[g + 1]] are those of group g.
template <std::size_t N>
struct AffixIndex {
  struct Row {
    PackedForm form;
    std::uint8_t row = 0;  // its index in the table
  };
  std::uint8_t begin[SLOTS * SLOTS + 1] = {};
  Row rows[N] = {};

  // The index of the first row, in table order, whose form begins the
  // padded letters at `at`; -1 when none does.
  int first_at(const char* at) const {
    const std::size_t group = group_of(at);
    const std::uint64_t letters = packed_at(at);
    for (std::size_t i = begin[group]; i < begin[group + 1]; ++i)
      if ((letters & rows[i].form.mask) == rows[i].form.value) return rows[i].row;
    return -1;
  }
};

template <typename Entry, std::size_t N>
constexpr AffixIndex<N> index_rows(const Entry (&table)[N], std::string_view Entry::*form) {
  static_assert(N < 256);
  AffixIndex<N> index;
  std::size_t count[SLOTS * SLOTS] = {};
  for (const Entry& row : table) ++count[group_of((row.*form).data())];
  for (std::size_t group = 0; group < SLOTS * SLOTS; ++group)
    index.begin[group + 1] = static_cast<std::uint8_t>(index.begin[group] + count[group]);
  std::size_t next[SLOTS * SLOTS] = {};
  for (std::size_t i = 0; i < N; ++i) {
    const std::size_t group = group_of((table[i].*form).data());
    index.rows[index.begin[group] + next[group]++] = {pack(table[i].*form), static_cast<std::uint8_t>(i)};
  }
  return index;
}

// Every form is 2 to 8 bytes long, each byte with a letter slot.
template <typename Entry, std::size_t N>
constexpr bool packable(const Entry (&table)[N], std::string_view Entry::*form) {
  for (const Entry& row : table) {
    const std::string_view f = row.*form;
    if (f.size() < 2 || f.size() > PACKED_BYTES) return false;
    for (const char c : f)
      if (LETTER_SLOT.of[static_cast<unsigned char>(c)] == 0) return false;
  }
  return true;
}
static_assert(packable(NOUN_SUFFIXES, &SuffixEntry::suffix));
static_assert(packable(VERB_SUFFIXES, &SuffixEntry::suffix));
static_assert(packable(VERB_PREFIXES, &PrefixEntry::prefix));

inline constexpr auto NOUN_SUFFIX_INDEX = index_rows(NOUN_SUFFIXES, &SuffixEntry::suffix);
inline constexpr auto VERB_SUFFIX_INDEX = index_rows(VERB_SUFFIXES, &SuffixEntry::suffix);
inline constexpr auto VERB_PREFIX_INDEX = index_rows(VERB_PREFIXES, &PrefixEntry::prefix);

}  // namespace dralvex

#endif  // DRALVEX_ANALYSIS_AFFIX_INDEX_H_
