// A lexicon row and the word categories it can have.
#ifndef DRALVEX_LEXICON_LEXICON_ENTRY_H_
#define DRALVEX_LEXICON_LEXICON_ENTRY_H_

#include <cstdint>
#include <string_view>

namespace dralvex {

enum WordCategory : std::int32_t {
  Noun = 1,
  Verb = 2,
  Pronoun = 3,
  Adverb = 4,
  Number = 5,
  Conjunction = 6,
  Exclamation = 7,
  QuestionWord = 8,
};

// One row. The texts are views: built-in rows point at constant text, the
// others at storage the lexicon owns for the whole run. A category outside
// 1 to 8 is kept as it was read; such a stem gives readings with no English.
struct LexiconEntry {
  std::string_view word;
  std::string_view gloss;
  std::int32_t category;
};

}  // namespace dralvex

#endif  // DRALVEX_LEXICON_LEXICON_ENTRY_H_
