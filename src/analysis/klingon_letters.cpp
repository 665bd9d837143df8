/*
 * Splits Latin Klingon text into letters, several of which take two or three bytes, and uses that
 * split to order text by the Klingon alphabet and to write it in pIqaD. letter_length() finds
 * where the next letter ends, and klingon_letter_index() turns that piece into its place in
 * KLINGON_LETTERS, or -1. The comparison, the sort key and the pIqaD writer all loop over these
 * two steps until the text is used up. The way back, from pIqaD to Latin, is one lookup in a table
 * built at compile time.
 */
#include "analysis/klingon_letters.h"

#include <array>

#include "io/utf8.h"

namespace dralvex {

namespace {

constexpr std::string_view DIGITS[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};

// By the last byte of EF A3 xx: the Latin text of each pIqaD character.
constexpr std::array<std::string_view, 256> latin_table() {
  // Bytes that belong to no letter or digit keep an empty view.
  std::array<std::string_view, 256> table{};
  for (std::size_t i = 0; i < std::size(KLINGON_LETTERS); ++i)
    table[last_piqad_byte(PIQAD_FIRST_LETTER + static_cast<char32_t>(i))] = KLINGON_LETTERS[i];
  for (std::size_t i = 0; i < std::size(DIGITS); ++i)
    table[last_piqad_byte(PIQAD_FIRST_DIGIT + static_cast<char32_t>(i))] = DIGITS[i];
  return table;
}
constexpr std::array<std::string_view, 256> LATIN_OF_PIQAD = latin_table();

template <typename Text>
void append_piqad_character(Text& out, char32_t code_point) {
  const char bytes[] = {static_cast<char>(PIQAD_LEAD_BYTE), static_cast<char>(PIQAD_SECOND_BYTE),
                        static_cast<char>(last_piqad_byte(code_point))};
  out.append(bytes, sizeof bytes);
}

}  // namespace

// The caller has to know already that the two bytes before are EF A3, since only the last one is
// looked at here.
std::string_view latin_of_piqad(unsigned char last_byte) { return LATIN_OF_PIQAD[last_byte]; }

// `text` must not be empty, as its first byte is read at once. The result is at least 1, even for
// a malformed UTF-8 byte, so loops that step by it always end.
std::size_t letter_length(std::string_view text) {
  const char first = text[0];
  const auto next_is = [text](std::size_t i, char c) { return text.size() > i && text[i] == c; };
  switch (first) {
    case 't':
      return next_is(1, 'l') && next_is(2, 'h') ? 3 : 1;
    case 'c':
    case 'g':
      return next_is(1, 'h') ? 2 : 1;
    case 'n':
      // "ngh" is n and gh: a lone small h is no letter.
      return next_is(1, 'g') && !next_is(2, 'h') ? 2 : 1;
    default:
      break;
  }
  const std::size_t sequence = static_cast<unsigned char>(first) >= 0x80 ? utf8_sequence(text) : 0;
  return sequence > 0 ? sequence : 1;
}

namespace {

// By byte: the index of the letter of that one byte, or -1.
constexpr std::array<signed char, 256> single_letters() {
  std::array<signed char, 256> table{};
  // Zero is the index of the first letter, so the table needs -1 for "none".
  for (signed char& letter : table) letter = -1;
  for (std::size_t i = 0; i < std::size(KLINGON_LETTERS); ++i)
    if (KLINGON_LETTERS[i].size() == 1) table[static_cast<unsigned char>(KLINGON_LETTERS[i][0])] = static_cast<signed char>(i);
  return table;
}
constexpr std::array<signed char, 256> SINGLE_LETTERS = single_letters();

}  // namespace

int klingon_letter_index(std::string_view unit) {
  if (unit.size() == 1) return SINGLE_LETTERS[static_cast<unsigned char>(unit[0])];
  for (std::size_t i = 0; i < std::size(KLINGON_LETTERS); ++i)
    if (unit == KLINGON_LETTERS[i]) return static_cast<int>(i);
  return -1;
}

// A strict order, false for equal texts: letters come before anything else, and two pieces that
// are both no letters compare by their bytes.
bool klingon_alphabet_before(std::string_view a, std::string_view b) {
  while (!a.empty() && !b.empty()) {
    const std::string_view unit_a = a.substr(0, letter_length(a));
    const std::string_view unit_b = b.substr(0, letter_length(b));
    if (unit_a != unit_b) {
      const int letter_a = klingon_letter_index(unit_a);
      const int letter_b = klingon_letter_index(unit_b);
      if (letter_a >= 0 && letter_b >= 0) return letter_a < letter_b;
      if (letter_a >= 0 || letter_b >= 0) return letter_a >= 0;
      return unit_a < unit_b;
    }
    a.remove_prefix(unit_a.size());
    b.remove_prefix(unit_b.size());
  }
  // One text has run out with no difference found, so the shorter comes first.
  return a.empty() && !b.empty();
}

void append_alphabet_key(std::string& key, std::string_view text) {
  while (!text.empty()) {
    const std::size_t length = letter_length(text);
    const int letter = length == 1 ? SINGLE_LETTERS[static_cast<unsigned char>(text[0])]
                                   : klingon_letter_index(text.substr(0, length));
    if (letter >= 0) {
      // Index 0 becomes byte 1, so no letter writes a zero byte into the key.
      key.push_back(static_cast<char>(letter + 1));
    } else if (length == 1) {
      key.push_back(text[0]);
    } else {
      key.append(text.data(), length);
    }
    text.remove_prefix(length);
  }
}

namespace {

template <typename Text>
void append_piqad_to(Text& out, std::string_view latin) {
  while (!latin.empty()) {
    const std::string_view unit = latin.substr(0, letter_length(latin));
    latin.remove_prefix(unit.size());
    if (const int letter = klingon_letter_index(unit); letter >= 0) {
      append_piqad_character(out, PIQAD_FIRST_LETTER + static_cast<char32_t>(letter));
    } else if (unit.size() == 1 && unit[0] >= '0' && unit[0] <= '9') {
      append_piqad_character(out, PIQAD_FIRST_DIGIT + static_cast<char32_t>(unit[0] - '0'));
    } else {
      // Spaces, punctuation and other characters pass through unchanged.
      out += unit;
    }
  }
}

}  // namespace

void append_piqad(std::string& out, std::string_view latin) { append_piqad_to(out, latin); }
void append_piqad(TextBuffer& out, std::string_view latin) { append_piqad_to(out, latin); }

}  // namespace dralvex
