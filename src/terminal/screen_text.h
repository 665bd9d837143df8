// Text on a terminal's screen: the columns a character takes, and where
// text shown from the top of a screen fills it, so that a pager pauses
// after the rows of the screen and not after lines of its file.
#ifndef DRALVEX_TERMINAL_SCREEN_TEXT_H_
#define DRALVEX_TERMINAL_SCREEN_TEXT_H_

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace dralvex {

// The columns a character takes: 0 for combining marks and the other
// characters drawn on (or between) their neighbours, 2 for the wide ones
// (CJK, Hangul syllables, fullwidth forms, most emoji), 1 for the rest.
int code_point_columns(char32_t code_point);

// The cursor of a screen `columns` wide (at least 1) over text shown from
// the screen's top row, as the Console shows it at a terminal: a control
// byte as ^X (2 columns), a C1 control as \xC2\xHH (8), an invalid byte up
// to 0x9F as \xHH (4), one above it as one replacement character; a tab
// moves to the next multiple of 8 (never past the last column); a line
// feed, or a character that no longer fits its row, starts the next row.
// The columns `text` takes on one row as list_in_columns shows it: each
// character's (code_point_columns), and one for a control or invalid byte,
// shown as '?'.
int text_columns(std::string_view text);

// `names` as a list for a screen `columns` wide: down the columns, each as
// wide as the widest name and two blanks, in at most `rows` rows (at least
// one), the last of them "... and N more" when not all fit. Each row ends
// with CR LF, shown alike whether the terminal adds the CR or not. Control
// bytes and invalid UTF-8 of a name are shown as '?', so a file's name can
// never drive the terminal.
std::string list_in_columns(const std::vector<std::string>& names, int columns, int rows);

class ScreenCursor {
 public:
  explicit ScreenCursor(int columns) : columns_(columns > 0 ? columns : 1) {}

  // Takes as much of the start of `text` as fits on rows 0 to `rows` - 1.
  // It stops before a character that would start row `rows` (the screen is
  // full), and before a UTF-8 sequence that `text` ends inside unless
  // `final` (then its bytes are invalid ones), so that a character is never
  // cut. A line feed that ends row `rows` - 1 still fits: the screen is full
  // after it.
  struct Fit {
    std::size_t bytes;  // taken from the start of `text`
    bool full;          // stopped because the screen is full
  };
  Fit fit(std::string_view text, int rows, bool final);

  // True while nothing stands on the cursor's row: at the start, and after
  // a line feed.
  bool at_line_start() const { return column_ == 0; }

 private:
  // Moves over one character of `width` columns; false, with nothing
  // changed, when it would start row `rows`.
  bool place(int width, int rows);

  int columns_;
  int row_ = 0;
  int column_ = 0;  // 0 to columns_; at columns_ the next character wraps
};

}  // namespace dralvex

#endif  // DRALVEX_TERMINAL_SCREEN_TEXT_H_
