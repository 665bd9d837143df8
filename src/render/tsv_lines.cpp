#include "render/tsv_lines.h"

namespace dralvex {

void TsvRenderer::word(const WordAnalysis& analysis, Output& out) {
  const std::string_view word = analysis.word();
  TextBuffer& lines = lines_;
  lines.clear();
  // The word in the run's script, once for every line.
  word_.assign(out.in_script(word));
  if (!analysis.found()) {
    lines.append(word_);
    lines.append("\t+?");
    const std::vector<std::string>& suggestions = analysis.suggestions();
    for (std::size_t i = 0; i < suggestions.size(); ++i) {
      lines.push_back(i == 0 ? '\t' : ',');
      lines.append(out.in_script(suggestions[i]));
    }
    lines.append("\n\n");
    out.text(lines.view());
    return;
  }
  for (const std::size_t i : analysis.ranked()) {
    const ReadingGrammar& g = analysis.grammar(i);
    // None of the texts holds a tab or a line feed: the word cannot, and
    // the others are made with their white space as blanks or dots.
    lines.append(word_);
    lines.push_back('\t');
    lines.append(out.in_script(g.lemma));
    lines.push_back('\t');
    lines.append(g.pos());
    lines.push_back('\t');
    lines.append(out.in_script(g.segments));
    lines.push_back('\t');
    lines.append(g.gloss);
    lines.push_back('\t');
    lines.append(g.readable);
    lines.push_back('\t');
    append_warning_codes(analysis.warnings(i), lines);
    lines.push_back('\n');
  }
  lines.push_back('\n');
  out.text(lines.view());
}

}  // namespace dralvex
