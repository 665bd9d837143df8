// -f gloss: a text as interlinear glosses (interlinear_gloss.h), read as
// running text, a row pair for each line of the text. Each word shows the
// segments and the gloss line of its best reading, the segments after "!"
// where that reading has a warning; a word without a reading stands over
// "?". Punctuation follows its word on the top line; a line feed ends a
// line of the text; nothing else between words is shown.
#ifndef DRALVEX_RENDER_GLOSS_RENDERER_H_
#define DRALVEX_RENDER_GLOSS_RENDERER_H_

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "render/interlinear_gloss.h"
#include "render/renderer.h"

namespace dralvex {

class GlossRenderer final : public Renderer {
 public:
  // Rows wrap at `width` columns.
  explicit GlossRenderer(std::size_t width = DEFAULT_PAGE_WIDTH) : width_(width) {}

  RenderNeeds needs() const override {
    RenderNeeds needs;
    needs.detail = WordAnalysis::Detail::Labels;  // no readable English is shown
    needs.places = true;
    return needs;
  }
  void word(const WordAnalysis& analysis, Output& out) override;
  void place(const PlacedWord& word, std::string_view pieces, Output& out) override;
  void mark(const Mark& mark, Output& out) override;
  void end_input(Output& out) override { gloss(out).end_line(); }

 private:
  InterlinearGloss& gloss(Output& out);

  std::size_t width_;
  std::optional<InterlinearGloss> gloss_;
};

}  // namespace dralvex

#endif  // DRALVEX_RENDER_GLOSS_RENDERER_H_
