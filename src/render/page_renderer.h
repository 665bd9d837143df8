// -f html: the reading page (reading_page.h) of the inputs, read as running
// text: the text as written, each word with its readings best first and
// their warnings, or its suggestions; an input's name heads its text where
// there are several.
#ifndef DRALVEX_RENDER_PAGE_RENDERER_H_
#define DRALVEX_RENDER_PAGE_RENDERER_H_

#include <optional>

#include "render/reading_page.h"
#include "render/renderer.h"

namespace dralvex {

class PageRenderer final : public Renderer {
 public:
  RenderNeeds needs() const override {
    RenderNeeds needs;
    needs.suggestions = true;
    needs.shows_written = true;
    needs.places = true;
    return needs;
  }
  void begin_input(std::string_view name, Output& out) override;
  void word(const WordAnalysis& analysis, Output& out) override { append_page_word(analysis, out); }
  void place(const PlacedWord&, std::string_view element, Output& out) override { page(out).place_word(element); }
  void mark(const Mark& mark, Output& out) override { page(out).between(mark.written); }
  // The page shows every byte of the text: the rest of a long run follows
  // its word as text.
  void cut(std::string_view written, Output& out) override { page(out).between(written); }
  void end_input(Output& out) override { page(out).end_text(); }
  void end_run(std::uint64_t words, Output& out) override;

 private:
  // The page, its head written when it is first asked for.
  ReadingPage& page(Output& out);

  std::optional<ReadingPage> page_;
};

}  // namespace dralvex

#endif  // DRALVEX_RENDER_PAGE_RENDERER_H_
