/*
 * Reads suffixes off a word from a given position and recognises a verb prefix at the start of a
 * text, using the tables of affix_tables.h. Each table is indexed at compile time by first byte,
 * so a lookup scans one short range of rows. The noun and verb entry points share one greedy loop
 * that appends a morpheme per suffix and never goes back on a choice. They report ordering faults
 * instead of rejecting them, and leave it to the caller to compare the letters taken with the
 * word's end.
 */
#include "analysis/affix_parsers.h"

#include "analysis/affix_tables.h"
#include "analysis/word_walk.h"
#include "io/text.h"
#include "lexicon/lexicon.h"

namespace dralvex {

namespace {

// The rows of an affix table grouped by their first byte, in table order,
// so a trial compares only the rows that can match.
template <std::size_t N>
struct RowsByFirstByte {
  // Rows for byte b fill rows[begin[b]] up to but not including rows[begin[b + 1]]; the 257th
  // element closes the range of byte 255.
  std::size_t begin[257] = {};
  std::size_t rows[N] = {};
};

// A stable counting sort: count the rows per byte, sum the counts into range starts, then place
// the row indices in table order. In the noun table two rows start with an apostrophe and three
// with D, so begin['D'] is 2, begin['D' + 1] is 5, and slots 2 to 4 hold rows 3, 4 and 5.
template <typename Entry, std::size_t N, typename Text>
constexpr RowsByFirstByte<N> group_rows(const Entry (&table)[N], Text Entry::*text) {
  RowsByFirstByte<N> grouped;
  std::size_t count[256] = {};
  for (const Entry& row : table) ++count[static_cast<unsigned char>((row.*text)[0])];
  for (std::size_t byte = 0; byte < 256; ++byte) grouped.begin[byte + 1] = grouped.begin[byte] + count[byte];
  std::size_t next[256] = {};
  for (std::size_t i = 0; i < N; ++i) {
    const auto byte = static_cast<unsigned char>((table[i].*text)[0]);
    grouped.rows[grouped.begin[byte] + next[byte]++] = i;
  }
  return grouped;
}

constexpr auto NOUN_ROWS = group_rows(NOUN_SUFFIXES, &SuffixEntry::suffix);
constexpr auto VERB_ROWS = group_rows(VERB_SUFFIXES, &SuffixEntry::suffix);
constexpr auto PREFIX_ROWS = group_rows(VERB_PREFIXES, &PrefixEntry::prefix);

// The first row, in table order, whose suffix begins `letters`.
template <std::size_t N>
const SuffixEntry* first_matching_row(const SuffixEntry (&table)[N], const RowsByFirstByte<N>& grouped,
                                      std::string_view letters) {
  if (letters.empty()) return nullptr;
  // The cast keeps a byte above 127 from becoming a negative index where char is signed.
  const auto byte = static_cast<unsigned char>(letters[0]);
  for (std::size_t at = grouped.begin[byte]; at < grouped.begin[byte + 1]; ++at) {
    const SuffixEntry& row = table[grouped.rows[at]];
    if (starts_with(letters, row.suffix)) return &row;
  }
  return nullptr;
}

// The piece of `word` at `position` that suffix `row` stands for, of the
// verb table when `verb` is set, else of the noun table.
Morpheme suffix_piece(std::string_view word, const SuffixEntry& row, bool verb, std::size_t position) {
  const MorphemeRole role = !verb                              ? MorphemeRole::NounSuffix
                            : row.type == ROVER                ? MorphemeRole::Rover
                            : (row.flags & NOMINALIZER) != 0 ? MorphemeRole::Nominalizer
                                                               : MorphemeRole::VerbSuffix;
  return affix_piece(word, role, position, row.suffix.size(), row.gloss, row.type);
}

template <std::size_t N>
SuffixRun parse_suffixes(std::string_view word, const SuffixEntry (&table)[N], const RowsByFirstByte<N>& grouped,
                         bool verbs, std::size_t position, std::vector<Morpheme>& pieces) {
  SuffixRun run;
  // Below every position class, so the first suffix is never out of order.
  int last_type = -1;
  std::size_t at = position;
  while (const SuffixEntry* taken = first_matching_row(table, grouped, tail_from(word, at))) {
    const bool rover = verbs && taken->type == ROVER;
    // A rover leaves last_type alone, so the suffixes on either side of it are still compared with
    // each other.
    if (!rover) {
      // Only a drop counts: noun suffixes of types 5 then 2 are out of order, two of the same type
      // are not.
      if (taken->type < last_type) run.out_of_order = true;
      last_type = taken->type;
    }
    pieces.push_back(suffix_piece(word, *taken, verbs, at));
    at += taken->suffix.size();
    // No noun row carries this flag, so a noun run ends only where no row matches.
    if (taken->flags & NOMINALIZER) {
      run.nominalized = true;
      break;
    }
  }
  run.letters = at - position;
  return run;
}

}  // namespace

SuffixRun parse_noun_suffixes(std::string_view word, std::size_t position, std::vector<Morpheme>& pieces) {
  return parse_suffixes(word, NOUN_SUFFIXES, NOUN_ROWS, false, position, pieces);
}

SuffixRun parse_verb_suffixes(std::string_view word, std::size_t position, std::vector<Morpheme>& pieces) {
  return parse_suffixes(word, VERB_SUFFIXES, VERB_ROWS, true, position, pieces);
}

// No verb prefix begins another, so at most one matches a text.
constexpr bool no_prefix_begins_another() {
  // Two equal prefixes in different rows fail this test too.
  for (const PrefixEntry& a : VERB_PREFIXES)
    for (const PrefixEntry& b : VERB_PREFIXES)
      if (&a != &b && a.prefix.size() <= b.prefix.size() && b.prefix.substr(0, a.prefix.size()) == a.prefix)
        return false;
  return true;
}
static_assert(no_prefix_begins_another());

const PrefixEntry* find_verb_prefix(std::string_view text) {
  // Empty text looks up byte 0, which starts no prefix, so the range is empty and the result null.
  const auto byte = static_cast<unsigned char>(text.empty() ? '\0' : text[0]);
  for (std::size_t at = PREFIX_ROWS.begin[byte]; at < PREFIX_ROWS.begin[byte + 1]; ++at) {
    const PrefixEntry& row = VERB_PREFIXES[PREFIX_ROWS.rows[at]];
    // The first match settles the answer, even when too few letters follow, because no other row
    // could match. A two-letter prefix needs a text of at least four letters.
    if (starts_with(text, row.prefix)) return text.size() >= row.prefix.size() + 2 ? &row : nullptr;
  }
  return nullptr;
}

bool prefix_stem_matches(const Lexicon& lexicon, std::string_view text, std::size_t prefix_length, int entry_index) {
  const LexiconEntry& entry = lexicon[entry_index];
  return entry.category == Verb && starts_with(tail_from(text, prefix_length), entry.word);
}

}  // namespace dralvex
