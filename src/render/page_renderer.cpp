#include "render/page_renderer.h"

namespace dralvex {

ReadingPage& PageRenderer::page(Output& out) {
  if (!page_) {
    page_.emplace(out.buffer());
    page_->begin();
  }
  return *page_;
}

void PageRenderer::begin_input(std::string_view name, Output& out) { page(out).begin_text(name); }

void PageRenderer::end_run(std::uint64_t, Output& out) { page(out).end(); }

}  // namespace dralvex
