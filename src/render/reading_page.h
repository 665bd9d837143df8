// The reading page: a text as one self-contained HTML5 document, each word
// coloured by the kind of its best reading and explaining itself when
// hovered, focused or tapped, then a list of its words. Its style sheet and
// its script (page_assets.h) are inside it; it fetches nothing, and its
// content security policy lets nothing else run or load.
#ifndef DRALVEX_RENDER_READING_PAGE_H_
#define DRALVEX_RENDER_READING_PAGE_H_

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/word_analysis.h"
#include "render/output.h"

namespace dralvex {

// Writes the page into `out` piece by piece: begin(), then for each text
// begin_text(), its words and the bytes between them, end_text(); then
// end(). Every byte of a text, as of every name, is escaped: markup
// characters as entities, and what HTML may not hold (controls,
// noncharacters, bytes that are no UTF-8) as U+FFFD; CR LF and a lone CR
// are line breaks.
class ReadingPage {
 public:
  explicit ReadingPage(TextBuffer& out) : out_(out) {}

  // The head and the page's own parts before the texts; `title` names it.
  void begin(std::string_view title);
  // A text of its own; `name` heads it when not empty.
  void begin_text(std::string_view name);
  // Text between words, as written, in pieces of any size: a character
  // split between two pieces is kept whole.
  void between(std::string_view bytes) {
    // The blank between two words, most often: as it is.
    if (bytes.size() == 1 && bytes[0] == ' ' && between_.empty()) {
      out_ += ' ';
      after_cr_ = false;
      return;
    }
    escape_between(bytes);
  }
  // Text between words written in pIqaD, with its Latin letters for the
  // switch that shows the text in those.
  void between_in_piqad(std::string_view written, std::string_view latin);
  // A word's element, as append_page_word() made it, after the text before
  // it; into `out`, the output whose text the page is written in, which
  // refers to it where it `lasts` (Output::text_in_place).
  void place_word(std::string_view element, bool lasts, Output& out) {
    if (!between_.empty()) write_between(true);
    if (lasts) {
      out.text_in_place(element);
    } else {
      out_ += element;
    }
    after_cr_ = false;
  }
  void end_text();
  // The readings' panel and the script, after the word list.
  void end();

 private:
  void escape_between(std::string_view bytes);
  // Escapes the bytes between words gathered so far; with `all` false,
  // those of a character that may go on in the next piece stay.
  void write_between(bool all);

  TextBuffer& out_;
  std::string between_;    // bytes between words not yet written
  bool after_cr_ = false;  // the last byte written was a CR
  std::string script_;     // the page's script, made with its style
};

// Appends a word's element: the word as written (in pIqaD, where it was
// written so or the output's script is pIqaD, with its Latin letters for
// the switch), coloured by the kind of its best reading, with its readings:
// each one's part of speech in words, segments, gloss line, readable
// English and warnings; or, for a word without one, its suggestions as
// links, each with its own readings. Klingon texts of the readings are in
// pIqaD with their Latin letters beside where the word is.
void append_page_word(const WordAnalysis& analysis, Output& out);

// Appends the cells of a word's row in the word list: the word as
// append_page_word() shows it, a button that finds it in the text, and its
// best reading.
void append_word_list_cells(const WordAnalysis& analysis, Output& out);

// Whether `text` holds a pIqaD character.
bool has_piqad(std::string_view text);

// Appends `text` escaped as above.
void append_html_text(TextBuffer& out, std::string_view text);

}  // namespace dralvex

#endif  // DRALVEX_RENDER_READING_PAGE_H_
