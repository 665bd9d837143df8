// JSON Lines of analysed words: one object a word, in text order,
//   {"word":W,"readings":[{"tag":T,"english":E,"warning":B,"morphemes":[
//     {"form":F,"role":R,"gloss":G,"label":L}, ...],"lemma":M,"pos":P,
//     "compound":B,"segments":S,"gloss":G,"readable":R,"score":F,"rank":N}, ...]}
// with "category" on stems and "object" on prefixes before "label"; the
// readings in the order of the analysis, their grammar as WordGrammar
// gives it. The not-found verdict is no reading: such a word has
// "readings":[] and then "suggestions":[S, ...]. A word that the text wrote
// otherwise than "word" shows it (in pIqaD, or in Latin letters under
// --pIqaD) has "written":W right after "word".
#ifndef DRALVEX_RENDER_JSON_LINES_H_
#define DRALVEX_RENDER_JSON_LINES_H_

#include <string>
#include <string_view>
#include <vector>

#include "analysis/klingon_letters.h"

namespace dralvex {

class WordGrammar;

// Strings are written as valid UTF-8 where the text is valid UTF-8, and
// every other byte as \u00XX of its value, so each line is valid JSON and
// valid UTF-8 whatever bytes the text holds.
class JsonLines {
 public:
  // The words, forms, lemmas, segments and suggestions in `script`.
  explicit JsonLines(Script script = Script::Latin) : script_(script) {}

  // Appends the line of `word`, whose readings `grammar` holds (finished),
  // which the text wrote as `written`; `suggestions` are those of a word
  // without a reading.
  void append_word(std::string& out, std::string_view word, const WordGrammar& grammar, std::string_view written,
                   const std::vector<std::string>& suggestions);

 private:
  Script script_;
  std::string buffer_;   // a line is built here, then appended whole
  std::string spelled_;  // scratch: a text in pIqaD
};

// Appends `text` as a JSON string, quotes included, escaped as above.
void append_json_string(std::string& out, std::string_view text);

}  // namespace dralvex

#endif  // DRALVEX_RENDER_JSON_LINES_H_
