#include "render/interlinear_gloss.h"

#include <algorithm>

namespace dralvex {

namespace {

constexpr std::size_t COLUMN_GAP = 2;

void pad(std::string& out, std::size_t blanks) { out.append(blanks, ' '); }

}  // namespace

std::size_t display_width(std::string_view text) {
  // A continuation byte belongs to the character before it, except where
  // nothing valid comes before; that is rare enough to count as one.
  std::size_t width = 0;
  for (const char c : text) width += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return width;
}

void InterlinearGloss::word(std::string_view top, std::string_view bottom) {
  place_column();
  column_top_ = top;
  column_bottom_ = bottom;
  column_waits_ = true;
}

void InterlinearGloss::punctuation(std::string_view mark) {
  if (column_waits_ && display_width(column_top_) >= width_) place_column();
  if (!column_waits_) return word(mark, "");
  column_top_ += mark;
}

void InterlinearGloss::place_column() {
  if (!column_waits_) return;
  column_waits_ = false;
  const std::size_t top_width = display_width(column_top_), bottom_width = display_width(column_bottom_);
  const std::size_t column = std::max(top_width, bottom_width);
  if (!row_empty_ && row_width_ + COLUMN_GAP + column > width_) write_row();
  if (!line_started_ && wrote_line_) out_ += '\n';
  line_started_ = true;
  if (!row_empty_) {
    // Both lines of the row are padded to the row's width: every column
    // starts where the widest of the pieces before it ended.
    pad(top_, row_width_ + COLUMN_GAP - top_width_);
    pad(bottom_, row_width_ + COLUMN_GAP - bottom_width_);
    top_width_ = bottom_width_ = row_width_ + COLUMN_GAP;
  }
  top_ += column_top_;
  bottom_ += column_bottom_;
  top_width_ += top_width;
  bottom_width_ += bottom_width;
  row_width_ = std::max(top_width_, bottom_width_);
  row_empty_ = false;
}

void InterlinearGloss::write_row() {
  out_ += top_;
  out_ += '\n';
  out_ += bottom_;
  out_ += '\n';
  top_.clear();
  bottom_.clear();
  top_width_ = bottom_width_ = row_width_ = 0;
  row_empty_ = true;
}

void InterlinearGloss::end_line() {
  place_column();
  if (!row_empty_) write_row();
  if (line_started_) wrote_line_ = true;
  line_started_ = false;
}

}  // namespace dralvex
