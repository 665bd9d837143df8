// JSON Lines of analysed words: one object a word, in text order,
//   {"word":W,"readings":[{"tag":T,"english":E,"warning":B,"morphemes":[
//     {"form":F,"role":R,"gloss":G}, ...]}, ...]}
// with "category" on stems and "object" on prefixes. The not-found verdict
// is no reading: such a word has "readings":[].
#ifndef DRALVEX_CONSOLE_JSON_LINES_H_
#define DRALVEX_CONSOLE_JSON_LINES_H_

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/reading_sink.h"

namespace dralvex {

// Strings are written as valid UTF-8 where the text is valid UTF-8, and
// every other byte as \u00XX of its value, so each line is valid JSON and
// valid UTF-8 whatever bytes the text holds.
//
// The constant pieces are escaped once: the members around each tag and
// each role when the sink is made, a stem's gloss and category the first
// time its entry comes; the forms of a word whose bytes all stand as they
// are go out without a second look.
class JsonLinesSink : public ReadingSink {
 public:
  // Appends each word's line to `out`.
  explicit JsonLinesSink(std::string& out);

  // Opens the object of `word`; its readings follow through take().
  void begin_word(std::string_view word);
  void take(const Reading& reading) override;
  // Closes the object and its line.
  void end_word();

 private:
  // The members of a stem after its form, escaped: role, gloss, category.
  struct StemMembers {
    std::string_view gloss;  // what they were made from
    std::int32_t category = 0;
    std::string json;
  };
  const std::string& stem_members(const Morpheme& stem);

  std::string& out_;
  bool first_reading_ = true;
  bool word_plain_ = false;  // no byte of the word needs an escape
  std::vector<std::string> tag_members_;   // by kind: {"tag":T,"english":
  std::vector<std::string> role_members_;  // by role: ,"role":R,"gloss":
  std::vector<StemMembers> stems_;         // by entry, filled as they come
};

// Appends `text` as a JSON string, quotes included, escaped as above.
void append_json_string(std::string& out, std::string_view text);

}  // namespace dralvex

#endif  // DRALVEX_CONSOLE_JSON_LINES_H_
