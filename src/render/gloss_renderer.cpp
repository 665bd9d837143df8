#include "render/gloss_renderer.h"

#include <cstdint>
#include <cstring>

namespace dralvex {

namespace {

// A word's two pieces as one text: the top's length and the display
// widths of the two, the top, the bottom; so place() measures nothing.
struct PiecesHeader {
  std::uint32_t top_size, top_width, bottom_width;
};

void put_pieces(Output& out, std::string_view top_latin, std::string_view mark, std::string_view bottom) {
  TextBuffer& text = out.buffer();
  const std::size_t start = text.size();
  text.append(sizeof(PiecesHeader), '\0');
  text += mark;
  out.klingon(top_latin);
  const std::string_view top = std::string_view(text).substr(start + sizeof(PiecesHeader));
  const PiecesHeader header{static_cast<std::uint32_t>(top.size()), static_cast<std::uint32_t>(display_width(top)),
                            static_cast<std::uint32_t>(display_width(bottom))};
  std::memcpy(&text[start], &header, sizeof header);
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
  PiecesHeader header;
  std::memcpy(&header, pieces.data(), sizeof header);
  pieces.remove_prefix(sizeof header);
  gloss(out).word(pieces.substr(0, header.top_size), pieces.substr(header.top_size), header.top_width,
                  header.bottom_width);
}

// A line feed ends a line of the text; a carriage return before it is one
// more character between words.
void GlossRenderer::mark(const Mark& mark, Output& out) {
  if (mark.punctuation) return gloss(out).punctuation(mark.latin);
  if (mark.latin == "\n") gloss(out).end_line();
}

}  // namespace dralvex
