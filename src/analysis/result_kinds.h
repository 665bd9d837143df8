// The kinds of a reading and everything each kind is shown as, one row a
// kind: its tag, its result-line label, its terminal colour, its class and
// legend name on the reading page, and the part of speech (name and
// Universal Dependencies tag) its category gives.
#ifndef DRALVEX_ANALYSIS_RESULT_KINDS_H_
#define DRALVEX_ANALYSIS_RESULT_KINDS_H_

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string_view>

namespace dralvex {

// The kind of a reading. 1 to 8 are the word categories; the others exist
// only as result kinds.
enum ResultKind : std::int32_t {
  KindNoun = 1,
  KindVerb = 2,
  KindPronoun = 3,
  KindAdverb = 4,
  KindNumber = 5,
  KindConjunction = 6,
  KindExclamation = 7,
  KindQuestionWord = 8,
  Compound = 9,
  NominalizedVerb = 10,
  NotFound = 11,
};

struct KindRow {
  std::string_view tag;     // the sign of the result line ("N"); empty for row 0
  std::string_view label;   // what starts the result line (" N: ")
  std::string_view colour;  // of the tag and the word at a terminal
  std::string_view page_class;  // the reading page's class for the word
  std::string_view legend;  // the page's legend; empty: not in the legend
  std::string_view pos;     // the part of speech of category 0 to 8; empty past 8
  std::string_view upos;    // its Universal Dependencies tag
};

// By kind, row 0 standing for any kind outside 1 to 11 (and for category
// 0, "other"). Nouns and nominalized verbs share their tag and colours;
// nouns green, verbs cyan, the other word classes blue, numbers yellow,
// compounds magenta, NOT FOUND red. Question words are adverbs to UD.
inline constexpr KindRow KINDS[] = {
    {"", "", "", "unknown", "", "other", "X"},
    {"N", " N: ", "\x1b[32m", "noun", "noun", "noun", "NOUN"},
    {"V", " V: ", "\x1b[36m", "verb", "verb", "verb", "VERB"},
    {"P", " P: ", "\x1b[34m", "pronoun", "pronoun", "pronoun", "PRON"},
    {"A", " A: ", "\x1b[34m", "adverb", "adverb", "adverb", "ADV"},
    {"#", " #: ", "\x1b[33m", "number", "number", "number", "NUM"},
    {"&", " &: ", "\x1b[34m", "conjunction", "conjunction", "conjunction", "CCONJ"},
    {"!", " !: ", "\x1b[34m", "exclamation", "exclamation", "exclamation", "INTJ"},
    {"?", " ?: ", "\x1b[34m", "question", "question word", "question", "ADV"},
    {"C", " C: ", "\x1b[35m", "compound", "compound", "", "X"},
    {"N", " N: ", "\x1b[32m", "noun", "", "", "NOUN"},
    {"X", " X: ", "\x1b[31m", "unknown", "not found", "", "X"},
};
static_assert(std::size(KINDS) == NotFound + 1);

// The row of a kind; row 0 for a kind outside 1 to 11.
constexpr const KindRow& kind_row(std::int32_t kind) {
  return KINDS[kind >= KindNoun && kind <= NotFound ? kind : 0];
}

// The highest category that names a part of speech.
inline constexpr std::int32_t LAST_POS_CATEGORY = KindQuestionWord;

constexpr bool labels_show_their_tags() {
  for (std::int32_t kind = KindNoun; kind <= NotFound; ++kind) {
    const KindRow& row = KINDS[kind];
    if (row.label.size() != 4 || row.label[0] != ' ' || row.label.substr(1, 1) != row.tag ||
        row.label.substr(2) != ": ")
      return false;
  }
  return true;
}
static_assert(labels_show_their_tags());

}  // namespace dralvex

#endif  // DRALVEX_ANALYSIS_RESULT_KINDS_H_
