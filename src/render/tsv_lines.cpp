#include "render/tsv_lines.h"

namespace dralvex {

void TsvRenderer::word(const WordAnalysis& analysis, Output& out) {
  const std::string_view word = analysis.word();
  if (!analysis.found()) {
    out.klingon(word);
    out.text("\t+?");
    const std::vector<std::string>& suggestions = analysis.suggestions();
    for (std::size_t i = 0; i < suggestions.size(); ++i) {
      out.text(i == 0 ? '\t' : ',');
      out.klingon(suggestions[i]);
    }
    out.text("\n\n");
    return;
  }
  for (const std::size_t i : analysis.ranked()) {
    const ReadingGrammar& g = analysis.grammar(i);
    // None of the texts holds a tab or a line feed: the word cannot, and
    // the others are made with their white space as blanks or dots.
    out.klingon(word);
    out.text('\t');
    out.klingon(g.lemma);
    out.text('\t');
    out.text(g.pos());
    out.text('\t');
    out.klingon(g.segments);
    out.text('\t');
    out.text(g.gloss);
    out.text('\t');
    out.text(g.readable);
    out.text('\t');
    append_warning_codes(analysis.warnings(i), out.buffer());
    out.text('\n');
  }
  out.text('\n');
}

}  // namespace dralvex
