#include "render/gloss_renderer.h"

#include <cstdint>
#include <cstring>

namespace dralvex {

namespace {

// A word's two pieces as one text: the top's length, the top, the bottom.
void put_pieces(Output& out, std::string_view top_latin, std::string_view mark, std::string_view bottom) {
  std::string& text = out.buffer();
  const std::size_t start = text.size();
  text.append(sizeof(std::uint32_t), '\0');
  text += mark;
  out.klingon(top_latin);
  const auto length = static_cast<std::uint32_t>(text.size() - start - sizeof(std::uint32_t));
  std::memcpy(&text[start], &length, sizeof length);
  text += bottom;
}

}  // namespace

InterlinearGloss& GlossRenderer::gloss(Output& out) {
  if (!gloss_) gloss_.emplace(out.buffer(), width_);
  return *gloss_;
}

void GlossRenderer::word(const WordAnalysis& analysis, Output& out) {
  if (!analysis.found()) return put_pieces(out, analysis.word(), {}, "?");
  const std::size_t best = analysis.ranked().front();
  const ReadingGrammar& g = analysis.grammar(best);
  put_pieces(out, g.segments, analysis.warnings(best).empty() ? "" : "!", g.gloss);
}

void GlossRenderer::place(const PlacedWord&, std::string_view pieces, Output& out) {
  std::uint32_t length;
  std::memcpy(&length, pieces.data(), sizeof length);
  pieces.remove_prefix(sizeof length);
  gloss(out).word(pieces.substr(0, length), pieces.substr(length));
}

// A line feed ends a line of the text; a carriage return before it is one
// more character between words.
void GlossRenderer::mark(const Mark& mark, Output& out) {
  if (mark.punctuation) return gloss(out).punctuation(mark.latin);
  if (mark.latin == "\n") gloss(out).end_line();
}

}  // namespace dralvex
