/*
 * Turns analyses into words, and words into paradigm tables, through the Generator. For analyses,
 * read_input_files drives the steps: blocks go to AnalysisLines, which joins the pieces of a line
 * across blocks and appends answers to a string owned by run_generation, and the flush step writes
 * and empties that string. The paradigm mode takes its words from its caller and writes each table
 * directly.
 */
#include "app/generation_modes.h"

#include <memory>
#include <string_view>

#include "analysis/generator.h"
#include "app/input_files.h"
#include "app/program.h"
#include "io/utf8.h"
#include "render/paradigm_table.h"

namespace dralvex {

namespace {

// Cuts blocks of input into lines and answers each with its word.
class AnalysisLines {
 public:
  AnalysisLines(Program& p, std::string& out) : generator_(p.lexicon, p.walk), out_(out), script_(p.script) {}

  void feed(std::string_view bytes) {
    while (!bytes.empty()) {
      const std::size_t end = bytes.find('\n');
      take(bytes.substr(0, end));
      // No line feed yet: the piece stays in line_ until a later block or end_input completes it.
      if (end == std::string_view::npos) return;
      answer();
      bytes.remove_prefix(end + 1);
    }
  }
  // A last line without a line feed.
  void end_input() {
    if (!line_.empty() || too_long_) answer();
  }

 private:
  void take(std::string_view piece) {
    // line_ never grows past MAX_ANALYSIS_BYTES, so the subtraction cannot wrap. With 4090 bytes
    // held and 10 more arriving, room is 6: six are kept, four are dropped and the line is marked
    // too long.
    const std::size_t room = MAX_ANALYSIS_BYTES - line_.size();
    if (piece.size() > room) too_long_ = true;
    line_.append(piece.substr(0, room));
  }
  void answer() {
    // A line cut at its most bytes is shown up to its last whole character.
    if (too_long_) line_.resize(utf8_whole_length(line_));
    const GeneratedWord& word = too_long_ ? not_formed_ : generator_.generate(line_);
    if (word.formed) {
      append_in_script(out_, word.word, script_);
      for (std::size_t i = 0; i < word.warnings.size(); ++i) {
        out_ += i == 0 ? "\t!" : ",";
        out_ += word.warnings[i];
      }
    } else if (!is_blank(line_)) {
      out_ += trimmed(line_);
      out_ += "\t+?";
    }
    out_ += '\n';
    line_.clear();
    too_long_ = false;
  }
  // Counting '\r' as a gap lets the empty lines of a file with CR LF endings pass as blank.
  static bool is_gap(char c) { return c == ' ' || c == '\t' || c == '\r'; }
  static bool is_blank(std::string_view text) {
    for (const char c : text)
      if (!is_gap(c)) return false;
    return true;
  }
  static std::string_view trimmed(std::string_view text) {
    while (!text.empty() && is_gap(text.front())) text.remove_prefix(1);
    while (!text.empty() && is_gap(text.back())) text.remove_suffix(1);
    return text;
  }

  Generator generator_;
  std::string& out_;
  Script script_;
  std::string line_;
  bool too_long_ = false;
  const GeneratedWord not_formed_;
};

}  // namespace

int run_generation(Program& p, const std::vector<std::string>& files) {
  Console& console = p.console;
  std::string out;
  AnalysisLines lines(p, out);
  auto flush = [&] {
    console.write(out);
    out.clear();
    console.flush();
  };
  InputSteps steps;
  steps.report = [&](const std::string& message) {
    flush();
    console.write_error("dralvex: " + message + "\n");
  };
  steps.flush = flush;
  steps.begin = [](std::string_view, InputFile&) {};
  steps.block = [&](std::string_view block) { lines.feed(block); };
  // Answers an unfinished last line here, so it is not joined to the first line of the next file.
  steps.end = [&] { lines.end_input(); };
  const int status = read_input_files(p, files, steps);
  flush();
  return status;
}

int run_paradigm(Program& p, const std::vector<std::string>& words) {
  Generator generator(p.lexicon, p.walk);
  int status = EXIT_OK;
  bool first = true;
  for (const std::string& word : words) {
    const std::vector<Paradigm> paradigms = generator.paradigms(word);
    if (paradigms.empty()) {
      p.console.flush();
      p.console.write_error("dralvex: " + word + " is no entry of the lexicon\n");
      status = EXIT_TROUBLE;
      continue;
    }
    for (const Paradigm& paradigm : paradigms) {
      // `first` spans all the words, so tables of different words are parted the same way as those
      // of one word.
      std::string table = first ? "" : "\n";
      first = false;
      append_paradigm_table(table, paradigm, p.lexicon, p.script);
      p.console.write(table);
    }
  }
  return status;
}

}  // namespace dralvex
