/*
 * Reads what follows a number word's stem strictly from left to right, cutting each element it
 * recognises off the front of the remainder, so a word is accepted only when nothing is left over.
 */
#include "analysis/number_words.h"

#include <iterator>

#include "analysis/number_tables.h"
#include "analysis/word_walk.h"
#include "io/text.h"
#include "lexicon/lexicon.h"

namespace dralvex {

bool parse_number(std::string_view word, const Lexicon& lexicon, std::size_t stem_length, int entry_index,
                  std::vector<Morpheme>& pieces) {
  if (stem_length == word.size()) return true;
  // What is left of the word; it starts at word.size() - rest.size().
  std::string_view rest = tail_from(word, stem_length);
  if (starts_with(rest, TENS_ELEMENT)) {
    // Only a number word of the tens table takes "maH".
    if (find_key(TENS, std::size(TENS), lexicon[entry_index].word) == nullptr) return false;
    // Pushed before the remainder is known to parse, so a later false return leaves this piece in
    // `pieces`.
    pieces.push_back(
        affix_piece(word, MorphemeRole::Tens, word.size() - rest.size(), TENS_ELEMENT.size(), TENS_ELEMENT_GLOSS));
    if (rest == TENS_ELEMENT) return true;
    rest.remove_prefix(TENS_ELEMENT.size());
  }
  std::size_t multiplier_length = 0;
  for (const TextPair& multiplier : MULTIPLIERS) {
    if (starts_with(rest, multiplier.key)) {
      pieces.push_back(affix_piece(word, MorphemeRole::Multiplier, word.size() - rest.size(), multiplier.key.size(),
                                   multiplier.text));
      multiplier_length = multiplier.key.size();
      break;
    }
  }
  // The remainder is not empty here, so a length of 0 (no multiplier) cannot pass as a full match.
  if (multiplier_length == rest.size()) return true;
  rest.remove_prefix(multiplier_length);
  for (const ClosingElement& closing : CLOSING_ELEMENTS) {
    if (rest != closing.element) continue;
    // In "cha'maHleS" the remainder is "leS", so this piece starts at 10 - 3 = 7.
    pieces.push_back(affix_piece(word, MorphemeRole::Closing, word.size() - rest.size(), rest.size(), closing.gloss));
    return true;
  }
  return false;
}

}  // namespace dralvex
