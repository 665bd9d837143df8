#include "render/gloss_text.h"

namespace dralvex {

void GlossText::word(std::string_view latin, std::string_view) {
  ++words_;
  show_(latin, shown_);
  top_.clear();
  if (shown_.readings.empty()) {
    append_in_script(top_, latin, script_);
    gloss_.word(top_, "?");
    return;
  }
  append_in_script(top_, shown_.readings.front().segments, script_);
  gloss_.word(top_, shown_.readings.front().gloss);
}

void GlossText::mark(std::string_view latin, std::string_view) { gloss_.punctuation(latin); }

// A line feed ends a line of the text; a carriage return before it is one
// more byte between words.
void GlossText::other(std::string_view latin, std::string_view) {
  if (latin == "\n") gloss_.end_line();
}

void GlossText::end_input() {
  text_.finish(*this);
  gloss_.end_line();
}

}  // namespace dralvex
