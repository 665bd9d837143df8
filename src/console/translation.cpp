/*
 * Splits a line into words, analyses each and prints the readings, once for a given text or line
 * after line for the user.
 */
#include "console/translation.h"

#include "analysis/word_analyzer.h"
#include "console/program.h"
#include "console/result_output.h"
#include "console/word_splitter.h"
#include "io/text.h"

namespace dralvex {

void split_line(Analysis& a, std::string_view line) {
  WordSplitter splitter(a.ws.current_word, WordSplitter::Source::Line);
  auto analyze = [&a] { analyze_word(a); };
  splitter.feed(line, analyze);
  splitter.finish(analyze);
}

void translate_words(Program& p, std::string_view text) {
  AnalysisWorkspace& ws = p.workspace;
  // Without a terminal the sink gets no suggester and prints a not-found verdict like any other
  // reading.
  ConsoleSink printed(p.console, p.script, p.output_is_terminal ? &p.suggester : nullptr);
  Analysis analysis{p.lexicon, ws, printed, p.walk};
  const bool ask = text == ASK_USER;
  if (!ask) text = up_to_nul(text);
  std::string line;
  for (;;) {
    reset_workspace(ws);
    if (ask) {
      p.console.write("\n Type in word in tlhIngan");
      p.console.write(" (or Enter to return): ");
      p.console.read_line(line);
      // The end of input also reads as an empty line, so it ends the dialog too.
      if (line.empty()) return;
      split_line(analysis, line);
    } else {
      split_line(analysis, text);
      return;
    }
  }
}

}  // namespace dralvex
