#include "render/interlinear_gloss.h"

#include <algorithm>
#include <cstring>

namespace dralvex {

namespace {

constexpr std::size_t COLUMN_GAP = 2;

// The blanks that pad a column, filled in place.
void pad(TextBuffer& out, std::size_t blanks) {
  std::memset(out.room(blanks), ' ', blanks);
  out.advance(blanks);
}

// Keeps only the bytes of `text` from `start`, by way of `scratch`.
void keep_from(TextBuffer& text, std::size_t start, TextBuffer& scratch) {
  scratch.clear();
  scratch.append(text.view().substr(start));
  text.clear();
  text.append(scratch.view());
}

}  // namespace

std::size_t display_width(std::string_view text) {
  // A continuation byte belongs to the character before it, except where
  // nothing valid comes before; that is rare enough to count as one.
  std::size_t width = 0;
  for (const char c : text) width += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return width;
}

void InterlinearGloss::word(std::string_view top, std::string_view bottom) {
  word(top, bottom, display_width(top), display_width(bottom));
}

void InterlinearGloss::word(std::string_view top, std::string_view bottom, std::size_t top_width,
                            std::size_t bottom_width) {
  place_column();
  if (!row_empty_) {
    // Both lines of the row are padded to the row's width: every column
    // starts where the widest of the pieces before it ended.
    pad(top_, row_width_ + COLUMN_GAP - top_width_);
    pad(bottom_, row_width_ + COLUMN_GAP - bottom_width_);
  }
  column_top_ = top_.size();
  column_bottom_ = bottom_.size();
  top_.append(top);
  bottom_.append(bottom);
  column_top_width_ = top_width;
  column_bottom_width_ = bottom_width;
  column_waits_ = true;
}

void InterlinearGloss::punctuation(std::string_view mark) {
  if (column_waits_ && column_top_width_ >= width_) place_column();
  if (!column_waits_) return word(mark, "");
  top_.append(mark);
  column_top_width_ += display_width(mark);
}

void InterlinearGloss::place_column() {
  if (!column_waits_) return;
  column_waits_ = false;
  const std::size_t column = std::max(column_top_width_, column_bottom_width_);
  if (!row_empty_ && row_width_ + COLUMN_GAP + column > width_) {
    // It starts the next row, without the blanks before it.
    write_row(placed_top_, placed_bottom_);
    keep_from(top_, column_top_, column_);
    keep_from(bottom_, column_bottom_, column_);
  }
  if (!line_started_ && wrote_line_) out_ += '\n';
  line_started_ = true;
  if (!row_empty_) top_width_ = bottom_width_ = row_width_ + COLUMN_GAP;
  top_width_ += column_top_width_;
  bottom_width_ += column_bottom_width_;
  row_width_ = std::max(top_width_, bottom_width_);
  row_empty_ = false;
  placed_top_ = top_.size();
  placed_bottom_ = bottom_.size();
}

void InterlinearGloss::write_row(std::size_t top_end, std::size_t bottom_end) {
  out_ += top_.view().substr(0, top_end);
  out_ += '\n';
  out_ += bottom_.view().substr(0, bottom_end);
  out_ += '\n';
  top_width_ = bottom_width_ = row_width_ = 0;
  row_empty_ = true;
}

void InterlinearGloss::end_line() {
  place_column();
  if (!row_empty_) {
    write_row(top_.size(), bottom_.size());
    top_.clear();
    bottom_.clear();
  }
  if (line_started_) wrote_line_ = true;
  line_started_ = false;
}

}  // namespace dralvex
