// JSON Lines of analysed words: one object a word, in text order,
//   {"word":W,"readings":[{"tag":T,"english":E,"warning":B,"morphemes":[
//     {"form":F,"role":R,"gloss":G}, ...]}, ...]}
// with "category" on stems and "object" on prefixes. The not-found verdict
// is no reading: such a word has "readings":[].
#ifndef DRALVEX_CONSOLE_JSON_LINES_H_
#define DRALVEX_CONSOLE_JSON_LINES_H_

#include <string>
#include <string_view>

#include "analysis/reading_sink.h"

namespace dralvex {

// Strings are written as valid UTF-8 where the text is valid UTF-8, and
// every other byte as \u00XX of its value, so each line is valid JSON and
// valid UTF-8 whatever bytes the text holds.
class JsonLinesSink : public ReadingSink {
 public:
  // Appends each word's line to `out`.
  explicit JsonLinesSink(std::string& out) : out_(out) {}

  // Opens the object of `word`; its readings follow through take().
  void begin_word(std::string_view word);
  void take(const Reading& reading) override;
  // Closes the object and its line.
  void end_word();

 private:
  std::string& out_;
  bool first_reading_ = true;
};

// Appends `text` as a JSON string, quotes included, escaped as above.
void append_json_string(std::string& out, std::string_view text);

}  // namespace dralvex

#endif  // DRALVEX_CONSOLE_JSON_LINES_H_
