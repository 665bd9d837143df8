// How readings reach the user: their text on the console and, during a
// text-file analysis, their records in the results log.
#ifndef DRALVEX_RENDER_RESULT_OUTPUT_H_
#define DRALVEX_RENDER_RESULT_OUTPUT_H_

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/klingon_letters.h"
#include "analysis/reading_sink.h"
#include "analysis/word_grammar.h"

namespace dralvex {

class Console;
class Suggester;

// The two texts of a reading, both views of the caller's buffer: on the
// console, the ordering warning (when it has one), "\n", the result line and
// "\n"; in the results log, the same without the last line feed. The line is
// a label, the word (in `script`), ": " and the English; a NotFound line
// ends in a line feed of its own, and a kind outside 1 to 11 has an empty
// line.
struct ResultText {
  std::string_view console;
  std::string_view record;
};
ResultText format_result(const Reading& reading, std::string& buffer, Script script = Script::Latin);

// Appends the reading's record, as the results log holds it, to `out`.
void append_record(const Reading& reading, std::string& out, Script script = Script::Latin);
// The same in two parts, before and after the word, for a writer that
// spells the word its own way, into a std::string or a TextBuffer; the
// start returns false where no word follows (a kind outside 1 to 11).
template <typename Text>
bool append_record_start(const Reading& reading, Text& out) {
  if (reading.warning) {
    out.append("\n ");
    out.append(ORDERING_WARNING.text);
    out.push_back('\n');
  }
  out.push_back('\n');
  if (reading.kind < KindNoun || reading.kind > NotFound) return false;
  out.append(kind_row(reading.kind).label);
  return true;
}
template <typename Text>
void append_record_end(const Reading& reading, Text& out) {
  out.append(": ");
  out.append(reading.english);
  if (reading.kind == NotFound) out.push_back('\n');
}
// The record in pieces, with the terminal's colours: the tag and the word in
// the colour of the reading's kind, the ordering warning in its own. The
// pieces go to `out`, so that the bytes and the colour sequences can take
// different ways (a terminal's output shows control bytes of text visibly,
// never those of a colour), and a taker that shows no colours drops them.
class ColouredText {
 public:
  virtual void text(std::string_view bytes) = 0;
  // A Klingon word, given in Latin letters, in the taker's script.
  virtual void klingon(std::string_view latin) = 0;
  virtual void colour(std::string_view sequence) = 0;

 protected:
  ~ColouredText() = default;
};
void put_record(const Reading& reading, ColouredText& out);
// The same appended to a string, sequences and bytes together.
void append_coloured_record(const Reading& reading, std::string& out, Script script = Script::Latin);

// Appends " did you mean: A, B?", the suggestions in `script`; nothing when
// there are none.
void append_suggestion_line(const std::vector<std::string>& suggestions, Script script, std::string& out);

// Prints each reading on the console, its word in `script`, coloured when
// the console is. With a suggester, a word without a reading is followed by
// the suggestion line, dimmed where colour is on.
class ConsoleSink : public ReadingSink {
 public:
  explicit ConsoleSink(Console& console, Script script = Script::Latin, Suggester* suggester = nullptr)
      : console_(console), script_(script), suggester_(suggester) {}
  void take(const Reading& reading) override;

 private:
  Console& console_;
  Script script_;
  Suggester* suggester_;
  std::string text_;
  std::string suggestions_;
};

// Gathers the two texts of one word for a text-file analysis: each
// reading's console text in `console` and its record in `records`. Given a
// console that shows colours, it writes each reading's console text there
// at once, coloured, instead (colour sequences must take the console's own
// way, never be gathered with text), and `console` stays empty.
class WordTexts : public ReadingSink {
 public:
  explicit WordTexts(Script script = Script::Latin, Console* coloured = nullptr)
      : script_(script), coloured_(coloured) {}
  void take(const Reading& reading) override;
  // Empties both, for the next word.
  void clear();

  std::string console;
  std::string records;

 private:
  Script script_;
  Console* coloured_;
};

}  // namespace dralvex

#endif  // DRALVEX_RENDER_RESULT_OUTPUT_H_
