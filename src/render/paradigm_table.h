// A paradigm as a table for a learner: a heading with the entry's word,
// part of speech and gloss, then a row a form, its columns padded with
// blanks to line up:
//   Sop (verb): eat
//   prefix  label    word      English
//           3        Sop       eat
//   bI      2SG      bISop     you eat
// A noun's table has the suffix's type before it (type suffix label word
// English). A form that cannot be made shows "+?" as its word; a column
// "warnings" (codes joined by ",") is added where a form has any. An entry
// without forms gets "(no prefixes or suffixes)" under its heading. The
// Klingon words are written in the script asked for.
#ifndef DRALVEX_RENDER_PARADIGM_TABLE_H_
#define DRALVEX_RENDER_PARADIGM_TABLE_H_

#include <string>

#include "analysis/generator.h"
#include "analysis/klingon_letters.h"

namespace dralvex {

class Lexicon;

void append_paradigm_table(std::string& out, const Paradigm& paradigm, const Lexicon& lexicon, Script script);

}  // namespace dralvex

#endif  // DRALVEX_RENDER_PARADIGM_TABLE_H_
