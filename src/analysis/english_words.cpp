/*
 * Turns dictionary glosses into pieces of readable English: it cuts a gloss down to its first
 * sense, and inflects verbs and pluralizes nouns inside phrases. An inflected phrase is split into
 * the word that changes and the text around it, which is copied through. The word is looked up
 * first in a table of irregular forms, through a hash index built at compile time, and spelling
 * rules on its last letters apply where the table gives no form. Results are appended to the
 * caller's buffer, so text already there stays, and no mutable state is kept between calls.
 */
#include "analysis/english_words.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

#include "analysis/english_tables.h"

namespace dralvex {

namespace {

bool is_space(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool is_lower(char c) { return c >= 'a' && c <= 'z'; }
bool is_vowel(char c) { return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u'; }

// Byte by byte from the end: the endings asked for are a letter or two.
bool ends_with(std::string_view word, std::string_view end) {
  if (word.size() < end.size()) return false;
  // Counting i from 1 keeps both subscripts in range, since the size check above guarantees that
  // `word` is at least as long as `end`.
  for (std::size_t i = 1; i <= end.size(); ++i)
    if (word[word.size() - i] != end[end.size() - i]) return false;
  return true;
}

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && is_space(text.front())) text.remove_prefix(1);
  while (!text.empty() && is_space(text.back())) text.remove_suffix(1);
  return text;
}

// Whether two words are the same: their lengths and first letters tell most
// apart before their bytes are compared.
constexpr bool same_word(std::string_view a, std::string_view b) {
  return a.size() == b.size() && (a.empty() || a[0] == b[0]) && a == b;
}

// The rows of a table of English words by a hash of the word, made at
// compile time: a word is looked up in a probe or two, not by comparing it
// with every row (the readable English looks up each verb and noun it
// inflects). At least four slots a row, a power of two.
constexpr std::uint32_t word_hash(std::string_view word) {
  std::uint32_t hash = 2166136261u;
  // The cast keeps bytes above 127 from being sign-extended into the high bits where char is
  // signed; the unsigned product simply wraps.
  for (const char c : word) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
  return hash;
}

template <std::size_t N>
struct WordIndex {
  static constexpr std::size_t SLOTS = [] {
    // For 5 rows the loop goes 4, 8, 16, 32 and stops, as 32 is the first power of two not below
    // 20. The power of two lets `& (SLOTS - 1)` stand for a remainder.
    std::size_t slots = 4;
    while (slots < 4 * N) slots *= 2;
    return slots;
  }();
  std::uint16_t rows[SLOTS] = {};  // a row's index plus one; 0 for a free slot

