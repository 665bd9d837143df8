// The Klingon alphabet: its 26 letters in their written case, and their
// pIqaD forms (the ConScript Unicode Registry's code points, as UTF-8).
#ifndef DRALVEX_ANALYSIS_KLINGON_LETTERS_H_
#define DRALVEX_ANALYSIS_KLINGON_LETTERS_H_

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>

#include "io/text_buffer.h"

namespace dralvex {

// In alphabet order, which is also the order of their pIqaD code points.
// ch, gh, ng and tlh are one letter each; every letter has one case.
inline constexpr std::string_view KLINGON_LETTERS[] = {
    "a", "b", "ch", "D", "e", "gh", "H", "I", "j", "l", "m", "n", "ng",
    "o", "p", "q", "Q", "r", "S", "t", "tlh", "u", "v", "w", "y", "'"};
static_assert(std::size(KLINGON_LETTERS) == 26);

// pIqaD code points: the letters from U+F8D0 in the order above, the digits
// 0 to 9 from U+F8F0, then a comma and a full stop.
inline constexpr char32_t PIQAD_FIRST_LETTER = 0xF8D0;
inline constexpr char32_t PIQAD_FIRST_DIGIT = 0xF8F0;
inline constexpr char32_t PIQAD_COMMA = 0xF8FD;
inline constexpr char32_t PIQAD_FULL_STOP = 0xF8FE;

// Every one of them is a three-byte UTF-8 sequence EF A3 xx (U+F8C0 to
// U+F8FF); the last byte tells them apart.
inline constexpr unsigned char PIQAD_LEAD_BYTE = 0xEF;
inline constexpr unsigned char PIQAD_SECOND_BYTE = 0xA3;

// The last byte of a pIqaD code point's UTF-8.
constexpr unsigned char last_piqad_byte(char32_t code_point) {
  return static_cast<unsigned char>(0x80 | (code_point & 0x3F));
}

// The Latin text of the pIqaD character whose UTF-8 ends in `last_byte`
// (after EF A3): a letter or a digit. Empty for the comma, the full stop and
// every code point that pIqaD does not use.
std::string_view latin_of_piqad(unsigned char last_byte);

// The length of the unit at the start of `text` (not empty): a Klingon
// letter in its written case (tlh, ch, gh, ng before anything but h, else
// one letter), otherwise one UTF-8 character, or one byte where the text is
// no valid UTF-8.
std::size_t letter_length(std::string_view text);

// The index in KLINGON_LETTERS of `unit` (as letter_length cuts it), or -1.
int klingon_letter_index(std::string_view unit);

// Whether `a` comes before `b` in the order of the Klingon alphabet, letter
// by letter (a word before the longer words it begins); a unit that is no
// Klingon letter comes after every letter, by its bytes.
bool klingon_alphabet_before(std::string_view a, std::string_view b);

// Appends the key `text` sorts by in that order: a byte for each Klingon
// letter (its place in KLINGON_LETTERS, from 1), the bytes of every other
// unit as they are. For UTF-8 without control characters (a word as read,
// an affix), two keys compared as bytes order their texts as
// klingon_alphabet_before() does, so a list sorts by keys made once.
void append_alphabet_key(std::string& key, std::string_view text);

// Appends `latin` written in pIqaD: each letter and digit as its pIqaD
// character, every other byte as it is.
void append_piqad(std::string& out, std::string_view latin);
void append_piqad(TextBuffer& out, std::string_view latin);

// The script the program writes Klingon words in.
enum class Script : std::uint8_t { Latin, Piqad };

// Appends `latin`, a word in Latin letters, written in `script`.
template <typename Text>
void append_in_script(Text& out, std::string_view latin, Script script) {
  if (script == Script::Piqad) {
    append_piqad(out, latin);
  } else {
    out += latin;
  }
}

}  // namespace dralvex

#endif  // DRALVEX_ANALYSIS_KLINGON_LETTERS_H_
