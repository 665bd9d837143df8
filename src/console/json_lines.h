// JSON Lines of analysed words: one object a word, in text order,
//   {"word":W,"readings":[{"tag":T,"english":E,"warning":B,"morphemes":[
//     {"form":F,"role":R,"gloss":G}, ...]}, ...]}
// with "category" on stems and "object" on prefixes. The not-found verdict
// is no reading: such a word has "readings":[], and with a suggester
// "suggestions":[S, ...] after them. A word written otherwise than its
// "word" (in pIqaD) has "written":W after "word".
#ifndef DRALVEX_CONSOLE_JSON_LINES_H_
#define DRALVEX_CONSOLE_JSON_LINES_H_

#include <string>
#include <string_view>

#include "analysis/klingon_letters.h"
#include "analysis/reading_sink.h"

namespace dralvex {

class Suggester;

// Strings are written as valid UTF-8 where the text is valid UTF-8, and
// every other byte as \u00XX of its value, so each line is valid JSON and
// valid UTF-8 whatever bytes the text holds.
class JsonLinesSink : public ReadingSink {
 public:
  // Appends each word's line to `out`, the Klingon words in `script`.
  explicit JsonLinesSink(std::string& out, Script script = Script::Latin, Suggester* suggester = nullptr)
      : out_(out), script_(script), suggester_(suggester) {}

  // Opens the object of `word`, which the text wrote as `written` (empty:
  // as `word`); its readings follow through take().
  void begin_word(std::string_view word, std::string_view written = {});
  void take(const Reading& reading) override;
  // Closes the object and its line.
  void end_word();

 private:
  // Appends `member` and `latin` in the script as a JSON string.
  void append_word_member(std::string_view member, std::string_view latin);

  std::string& out_;
  Script script_;
  Suggester* suggester_;
  std::string word_;   // the Latin word, for its suggestions
  std::string spelled_;  // scratch: a word in the script
  bool first_reading_ = true;
};

// Appends `text` as a JSON string, quotes included, escaped as above.
void append_json_string(std::string& out, std::string_view text);

}  // namespace dralvex

#endif  // DRALVEX_CONSOLE_JSON_LINES_H_
