// -f tsv: the tab-separated lines of the field's lookup tools, one a
// reading in rank order (merged readings once):
//   word TAB lemma TAB pos TAB segments TAB gloss TAB readable TAB warnings
// (warnings: the reading's warning codes joined by ",", empty for none),
// then an empty line; a word without readings is "word TAB +?", with
// "TAB suggestion,suggestion..." where it has some, and the empty line. The
// words, lemmas, segments and suggestions are in the run's script.
#ifndef DRALVEX_RENDER_TSV_LINES_H_
#define DRALVEX_RENDER_TSV_LINES_H_

#include <string>

#include "io/text_buffer.h"
#include "render/renderer.h"

namespace dralvex {

class TsvRenderer final : public Renderer {
 public:
  RenderNeeds needs() const override {
    RenderNeeds needs;
    needs.suggestions = true;
    needs.marks = false;
    return needs;
  }
  void word(const WordAnalysis& analysis, Output& out) override;

 private:
  TextBuffer lines_;  // the word's lines, handed to the output whole
  std::string word_;  // the word in the run's script
};

}  // namespace dralvex

#endif  // DRALVEX_RENDER_TSV_LINES_H_
