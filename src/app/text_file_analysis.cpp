#include "app/text_file_analysis.h"

#include <string>

#include "analysis/analyzer.h"
#include "render/output_cache.h"
#include "app/completions.h"
#include "app/program.h"
#include "app/prompts.h"
#include "render/result_output.h"
#include "text/word_splitter.h"

namespace dralvex {

namespace {

constexpr std::size_t BLOCK_SIZE = 65536;

// Each word's console text and records, from the cache when the word came
// before in this file. The console text is gathered and shown a block at a
// time; before a message about the log, all that came before it is shown.
// A console that shows colours gets each reading at once, and no cache is
// kept: its colour sequences cannot be kept with the text.
void analyze_words(Program& p, InputFile& file) {
  Analyzer analyzer(p.lexicon, p.walk);
  const bool coloured = p.console.colour();
  WordTexts texts(p.script, coloured ? &p.console : nullptr);
  OutputCache cache(coloured ? 0 : p.output_cache_bytes);
  std::string screen;
  auto show = [&] {
    p.console.write(screen);
    screen.clear();
  };
  auto told = [&](const FileStatus written) {
    if (written) return;
    show();
    p.console.write(cannot_write_log(written.error));
  };
  auto analyze = [&](std::string_view word) {
    const OutputCache::Found found = cache.find(word);
    if (found) {
      screen += found.first;
      told(p.log.append(found.second));
    } else {
      texts.clear();
      analyzer.analyze(word, texts);
      screen += texts.console;
      told(p.log.append(texts.records));
      cache.store(found, word, texts.console, texts.records);
    }
    if (screen.size() >= BLOCK_SIZE) show();
  };
  WordSplitter splitter(WordSplitter::Source::File);
  std::string block(BLOCK_SIZE, '\0');
  while (const std::size_t n = file.read(block.data(), block.size())) splitter.feed({block.data(), n}, analyze);
  splitter.finish(analyze);
  show();
  told(p.log.close());
}

// How appending the log to the results file ended; all but Done, Moved and
// LogItself keep temp.tkd, the only copy of the results then.
enum class Copy { Done, Moved, LogItself, CannotOpenLog, CannotOpen, CannotWrite };

struct CopyResult {
  Copy outcome;
  int error = 0;  // for CannotWrite
};

// Appends the whole log to the results file. When a write fails, the
// results file is cut back to the length it had, so a retry adds the
// results once. A results file that does not exist yet, in the log's own
// folder, is the log renamed: the same bytes and permissions as a copy
// would have, without reading or writing them again, and in one step, so
// the results are under one name or the other at every moment.
CopyResult copy_log(Program& p, const std::string& results_name) {
  if (p.fs.same_file(results_name, RESULTS_LOG_NAME)) return {Copy::LogItself};
  if (results_name.find('/') == std::string::npos && p.fs.move_new(RESULTS_LOG_NAME, results_name)) return {Copy::Moved};
  auto log = p.fs.open_for_reading(RESULTS_LOG_NAME).file;
  if (!log) return {Copy::CannotOpenLog};
  auto results = p.fs.open_for_appending(results_name).file;
  if (!results) return {Copy::CannotOpen};
  results->cut_back_when_interrupted();  // a signal leaves no partial record
  std::string block(BLOCK_SIZE, '\0');
  while (const std::size_t n = log->read(block.data(), block.size())) {
    if (const FileStatus written = results->append(std::string_view(block.data(), n)); !written) {
      results->cut_back();  // when even this fails, the reason told is still the write's
      return {Copy::CannotWrite, written.error};
    }
  }
  // A log that could not be read to its end was not copied whole.
  if (log->error() != 0) {
    results->cut_back();
    return {Copy::CannotWrite, log->error()};
  }
  return {Copy::Done};
}

// The message for a copy that kept the log; empty for one that did not.
std::string copy_failure(const CopyResult& copy, const std::string& results_name) {
  switch (copy.outcome) {
    case Copy::CannotOpenLog:
      return std::string("\n Cannot open ") + RESULTS_LOG_NAME;
    case Copy::CannotOpen:
      return "\n Cannot open " + results_name;
    case Copy::CannotWrite:
      return "\n Cannot write " + results_name + ": " + error_text(copy.error);
    case Copy::Done:
    case Copy::Moved:
    case Copy::LogItself:
      break;
  }
  return {};
}

}  // namespace

void analyze_text_file(Program& p) {
  Console& console = p.console;
  std::string name;
  int read_error = 0;
  {
    auto file = ask_for_file(console, p.fs, "\n Type in file name to analyze: ", name);
    if (!file) return;
    if (file->is_standard_output()) {
      // Its words are shown on standard output: it would grow as fast as
      // it is read. Nothing is begun, so nothing is removed.
      tell_cannot_read(console, name, INPUT_IS_OUTPUT);
      press_any_key(console);
      return;
    }
    if (!p.log.begin()) {
      press_any_key(console);
      return;
    }
    analyze_words(p, *file);
    read_error = file->error();
  }
  if (read_error != 0) {
    // Results of part of the file are never passed off as the whole.
    p.fs.remove_file(RESULTS_LOG_NAME);
    tell_cannot_read(console, name, read_error);
    press_any_key(console);
    return;
  }

  console.write("\n Type in file name to append results to,");
  console.write("\n (or type 'none') [" + name + "]: ");
  std::string results_name;
  FileNameCompletion file_names(p.fs);
  if (!console.read_line(results_name, LineHistory::FileName, &file_names)) {
    results_name = "none";  // no answer at all discards the results
  } else if (results_name.empty()) {
    results_name = name;
  }
  if (p.log.failed()) {
    // The log lacks records: appending it would pass off part of the
    // results as all of them. The failure was told when it happened.
    p.fs.remove_file(RESULTS_LOG_NAME);
    press_any_key(console);
    return;
  }
  bool remove_log = true;  // after "none" too
  if (results_name != "none") {
    console.write(" Appending results to " + results_name + "...");
    const CopyResult copy = copy_log(p, results_name);
    if (const std::string failure = copy_failure(copy, results_name); !failure.empty()) {
      console.write(failure);
      press_any_key(console);
      return;
    }
    remove_log = copy.outcome == Copy::Done;  // a moved log is gone already
  }
  if (remove_log) p.fs.remove_file(RESULTS_LOG_NAME);
  console.write("\n Done!");
  press_any_key(console);
}

}  // namespace dralvex
