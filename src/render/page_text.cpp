/*
 * Hands each word to show_, which fills the shared shown_, and asks the suggester only when that
 * holds no readings.
 */
#include "render/page_text.h"

#include "analysis/suggestions.h"

namespace dralvex {

PageText::PageText(std::string& out, Script script, ShowWord show, Suggester& suggester)
    : page_(out, script), show_(std::move(show)), suggester_(suggester) {
  page_.begin();
}

void PageText::end_input() {
  // Comes before end_text(), since finish() may still call back into this object.
  text_.finish(*this);
  page_.end_text();
}

void PageText::word(std::string_view latin, std::string_view written) {
  ++words_;
  show_(latin, shown_);
  page_.word(written, shown_, shown_.readings.empty() ? suggester_.suggest(latin) : NO_SUGGESTIONS);
}

}  // namespace dralvex
