/*
 * Cuts text into words with a WordSplitter and passes each one to an Analyzer, whose readings go
 * to a sink. A fixed text takes one pass through split_line, while the asking loop feeds its
 * splitter straight from the console until a line brings no input.
 */
#include "app/translation.h"

#include "analysis/analyzer.h"
#include "app/completions.h"
#include "app/program.h"
#include "render/result_output.h"
#include "text/word_splitter.h"
#include "io/text.h"

namespace dralvex {

void split_line(Analyzer& analyzer, std::string_view line, ReadingSink& sink) {
  WordSplitter splitter(WordSplitter::Source::Line);
  auto analyze = [&](std::string_view word) { analyzer.analyze(word, sink); };
  splitter.feed(line, analyze);
  // Ends a last word that no white space or full stop follows.
  splitter.finish(analyze);
}

void translate_words(Program& p, std::string_view text) {
  ConsoleSink printed(p.console, p.script, p.output_is_terminal ? &p.suggester : nullptr);
  Analyzer analyzer(p.lexicon, p.walk);
  const bool ask = text == ASK_USER;
  LexiconWordCompletion words(p.lexicon);
  if (!ask) text = up_to_nul(text);
  for (;;) {
    if (ask) {
      p.console.write("\n Type in word in tlhIngan");
      p.console.write(" (or Enter to return): ");
      // The line is split as it is read: no line is held whole.
      WordSplitter splitter(WordSplitter::Source::Line);
      auto analyze = [&](std::string_view word) { analyzer.analyze(word, printed); };
      // Stays true when read_line delivers no piece; the dialog then returns without calling
      // finish.
      bool empty = true;
      p.console.read_line([&](std::string_view piece) {
        empty = false;
        splitter.feed(piece, analyze);
      }, LineHistory::Translation, &words);
      if (empty) return;
      splitter.finish(analyze);
    } else {
      split_line(analyzer, text, printed);
      return;
    }
  }
}

}  // namespace dralvex
