// The reading page: a text as one self-contained HTML5 document, each word
// coloured by the kind of its best reading and explaining itself when
// hovered, focused or tapped. Its style sheet and its little script are
// inside it; it fetches nothing, and its content security policy lets
// nothing else run or load.
#ifndef DRALVEX_RENDER_READING_PAGE_H_
#define DRALVEX_RENDER_READING_PAGE_H_

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/word_analysis.h"
#include "render/output.h"

namespace dralvex {

// The page's style sheet and script, and the SHA-256 of each (base64) that
// the content security policy names.
extern const std::string_view PAGE_STYLE;
extern const std::string_view PAGE_SCRIPT;
extern const std::string_view PAGE_STYLE_SHA256;
extern const std::string_view PAGE_SCRIPT_SHA256;

// Writes the page into `out` piece by piece: begin(), then for each text
// begin_text(), its words and the bytes between them, end_text(); then
// end(). Every byte of a text is escaped: markup characters as entities,
// and what HTML may not hold (controls, noncharacters, bytes that are no
// UTF-8) as U+FFFD; CR LF and a lone CR are line breaks.
class ReadingPage {
 public:
  explicit ReadingPage(std::string& out) : out_(out) {}

  void begin();
  // A text of its own; `name` heads it when not empty.
  void begin_text(std::string_view name);
  // Text between words, as written, in pieces of any size: a character
  // split between two pieces is kept whole.
  void between(std::string_view bytes);
  // A word's element, as append_word() made it, after the text before it.
  void place_word(std::string_view element);
  void end_text();
  void end();

 private:
  // Escapes the bytes between words gathered so far; with `all` false,
  // those of a character that may go on in the next piece stay.
  void write_between(bool all);

  std::string& out_;
  std::string between_;    // bytes between words not yet written
  bool after_cr_ = false;  // the last byte written was a CR
};

// Appends a word's element: the word as written, coloured by the kind of
// its best reading, with its readings (segments, gloss line, readable
// English and warnings), or, for a word without one, its suggestions; the
// Klingon texts in the output's script.
void append_page_word(const WordAnalysis& analysis, Output& out);

// Appends `text` escaped as above.
void append_html_text(std::string& out, std::string_view text);

}  // namespace dralvex

#endif  // DRALVEX_RENDER_READING_PAGE_H_
