// JSON Lines of analysed words: one object a word, in text order,
//   {"word":W,"readings":[{"tag":T,"english":E,"warning":B,"morphemes":[
//     {"form":F,"role":R,"gloss":G,"label":L}, ...],"lemma":M,"pos":P,
//     "compound":B,"segments":S,"gloss":G,"readable":R,"rank":N}, ...]}
// with "category" on stems and "object" on prefixes before "label"; the
// readings in the order of the analysis, their grammar as WordGrammar
// gives it. The not-found verdict is no reading: such a word has
// "readings":[].
#ifndef DRALVEX_CONSOLE_JSON_LINES_H_
#define DRALVEX_CONSOLE_JSON_LINES_H_

#include <string>
#include <string_view>

namespace dralvex {

class WordGrammar;

// Strings are written as valid UTF-8 where the text is valid UTF-8, and
// every other byte as \u00XX of its value, so each line is valid JSON and
// valid UTF-8 whatever bytes the text holds.
class JsonLines {
 public:
  // Appends the line of `word`, whose readings `grammar` holds (finished).
  void append_word(std::string& out, std::string_view word, const WordGrammar& grammar);

 private:
  std::string buffer_;  // a line is built here, then appended whole
};

// Appends `text` as a JSON string, quotes included, escaped as above.
void append_json_string(std::string& out, std::string_view text);

// The length of the valid UTF-8 sequence at the start of `text` when it
// begins with a byte 0x80 or above, or 0: no overlong forms, no
// surrogates, nothing above U+10FFFF.
std::size_t utf8_sequence(std::string_view text);

}  // namespace dralvex

#endif  // DRALVEX_CONSOLE_JSON_LINES_H_
