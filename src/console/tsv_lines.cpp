#include "console/tsv_lines.h"

#include "analysis/word_grammar.h"

namespace dralvex {

void append_tsv_word(std::string& out, std::string_view word, const WordGrammar& grammar) {
  if (grammar.ranked().empty()) {
    out += word;
    out += "\t+?\n\n";
    return;
  }
  for (const std::size_t i : grammar.ranked()) {
    const ReadingGrammar& g = grammar.grammar(i);
    // None of the texts holds a tab or a line feed: the word cannot, and
    // the others are made with their white space as blanks or dots.
    for (const std::string_view field : {word, g.lemma, g.pos(), g.segments, g.gloss}) {
      out += field;
      out += '\t';
    }
    out += g.readable;
    out += '\n';
  }
  out += '\n';
}

}  // namespace dralvex
