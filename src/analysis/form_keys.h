// Finding an affix's row by its form: a form of up to KEYED_BYTES bytes
// (every affix, number ending and prefix of the tables has at most five)
// is a number, its length and its bytes, so a table's rows are searched by
// comparing numbers, made at compile time, rather than texts.
//
//   constexpr auto KEYS = keys_of(NOUN_SUFFIXES, &SuffixEntry::suffix);
//   static_assert(all_keyed(NOUN_SUFFIXES, &SuffixEntry::suffix));
//   const SuffixEntry* row = row_of(NOUN_SUFFIXES, KEYS, "pu'");
#ifndef DRALVEX_ANALYSIS_FORM_KEYS_H_
#define DRALVEX_ANALYSIS_FORM_KEYS_H_

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace dralvex {

inline constexpr std::size_t KEYED_BYTES = 7;

// Two forms of up to KEYED_BYTES bytes have the same key only when they
// are the same.
constexpr std::uint64_t form_key(std::string_view form) {
  std::uint64_t key = form.size();
  for (std::size_t i = 0; i < form.size() && i < KEYED_BYTES; ++i)
    key |= static_cast<std::uint64_t>(static_cast<unsigned char>(form[i])) << (8 * (i + 1));
  return key;
}

// The key of `form`, or NO_KEY, which no form has, for one too long to have
// one: what is compared with a table's keys.
inline constexpr std::uint64_t NO_KEY = ~std::uint64_t{0};
constexpr std::uint64_t key_or_none(std::string_view form) {
  return form.size() <= KEYED_BYTES ? form_key(form) : NO_KEY;
}

// key_or_none(form) at run time, read in at most two loads of the form's
// bytes rather than a byte at a time: the key of each affix of each
// reading is looked up. Little-endian loads put byte i where the key has
// it, shifted by one byte for the length; two loads that overlap agree on
// the bytes they share.
inline std::uint64_t read_key(std::string_view form) {
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
  const std::size_t n = form.size();
  const char* p = form.data();
  std::uint64_t bytes = 0;
  if (n >= 4) {
    if (n > KEYED_BYTES) return NO_KEY;
    std::uint32_t first, last;
    std::memcpy(&first, p, sizeof first);
    std::memcpy(&last, p + n - sizeof last, sizeof last);
    bytes = first | static_cast<std::uint64_t>(last) << (8 * (n - sizeof last));
  } else if (n >= 2) {
    std::uint16_t first, last;
    std::memcpy(&first, p, sizeof first);
    std::memcpy(&last, p + n - sizeof last, sizeof last);
    bytes = first | static_cast<std::uint64_t>(last) << (8 * (n - sizeof last));
  } else if (n == 1) {
    bytes = static_cast<unsigned char>(p[0]);
  }
  return n | bytes << 8;
#else
  return key_or_none(form);
#endif
}

// The keys of a table's forms, by row.
template <std::size_t N>
struct FormKeys {
  std::uint64_t keys[N];
};

template <typename Row, std::size_t N>
constexpr FormKeys<N> keys_of(const Row (&table)[N], std::string_view Row::*form) {
  FormKeys<N> keys{};
  for (std::size_t i = 0; i < N; ++i) keys.keys[i] = form_key(table[i].*form);
  return keys;
}

// Whether every form of the table has a key of its own: none is longer.
template <typename Row, std::size_t N>
constexpr bool all_keyed(const Row (&table)[N], std::string_view Row::*form) {
  for (const Row& row : table)
    if ((row.*form).size() > KEYED_BYTES) return false;
  return true;
}

// The first row whose form is `form`, or null; `keys` are the table's
// (of a table all_keyed, so a longer form has none).
template <typename Row, std::size_t N>
const Row* row_of(const Row (&table)[N], const FormKeys<N>& keys, std::string_view form) {
  const std::uint64_t key = read_key(form);
  for (std::size_t i = 0; i < N; ++i)
    if (keys.keys[i] == key) return &table[i];
  return nullptr;
}

}  // namespace dralvex

#endif  // DRALVEX_ANALYSIS_FORM_KEYS_H_
