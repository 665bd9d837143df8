/*
 * Measures the columns text takes on a terminal, lays names out as a list in columns, and follows
 * a cursor to find where text fills a screen. Character widths come from one sorted table; a code
 * point outside its ranges takes one column. The list both measures and writes names through
 * each_printable, so its padding agrees with what is shown. The cursor walks the bytes itself, as
 * it counts control and invalid bytes in other forms than the list's '?'. Its row and column last
 * from one fit() to the next, so a text can be given in pieces.
 */
#include "terminal/screen_text.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "io/utf8.h"

namespace dralvex {

namespace {

// The characters that take other than one column, in increasing order, one
// range a row. Zero: combining marks, the medial and final Hangul jamo,
// zero-width spaces and joiners, the direction marks, variation selectors
// and tags. Two: the wide and fullwidth characters and the emoji shown as
// pictures.
struct ColumnRange {
  // Both ends belong to the range, so a single character has first equal to last.
  char32_t first;
  char32_t last;
  int columns;
};
constexpr ColumnRange COLUMN_RANGES[] = {
    {0x0300, 0x036F, 0},   {0x0483, 0x0489, 0},   {0x0591, 0x05BD, 0},   {0x05BF, 0x05BF, 0},
    {0x05C1, 0x05C2, 0},   {0x05C4, 0x05C5, 0},   {0x05C7, 0x05C7, 0},   {0x0610, 0x061A, 0},
    {0x064B, 0x065F, 0},   {0x0670, 0x0670, 0},   {0x06D6, 0x06DC, 0},   {0x06DF, 0x06E4, 0},
    {0x06E7, 0x06E8, 0},   {0x06EA, 0x06ED, 0},   {0x0711, 0x0711, 0},   {0x0730, 0x074A, 0},
    {0x07A6, 0x07B0, 0},   {0x0900, 0x0902, 0},   {0x093A, 0x093A, 0},   {0x093C, 0x093C, 0},
    {0x0941, 0x0948, 0},   {0x094D, 0x094D, 0},   {0x0951, 0x0957, 0},   {0x0E31, 0x0E31, 0},
    {0x0E34, 0x0E3A, 0},   {0x0E47, 0x0E4E, 0},   {0x1100, 0x115F, 2},   {0x1160, 0x11FF, 0},
    {0x1AB0, 0x1AFF, 0},   {0x1DC0, 0x1DFF, 0},   {0x200B, 0x200F, 0},   {0x202A, 0x202E, 0},
    {0x2060, 0x2064, 0},   {0x20D0, 0x20FF, 0},   {0x231A, 0x231B, 2},   {0x2329, 0x232A, 2},
    {0x23E9, 0x23EC, 2},   {0x23F0, 0x23F0, 2},   {0x23F3, 0x23F3, 2},   {0x25FD, 0x25FE, 2},
    {0x2614, 0x2615, 2},   {0x2648, 0x2653, 2},   {0x267F, 0x267F, 2},   {0x2693, 0x2693, 2},
    {0x26A1, 0x26A1, 2},   {0x26AA, 0x26AB, 2},   {0x26BD, 0x26BE, 2},   {0x26C4, 0x26C5, 2},
    {0x26CE, 0x26CE, 2},   {0x26D4, 0x26D4, 2},   {0x26EA, 0x26EA, 2},   {0x26F2, 0x26F3, 2},
    {0x26F5, 0x26F5, 2},   {0x26FA, 0x26FA, 2},   {0x26FD, 0x26FD, 2},   {0x2705, 0x2705, 2},
    {0x270A, 0x270B, 2},   {0x2728, 0x2728, 2},   {0x274C, 0x274C, 2},   {0x274E, 0x274E, 2},
    {0x2753, 0x2755, 2},   {0x2757, 0x2757, 2},   {0x2795, 0x2797, 2},   {0x27B0, 0x27B0, 2},
    {0x27BF, 0x27BF, 2},   {0x2B1B, 0x2B1C, 2},   {0x2B50, 0x2B50, 2},   {0x2B55, 0x2B55, 2},
    {0x2E80, 0x302F, 2},   {0x3030, 0x303E, 2},   {0x3041, 0x3098, 2},   {0x3099, 0x309A, 0},
    {0x309B, 0x33FF, 2},   {0x3400, 0x4DBF, 2},   {0x4E00, 0x9FFF, 2},   {0xA000, 0xA4CF, 2},
    {0xA960, 0xA97F, 2},   {0xAC00, 0xD7A3, 2},   {0xD7B0, 0xD7FF, 0},   {0xF900, 0xFAFF, 2},
    {0xFE00, 0xFE0F, 0},   {0xFE10, 0xFE19, 2},   {0xFE20, 0xFE2F, 0},   {0xFE30, 0xFE6F, 2},
    {0xFEFF, 0xFEFF, 0},   {0xFF00, 0xFF60, 2},   {0xFFE0, 0xFFE6, 2},   {0x16FE0, 0x18CFF, 2},
    {0x1B000, 0x1B2FF, 2}, {0x1F004, 0x1F004, 2}, {0x1F0CF, 0x1F0CF, 2}, {0x1F18E, 0x1F18E, 2},
    {0x1F191, 0x1F19A, 2}, {0x1F200, 0x1F2FF, 2}, {0x1F300, 0x1F64F, 2}, {0x1F680, 0x1F6FF, 2},
    {0x1F7E0, 0x1F7EB, 2}, {0x1F90C, 0x1F9FF, 2}, {0x1FA70, 0x1FAFF, 2}, {0x20000, 0x2FFFD, 2},
    {0x30000, 0x3FFFD, 2}, {0xE0001, 0xE0001, 0}, {0xE0020, 0xE007F, 0}, {0xE0100, 0xE01EF, 0},
};

constexpr bool in_order() {
  for (std::size_t i = 0; i < std::size(COLUMN_RANGES); ++i) {
    if (COLUMN_RANGES[i].first > COLUMN_RANGES[i].last) return false;
    // Ranges that touch pass, such as 0x115F before 0x1160; a shared code point stops the build.
    if (i > 0 && COLUMN_RANGES[i - 1].last >= COLUMN_RANGES[i].first) return false;
  }
  return true;
}
static_assert(in_order(), "the ranges are searched by halving: increasing and apart");

constexpr int TAB_STOP = 8;
constexpr int CARET_COLUMNS = 2;     // ^X
constexpr int HEX_BYTE_COLUMNS = 4;  // \xHH

}  // namespace

int code_point_columns(char32_t code_point) {
  const ColumnRange* end = std::end(COLUMN_RANGES);
  // Finds the first range that ends at or after the code point; only that one can hold it. For
  // 0x1160 it is 0x1160 to 0x11FF, so 0 columns; for 'A' (0x41) it is the first row, which starts
  // later, so 1.
  const ColumnRange* range = std::lower_bound(std::begin(COLUMN_RANGES), end, code_point,
                                              [](const ColumnRange& r, char32_t c) { return r.last < c; });
  return range != end && range->first <= code_point ? range->columns : 1;
}

namespace {

// Hands `take` each character of `text` as a list shows it, with its
// columns: a control byte (C0, DEL, C1) or a byte of invalid UTF-8 as "?".
template <typename Take>
void each_printable(std::string_view text, Take take) {
  std::size_t at = 0;
  while (at < text.size()) {
    const std::string_view rest = text.substr(at);
    const auto c = static_cast<unsigned char>(rest[0]);
    const std::size_t length = c < 0x80 ? 1 : utf8_sequence(rest);
    const char32_t code_point = length == 0 ? 0 : utf8_code_point(rest, length);
    if (length == 0 || code_point < 0x20 || (code_point >= 0x7F && code_point <= 0x9F)) {
      take("?", 1);
    } else {
      take(rest.substr(0, length), code_point_columns(code_point));
    }
    // An invalid byte is passed alone, so the walk always moves on and each such byte gets its own
    // '?'.
    at += length == 0 ? 1 : length;
  }
}

std::string printable(std::string_view text) {
  std::string shown;
  each_printable(text, [&](std::string_view piece, int) { shown.append(piece); });
  return shown;
}

}  // namespace

int text_columns(std::string_view text) {
  int columns = 0;
  each_printable(text, [&](std::string_view, int width) { columns += width; });
  return columns;
}

std::string list_in_columns(const std::vector<std::string>& names, int columns, int rows) {
  constexpr int GAP = 2;
  int widest = 0;
  for (const std::string& name : names) widest = std::max(widest, text_columns(name));
  // The last name of a row needs no gap after it, hence the GAP added to the screen's width: 80
  // columns and a widest name of 18 give 82 / 20 = 4 per row, taking 78. A name wider than the
  // screen still gets one per row.
  const std::size_t per_row = static_cast<std::size_t>(std::max(1, (columns + GAP) / (widest + GAP)));
  const std::size_t most_rows = static_cast<std::size_t>(std::max(1, rows));
  std::size_t shown = names.size();
  std::size_t row_count = (shown + per_row - 1) / per_row;
  // One row is given up for the "more" line: 100 names at 4 per row need 25 rows, so with 24
  // allowed, 23 rows show 92 names and 8 are left over. With one row allowed, only that line
  // remains.
  if (row_count > most_rows) {
    row_count = most_rows - 1;
    shown = row_count * per_row;
  }
  std::string list;
  for (std::size_t row = 0; row < row_count; ++row) {
    // Names run down the columns, so the next one on this row is row_count further on. The step is
    // never 0, as the outer loop then does not run.
    for (std::size_t i = row; i < shown; i += row_count) {
      const int width = text_columns(names[i]);
      list += printable(names[i]);
      if (i + row_count < shown) list.append(static_cast<std::size_t>(widest - width + GAP), ' ');
    }
    list += "\r\n";
  }
  if (shown < names.size()) list += "... and " + std::to_string(names.size() - shown) + " more\r\n";
  return list;
}

bool ScreenCursor::place(int width, int rows) {
  // After a line feed ends the last row, row_ equals `rows`, and even a character of no width is
  // refused.
  if (row_ >= rows) return false;
  // A character of no width stays with its neighbour, even at the row's end. One too wide for the
  // whole screen does not wrap from column 0, where a new row would not help. At column 79 of 80,
  // a width of 2 wraps and a width of 1 fits.
  if (width > 0 && column_ > 0 && column_ + width > columns_) {
    if (row_ + 1 >= rows) return false;
    ++row_;
    column_ = 0;
  }
  column_ = std::min(columns_, column_ + width);
  return true;
}

ScreenCursor::Fit ScreenCursor::fit(std::string_view text, int rows, bool final) {
  std::size_t at = 0;
  while (at < text.size()) {
    const auto c = static_cast<unsigned char>(text[at]);
    std::size_t length = 1;
    int width = 1;
    if (c == '\n') {
      if (row_ >= rows) return {at, true};
      ++row_;
      column_ = 0;
      ++at;
      continue;
    }
    if (c == '\t') {
      if (row_ >= rows) return {at, true};
      // From column 10 the tab goes to 16; from 78 of 80 it stops at 79. The outer max keeps a
      // cursor already at 80, past the last column, from moving back.
      column_ = std::max(column_, std::min(columns_ - 1, (column_ / TAB_STOP + 1) * TAB_STOP));
      ++at;
      continue;
    }
    if (c < 0x20 || c == 0x7F) {
      width = CARET_COLUMNS;
    } else if (c >= 0x80) {
      const std::string_view rest = text.substr(at);
      length = utf8_sequence(rest);
      // The unfinished sequence is not counted in `bytes`, so the caller can give it again with
      // the bytes that follow.
      if (length == 0 && !final && utf8_prefix(rest) == rest.size()) return {at, false};
      if (length == 0) {
        length = 1;
        width = c <= 0x9F ? HEX_BYTE_COLUMNS : 1;
      } else {
        const char32_t code_point = utf8_code_point(rest, length);
        // A C1 control is two bytes in UTF-8, each shown as \xHH, hence twice the width.
        width = code_point <= 0x9F ? 2 * HEX_BYTE_COLUMNS : code_point_columns(code_point);
      }
    }
    // `at` still points to the refused character, so it is the first one left for the next screen.
    if (!place(width, rows)) return {at, true};
    at += length;
  }
  return {at, false};
}

}  // namespace dralvex
