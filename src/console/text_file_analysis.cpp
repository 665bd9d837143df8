/*
 * Analyses a chosen file word by word, printing each result and collecting it in the log, then
 * appends that log to a results file. The log must be closed before copy_log reads it, because
 * close writes out the last partial block.
 */
#include "console/text_file_analysis.h"

#include <string>

#include "analysis/word_analyzer.h"
#include "console/program.h"
#include "console/prompts.h"
#include "console/result_output.h"
#include "console/word_splitter.h"

namespace dralvex {

namespace {

constexpr std::size_t BLOCK_SIZE = 65536;

void analyze_words(Analysis& a, InputFile& file) {
  // One splitter serves all blocks, so a word that straddles two of them is still put together;
  // finish then ends a last word that no white space follows.
  WordSplitter splitter(a.ws.current_word, WordSplitter::Source::File);
  auto analyze = [&a] { analyze_word(a); };
  std::string block(BLOCK_SIZE, '\0');
  while (const std::size_t n = file.read(block.data(), block.size())) splitter.feed({block.data(), n}, analyze);
  splitter.finish(analyze);
}

enum class Copy { Done, NoLog, LogItself, CannotOpen };

// Appends the bytes temp.tkd holds now to the results file.
Copy copy_log(Program& p, const std::string& results_name) {
  auto log = p.fs.open_for_reading(RESULTS_LOG_NAME).file;
  if (!log) return Copy::NoLog;
  // Must be tested before the copy starts: appending the log to itself would add to the very bytes
  // being read, and the loop might never reach an end.
  if (p.fs.same_file(results_name, RESULTS_LOG_NAME)) return Copy::LogItself;
  auto results = p.fs.open_for_appending(results_name).file;
  if (!results) return Copy::CannotOpen;
  std::string block(BLOCK_SIZE, '\0');
  while (const std::size_t n = log->read(block.data(), block.size())) {
    // A failed write keeps temp.tkd, as a results file that cannot be opened does.
    if (!results->append(std::string_view(block.data(), n))) return Copy::CannotOpen;
  }
  return Copy::Done;
}

}  // namespace

void analyze_text_file(Program& p) {
  Console& console = p.console;
  std::string name;
  {
    // The file lives only in this inner block, so it is released before the results are written,
    // by default to that same file.
    auto file = ask_for_file(console, p.fs, "\n Type in file name to analyze: ", name);
    if (!file) return;
    p.log.begin();
    ConsoleAndLogSink printed_and_logged(p.console, p.log);
    Analysis analysis{p.lexicon, p.workspace, printed_and_logged, p.walk};
    analyze_words(analysis, *file);
    p.log.close();
  }

  console.write("\n Type in file name to append results to,");
  console.write("\n (or type 'none') [" + name + "]: ");
  std::string results_name;
  if (!console.read_line(results_name)) {
    results_name = "none";  // no answer at all discards the results
  } else if (results_name.empty()) {
    results_name = name;
  }
  bool keep_log = false;
  if (results_name != "none") {
    console.write(" Appending results to " + results_name + "...");
    switch (copy_log(p, results_name)) {
      case Copy::CannotOpen:
        // Keep temp.tkd: it holds the only copy of the results.
        console.write("\n Cannot open " + results_name);
        press_any_key(console);
        // Returning here skips the removal below.
        return;
      case Copy::LogItself:
        // The user named temp.tkd itself, so it already is the results file and must not be
        // removed.
        keep_log = true;
        break;
      case Copy::Done:
      case Copy::NoLog:
        break;
    }
  }
  if (!keep_log) p.fs.remove_file(RESULTS_LOG_NAME);
  console.write("\n Done!");
  press_any_key(console);
}

}  // namespace dralvex