  // The first row whose word is `word`, or -1; `words` gives a row's word.
  template <typename Words>
  constexpr int find(std::string_view word, Words words) const {
    // Linear probing that wraps at the end of the array. It ends because at most a quarter of the
    // slots are filled, so a free one is always reached.
    for (std::size_t s = word_hash(word) & (SLOTS - 1); rows[s] != 0; s = (s + 1) & (SLOTS - 1))
      if (same_word(words(rows[s] - 1), word)) return rows[s] - 1;
    return -1;
  }
};

template <typename Row, std::size_t N>
constexpr WordIndex<N> word_index(const Row (&table)[N], std::string_view Row::*word) {
  // Rows are stored as index plus one in 16 bits, so the largest value stored, N, has to fit.
  static_assert(N < 0xFFFF);
  WordIndex<N> index{};
  const auto words = [&table, word](std::size_t row) { return table[row].*word; };
  for (std::size_t i = 0; i < N; ++i) {
    // A word that occurs in two rows keeps its first row, the one a scan from the top would find.
    if (index.find(table[i].*word, words) >= 0) continue;
    // Has to probe in the same order as find(), or a stored row could sit beyond the free slot
    // where the search stops.
    std::size_t s = word_hash(table[i].*word) & (WordIndex<N>::SLOTS - 1);
    while (index.rows[s] != 0) s = (s + 1) & (WordIndex<N>::SLOTS - 1);
    index.rows[s] = static_cast<std::uint16_t>(i + 1);
  }
  return index;
}

// `index` must have been built from this same `table` and `word` column, since it holds row
// numbers and no text. The result points into the table, or is null when no row matches.
template <typename Row, std::size_t N>
const Row* row_by_word(const Row (&table)[N], std::string_view Row::*word, const WordIndex<N>& index,
                       std::string_view text) {
  const int row = index.find(text, [&table, word](std::size_t r) { return table[r].*word; });
  return row < 0 ? nullptr : &table[row];
}

constexpr auto IRREGULAR_VERB_INDEX = word_index(IRREGULAR_VERBS, &IrregularVerb::verb);
constexpr auto IRREGULAR_PLURAL_INDEX = word_index(IRREGULAR_PLURALS, &WordPair::word);

const IrregularVerb* irregular_verb(std::string_view verb) {
  return row_by_word(IRREGULAR_VERBS, &IrregularVerb::verb, IRREGULAR_VERB_INDEX, verb);
}

// Whether the last consonant doubles before -ing and -ed: one vowel before
// it, and one syllable or a stress on the last ("stop", "occur").
bool doubles_last(std::string_view verb) {
  const std::size_t n = verb.size();
  // Words under three letters leave here, which makes the n - 3 below valid. A final w, x or y
  // stays single, as in "showing", "fixing" and "playing".
  if (n < 3 || is_vowel(verb[n - 1]) || verb[n - 1] == 'w' || verb[n - 1] == 'x' || verb[n - 1] == 'y') return false;
  if (!is_vowel(verb[n - 2]) || is_vowel(verb[n - 3])) return false;
  std::size_t syllables = 0;
  // Counts runs of vowels, adding one where a vowel starts a run: "stop" gives 1 and doubles,
  // while "occur" gives 2 and so depends on being listed in DOUBLING_VERBS.
  for (std::size_t i = 0; i < n; ++i) syllables += is_vowel(verb[i]) && (i == 0 || !is_vowel(verb[i - 1]));
  return syllables == 1 || std::find(std::begin(DOUBLING_VERBS), std::end(DOUBLING_VERBS), verb) !=
                               std::end(DOUBLING_VERBS);
}

// A regular ending joined to `verb`: "ing" or "ed".
// `word` less its last `drop` bytes, then `ending`.
void append_joined(std::string_view word, std::size_t drop, std::string_view ending, TextBuffer& out) {
  // `drop` must not exceed the word's length, or the unsigned subtraction wraps; callers that drop
  // a letter check the length first.
  out.append(word.substr(0, word.size() - drop));
  out.append(ending);
}

// The first rule that fits wins: "carry" gives "carried", "make" gives "making", "agree" gives
// "agreed" and "stop" gives "stopped". "see" keeps both vowels in "seeing", because the e is
// dropped only after a consonant, and the length test keeps "be" whole in "being".
void append_regular(std::string_view verb, std::string_view ending, TextBuffer& out) {
  const std::size_t n = verb.size();
  if (ending == "ed" && n > 1 && verb[n - 1] == 'y' && !is_vowel(verb[n - 2])) {
    append_joined(verb, 1, "ied", out);
  } else if (n > 2 && verb[n - 1] == 'e' && !is_vowel(verb[n - 2])) {
    append_joined(verb, 1, ending, out);
  } else if (ending == "ed" && n > 1 && verb[n - 1] == 'e') {
    append_joined(verb, 0, "d", out);
  } else if (doubles_last(verb)) {
    out.append(verb);
    // The one-letter tail is the doubled consonant: "stop", then "p", then "ing".
    append_joined(verb.substr(n - 1), 0, ending, out);
  } else {
    append_joined(verb, 0, ending, out);
  }
}

void append_third(std::string_view verb, TextBuffer& out) {
  const std::size_t n = verb.size();
  if (ends_with(verb, "s") || ends_with(verb, "x") || ends_with(verb, "z") || ends_with(verb, "ch") ||
      ends_with(verb, "sh") || ends_with(verb, "o")) {
    append_joined(verb, 0, "es", out);
  } else if (n > 1 && verb[n - 1] == 'y' && !is_vowel(verb[n - 2])) {
    append_joined(verb, 1, "ies", out);
  } else {
    append_joined(verb, 0, "s", out);
  }
}

// An irregular row need not fill every form: an empty field falls back to the regular spelling, or
// to the verb itself for Infinitive. Base ignores the table.
void append_verb(std::string_view verb, Inflection inflection, TextBuffer& out) {
  const IrregularVerb* irregular = irregular_verb(verb);
  switch (inflection) {
    case Inflection::Base:
      out.append(verb);
      return;
    case Inflection::Infinitive:
      out.append(irregular && !irregular->base.empty() ? irregular->base : verb);
      return;
    case Inflection::Third:
      if (irregular && !irregular->third.empty()) return out.append(irregular->third);
      return append_third(verb, out);
    case Inflection::Ing:
      if (irregular && !irregular->ing.empty()) return out.append(irregular->ing);
      return append_regular(verb, "ing", out);
    case Inflection::Participle:
      if (irregular && !irregular->participle.empty()) return out.append(irregular->participle);
      return append_regular(verb, "ed", out);
  }
}

void append_plural_word(std::string_view noun, TextBuffer& out) {
  if (const WordPair* row = row_by_word(IRREGULAR_PLURALS, &WordPair::word, IRREGULAR_PLURAL_INDEX, noun))
    return out.append(row->form);
  const std::size_t n = noun.size();
  if (ends_with(noun, "s") || ends_with(noun, "x") || ends_with(noun, "z") || ends_with(noun, "ch") ||
      ends_with(noun, "sh")) {
    // Unlike the verb rule, a final o is not among these endings, so a noun such as "photo" takes
    // a plain s unless the table has a row for it.
    append_joined(noun, 0, "es", out);
  } else if (n > 1 && noun[n - 1] == 'y' && !is_vowel(noun[n - 2]) && is_lower(noun[n - 2])) {
    append_joined(noun, 1, "ies", out);
  } else {
    append_joined(noun, 0, "s", out);
  }
}

}  // namespace

void append_sense(std::string_view gloss, std::string& out) {
  // `out` may already hold text, so whether this gloss has produced anything is judged against its
  // starting length.
  const std::size_t start = out.size();
  int depth = 0;
  bool gap = false;
  for (const char c : gloss) {
    if (depth == 0 && (c == ',' || c == ';')) break;
    if (c == '(') {
      ++depth;
      continue;
    }
    if (c == ')') {
      // A closing parenthesis with no opening one leaves the depth at 0, so the text after it is
      // still kept.
      depth = std::max(depth - 1, 0);
      continue;
    }
    if (depth > 0 || c == '?') continue;
    if (is_space(c)) {
      gap = true;
      continue;
    }
    // A blank is written only once a later character needs it, which drops leading and trailing
    // blanks and merges those around a removed note: "eat (food) up" gives "eat up".
    if (gap && out.size() > start) out.push_back(' ');
    gap = false;
    out.push_back(c);
  }
  if (out.size() > start) return;
  // Nothing survived the filter, as with "(pl)", so the raw text up to the first comma or
  // semicolon is used, parentheses included.
  std::size_t end = 0;
  while (end < gloss.size() && gloss[end] != ',' && gloss[end] != ';') ++end;
  out.append(trimmed(gloss.substr(0, end)));
}

void append_inflected(std::string_view phrase, Inflection inflection, TextBuffer& out) {
  std::size_t length = 0;
  while (length < phrase.size() && is_lower(phrase[length])) ++length;
  const std::string_view word = phrase.substr(0, length);
  const std::string_view rest = phrase.substr(length);
  // The lower-case run has to be a whole word: "x-ray" stops at the hyphen and is copied
  // unchanged, as is a phrase starting with a capital.
  if (word.empty() || (!rest.empty() && rest[0] != ' ')) return out.append(phrase);
  append_verb(word, inflection, out);
  out.append(rest);
}

void append_plural(std::string_view phrase, TextBuffer& out) {
  std::size_t head_end = phrase.find(" of ");
  if (head_end == std::string_view::npos) head_end = phrase.size();
  // The search starts just before `head_end`, so the blank that opens " of " is not taken for the
  // one before the head. In "big ship" it finds position 3 and the head starts at 4.
  std::size_t head_start = phrase.rfind(' ', head_end == 0 ? 0 : head_end - 1);
  head_start = head_start == std::string_view::npos || head_start >= head_end ? 0 : head_start + 1;
  const std::string_view head = phrase.substr(head_start, head_end - head_start);
  out.append(phrase.substr(0, head_start));
  // A phrase that is empty, ends in a blank or begins with " of " has no head, and comes out
  // unchanged.
  if (head.empty()) {
    out.append(phrase.substr(head_end));
    return;
  }
  append_plural_word(head, out);
  out.append(phrase.substr(head_end));
}

std::string_view pronoun_object(std::string_view pronoun) {
  for (const WordPair& row : PRONOUN_OBJECTS)
    if (row.word == pronoun) return row.form;
  // The result here views the caller's own text, so it is valid only as long as that text is.
  return pronoun;
}

bool is_action_noun(std::string_view verb) {
  // A linear scan for an exact match, case included.
  return std::find(std::begin(ACTION_NOUNS), std::end(ACTION_NOUNS), verb) != std::end(ACTION_NOUNS);
}

}  // namespace dralvex
