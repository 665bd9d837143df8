// A dictionary gloss as one element of a gloss line, in the manner of the
// Leipzig Glossing Rules: its first sense (up to the first comma or
// semicolon outside brackets, or a ? or ! that more words follow), without what stands in brackets (notes such
// as "(joins sentences)"), the marks ? ! , ; / : " and full stops taken as
// gaps, every run of gaps, blanks and hyphens made one ".", none at either
// end, and no bracket left: "and (joins sentences)" "and", "who?" "who",
// "energy beings" "energy.beings". A first sense that is all in brackets
// keeps the words inside them: "(nominalizer)" "nominalizer".
#ifndef DRALVEX_ANALYSIS_LEIPZIG_GLOSS_H_
#define DRALVEX_ANALYSIS_LEIPZIG_GLOSS_H_

#include <string>
#include <string_view>

namespace dralvex {

// Appends the element to `out`; nothing for a gloss with no letter to keep.
void append_leipzig_gloss(std::string_view gloss, std::string& out);

// Whether `gloss` is already in that form, so that it can be used as it is.
bool is_leipzig_gloss(std::string_view gloss);

}  // namespace dralvex

#endif  // DRALVEX_ANALYSIS_LEIPZIG_GLOSS_H_
