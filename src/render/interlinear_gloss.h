// Interlinear glosses: each line of a text as its words' segmentations on
// one line and their gloss lines under them, every word a column as wide as
// the longer of its two pieces, columns two blanks apart:
//
//   vI-Sop-be'-pu'     Qapla'
//   1SG>3-eat-NEG-PFV  success
//
// A line wider than the page is wrapped into more such pairs, each column
// whole; an empty line stands between the lines of the text.
#ifndef DRALVEX_RENDER_INTERLINEAR_GLOSS_H_
#define DRALVEX_RENDER_INTERLINEAR_GLOSS_H_

#include <cstddef>
#include <string>
#include <string_view>

#include "io/text_buffer.h"

namespace dralvex {

inline constexpr std::size_t DEFAULT_PAGE_WIDTH = 80;

// The columns of the line being glossed wait in a row until it is full,
// the last of them until the marks after its word are known; memory holds
// one row, whatever the length of the text's lines.
class InterlinearGloss {
 public:
  // Appends to `out`, wrapping at `width` columns.
  InterlinearGloss(TextBuffer& out, std::size_t width) : out_(out), width_(width) {}

  // A word of the line: `top` over `bottom`.
  void word(std::string_view top, std::string_view bottom);
  // The same where the pieces' display widths are known.
  void word(std::string_view top, std::string_view bottom, std::size_t top_width, std::size_t bottom_width);
  // Punctuation: written on the top line right after the last word, or as
  // a column of its own at the start of a line (or after a row's worth of
  // marks).
  void punctuation(std::string_view mark);
  // The end of a line of the text; a line without words writes nothing.
  void end_line();

 private:
  // Puts the column that waits into the row, or into a new one when it
  // does not fit.
  void place_column();
  // Writes the first bytes of the row's two lines.
  void write_row(std::size_t top_end, std::size_t bottom_end);

  TextBuffer& out_;
  std::size_t width_;
  // The row so far, the column that waits at its end (after the blanks
  // that would put it in this row), so its pieces are copied once; built
  // of short pieces, appended inline.
  TextBuffer top_, bottom_;
  TextBuffer column_;  // scratch: a column moved to the next row
  std::size_t placed_top_ = 0, placed_bottom_ = 0;  // the bytes of the row before the column
  std::size_t top_width_ = 0, bottom_width_ = 0;  // of the row before it, in columns of the screen
  std::size_t row_width_ = 0;    // of the widest of the two
  bool row_empty_ = true;
  // The column that waits: where its pieces start, and their widths.
  std::size_t column_top_ = 0, column_bottom_ = 0;
  std::size_t column_top_width_ = 0, column_bottom_width_ = 0;
  bool column_waits_ = false;
  bool line_started_ = false;    // the line has written a row or holds a column
  bool wrote_line_ = false;      // a line of the text has been written
};

// The columns a text takes on a screen: one a character (each UTF-8 lead
// byte and each byte that is no UTF-8).
std::size_t display_width(std::string_view text);

}  // namespace dralvex

#endif  // DRALVEX_RENDER_INTERLINEAR_GLOSS_H_
