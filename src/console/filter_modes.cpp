#include "console/filter_modes.h"

#include <cstdint>
#include <memory>
#include <string_view>

#include "analysis/analyzer.h"
#include "console/json_lines.h"
#include "console/program.h"
#include "console/progress_line.h"
#include "console/result_output.h"
#include "console/word_splitter.h"

namespace dralvex {

namespace {

// Input is read, and output handed to the console, in blocks of this size:
// memory stays the same whatever the size of the input.
constexpr std::size_t BLOCK_SIZE = 65536;

// Gathers output and writes it to the console a block at a time.
class OutputBlocks {
 public:
  explicit OutputBlocks(Console& console) : console_(console) { text_.reserve(2 * BLOCK_SIZE); }

  // Where the sinks append; spill() when a word is done.
  std::string& text() { return text_; }
  void spill_when_full() {
    if (text_.size() >= BLOCK_SIZE) spill();
  }
  // Writes all that is gathered and flushes the console.
  void flush() {
    spill();
    console_.flush();
  }

 private:
  void spill() {
    console_.write(text_);
    text_.clear();
  }

  Console& console_;
  std::string text_;
};

// What a filter writes about each word.
class WordWriter : public ReadingSink {
 public:
  // `written`: the word as the text wrote it.
  virtual void begin_word(std::string_view word, std::string_view written) = 0;
  virtual void end_word() = 0;
  // After the last word of the last input.
  virtual void finish() = 0;
};

// -a: each reading's record as the results log holds it, and one line feed
// after the last when there was any.
class RecordWriter : public WordWriter {
 public:
  RecordWriter(std::string& out, Script script) : out_(out), script_(script) {}
  void begin_word(std::string_view, std::string_view) override {}
  void take(const Reading& reading) override {
    append_record(reading, out_, script_);
    wrote_ = true;
  }
  void end_word() override {}
  void finish() override {
    if (wrote_) out_ += '\n';
  }

 private:
  std::string& out_;
  Script script_;
  bool wrote_ = false;
};

class JsonWriter : public WordWriter {
 public:
  JsonWriter(std::string& out, Script script, Suggester& suggester) : lines_(out, script, &suggester) {}
  void begin_word(std::string_view word, std::string_view written) override { lines_.begin_word(word, written); }
  void take(const Reading& reading) override { lines_.take(reading); }
  void end_word() override { lines_.end_word(); }
  void finish() override {}

 private:
  JsonLinesSink lines_;
};

std::unique_ptr<WordWriter> make_writer(Program& p, FilterFormat format, std::string& out) {
  if (format == FilterFormat::JsonLines) return std::make_unique<JsonWriter>(out, p.script, p.suggester);
  return std::make_unique<RecordWriter>(out, p.script);
}

}  // namespace

int run_filter(Program& p, FilterFormat format, const std::vector<std::string>& files) {
  Console& console = p.console;
  OutputBlocks out(console);
  const std::unique_ptr<WordWriter> writer = make_writer(p, format, out.text());
  Analyzer analyzer(p.lexicon, p.walk);
  ProgressLine progress(console, p.show_progress, p.terminal_width, p.progress_clock);
  auto report = [&](const std::string& message) {
    out.flush();
    progress.erase();  // a message never follows the line on its row
    console.write_error("dralvex: " + message + "\n");
  };
  std::uint64_t bytes = 0;
  std::uint64_t words = 0;
  const WordSplitter* splitter_now = nullptr;  // the splitter of the input being read
  auto on_word = [&](std::string_view word) {
    ++words;
    writer->begin_word(word, splitter_now->written());
    analyzer.analyze(word, *writer);
    writer->end_word();
    out.spill_when_full();
  };

  int status = EXIT_OK;
  const std::vector<std::string> names = files.empty() ? std::vector<std::string>{"-"} : files;
  std::string block(BLOCK_SIZE, '\0');
  for (const std::string& name : names) {
    std::unique_ptr<InputFile> opened;
    InputFile* file = &p.standard_input;
    if (name != "-") {
      OpenResult<InputFile> result = p.fs.open_for_reading(name);
      if (!result.file) {
        report("cannot open " + name + ": " + error_text(result.error));
        status = EXIT_TROUBLE;
        continue;
      }
      opened = std::move(result.file);
      file = opened.get();
    }
    progress.add_input(file->known_size());
    WordSplitter splitter(WordSplitter::Source::File);
    splitter_now = &splitter;
    for (;;) {
      out.flush();  // the reader of a pipe gets each answer before the program waits
      if (console.output_failed()) break;
      const std::size_t n = file->read(block.data(), block.size());
      if (n == 0) break;
      bytes += n;
      splitter.feed(std::string_view(block.data(), n), on_word);
      progress.update(bytes, words);
    }
    splitter.finish(on_word);
    if (console.output_failed()) break;
    if (file->error() != 0) {
      report("cannot read " + name + ": " + error_text(file->error()));
      status = EXIT_TROUBLE;
    }
  }
  writer->finish();
  out.flush();
  progress.erase();
  return status;
}

}  // namespace dralvex
