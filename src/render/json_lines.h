// -j: JSON Lines of analysed words, one object a word, in text order,
//   {"word":W,"readings":[{"tag":T,"english":E,"warning":B,"morphemes":[
//     {"form":F,"role":R,"gloss":G,"label":L}, ...],"lemma":M,"pos":P,
//     "compound":B,"segments":S,"gloss":G,"readable":R,"score":F,"rank":N}, ...]}
// with "category" on stems and "object" on prefixes before "label"; the
// readings in the order of the analysis, their grammar as WordAnalysis
// gives it; "warning" is the ordering warning. The not-found verdict is no
// reading: such a word has "readings":[] and then "suggestions":[S, ...]. A
// word that the text wrote otherwise than "word" shows it (in pIqaD, with a
// typographic apostrophe, or in Latin letters under --pIqaD) has
// "written":W right after "word". The words, forms, lemmas, segments and
// suggestions are in the run's script.
#ifndef DRALVEX_RENDER_JSON_LINES_H_
#define DRALVEX_RENDER_JSON_LINES_H_

#include <string_view>

#include "render/morpheme_json.h"
#include "render/renderer.h"

namespace dralvex {

// Strings are written as json_string.h writes them, so each line is valid
// JSON and valid UTF-8 whatever bytes the text holds. What a morpheme's
// object holds but its form is made once a morpheme (morpheme_json.h).
class JsonRenderer final : public Renderer {
 public:
  RenderNeeds needs() const override {
    RenderNeeds needs;
    needs.suggestions = true;
    needs.marks = false;
    needs.shows_written = true;
    return needs;
  }
  void word(const WordAnalysis& analysis, Output& out) override;

 private:
  MorphemeJson morphemes_;
};

// Writes `value` at `at` with three decimals, exactly as std::to_chars does
// in fixed notation (the exact value rounded to the nearest, a tie to
// even), in at most `end - at` bytes; returns the end of what it wrote.
char* put_fixed3(double value, char* at, char* end);

}  // namespace dralvex

#endif  // DRALVEX_RENDER_JSON_LINES_H_
