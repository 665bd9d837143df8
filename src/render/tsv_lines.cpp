#include "render/tsv_lines.h"

#include "analysis/word_grammar.h"

namespace dralvex {

void append_tsv_word(std::string& out, std::string_view word, const WordGrammar& grammar,
                     const std::vector<std::string>& suggestions, Script script) {
  if (grammar.ranked().empty()) {
    append_in_script(out, word, script);
    out += "\t+?";
    for (std::size_t i = 0; i < suggestions.size(); ++i) {
      out += i == 0 ? '\t' : ',';
      append_in_script(out, suggestions[i], script);
    }
    out += "\n\n";
    return;
  }
  for (const std::size_t i : grammar.ranked()) {
    const ReadingGrammar& g = grammar.grammar(i);
    // None of the texts holds a tab or a line feed: the word cannot, and
    // the others are made with their white space as blanks or dots.
    for (const std::string_view part : {word, g.lemma}) {
      append_in_script(out, part, script);
      out += '\t';
    }
    out += g.pos();
    out += '\t';
    append_in_script(out, g.segments, script);
    out += '\t';
    out += g.gloss;
    out += '\t';
    out += g.readable;
    out += '\n';
  }
  out += '\n';
}

}  // namespace dralvex
