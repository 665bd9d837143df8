#include "console/filter_modes.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "analysis/analyzer.h"
#include "analysis/word_grammar.h"
#include "console/conllu_text.h"
#include "console/json_lines.h"
#include "console/output_cache.h"
#include "console/program.h"
#include "console/progress_line.h"
#include "console/result_output.h"
#include "console/tsv_lines.h"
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
  // A colour sequence after what is gathered, written as it is.
  void write_control(std::string_view sequence) {
    spill();
    console_.write_control(sequence);
  }

 private:
  void spill() {
    console_.write(text_);
    text_.clear();
  }

  Console& console_;
  std::string text_;
};

// What a filter writes about each word. What it writes of a word depends on
// the word alone, so the bytes can be kept in an OutputCache.
class WordWriter : public ReadingSink {
 public:
  virtual void begin_word(std::string_view word) = 0;
  virtual void end_word() = 0;
  // After the last word of the last input; `words` counts all of them.
  virtual void finish(std::uint64_t words) = 0;
};

// -a: each reading's record as the results log holds it, and one line feed
// after the last when there was any (every word has a reading).
class RecordWriter : public WordWriter, private ColouredText {
 public:
  RecordWriter(OutputBlocks& out, bool colour) : out_(out), colour_(colour) {}
  void begin_word(std::string_view) override {}
  void take(const Reading& reading) override {
    if (colour_) {
      put_coloured_record(reading, *this);
    } else {
      append_record(reading, out_.text());
    }
  }
  void end_word() override {}
  void finish(std::uint64_t words) override {
    if (words != 0) out_.text() += '\n';
  }

 private:
  void text(std::string_view bytes) override { out_.text() += bytes; }
  void colour(std::string_view sequence) override { out_.write_control(sequence); }

  OutputBlocks& out_;
  const bool colour_;
};

// -j and tsv: a word's readings are gathered, ranked, then written.
class GrammarWriter : public WordWriter {
 public:
  explicit GrammarWriter(std::string& out) : out_(out) {}
  void begin_word(std::string_view word) override {
    word_ = word;
    grammar_.clear();
  }
  void take(const Reading& reading) override { grammar_.take(reading); }
  void end_word() override {
    grammar_.finish();
    write(out_, word_, grammar_);
  }
  void finish(std::uint64_t) override {}

 private:
  virtual void write(std::string& out, std::string_view word, const WordGrammar& grammar) = 0;

  std::string& out_;
  std::string_view word_;  // the splitter's word, which stays put until end_word()
  WordGrammar grammar_;
};

class JsonWriter : public GrammarWriter {
 public:
  using GrammarWriter::GrammarWriter;

 private:
  void write(std::string& out, std::string_view word, const WordGrammar& grammar) override {
    lines_.append_word(out, word, grammar);
  }
  JsonLines lines_;
};

class TsvWriter : public GrammarWriter {
 public:
  using GrammarWriter::GrammarWriter;

 private:
  void write(std::string& out, std::string_view word, const WordGrammar& grammar) override {
    append_tsv_word(out, word, grammar);
  }
};

// Result records are coloured only when asked for always; the other
// formats never are.
bool records_coloured(ColourChoice colour) { return colour == ColourChoice::Always; }

std::unique_ptr<WordWriter> make_writer(FilterFormat format, OutputBlocks& out, ColourChoice colour) {
  if (format == FilterFormat::JsonLines) return std::make_unique<JsonWriter>(out.text());
  if (format == FilterFormat::Tsv) return std::make_unique<TsvWriter>(out.text());
  return std::make_unique<RecordWriter>(out, records_coloured(colour));
}

// Whether the writer's bytes of a word all go into the output block, so
// that the cache can keep them: coloured records send their colours another
// way, and CoNLL-U, whose lines number the sentences and their tokens, keeps
// a cache of its own for the columns that depend on the word alone.
bool kept_whole(FilterFormat format, ColourChoice colour) {
  if (format == FilterFormat::Conllu) return false;
  return format != FilterFormat::ResultRecords || !records_coloured(colour);
}

// The text of an input goes to the word splitter and each word to the
// writer, or, for CoNLL-U, to its own reader of running text.
class TextFeed {
 public:
  TextFeed(Program& p, FilterFormat format, OutputBlocks& out)
      : analyzer_(p.lexicon, p.walk),
        out_(out),
        cached_(kept_whole(format, p.colour)),
        cache_(cached_ ? p.output_cache_bytes : 0) {
    if (format == FilterFormat::Conllu) {
      conllu_ = std::make_unique<ConlluText>(
          out.text(),
          [this](std::string_view word, WordGrammar& grammar) {
            analyzer_.analyze(word, grammar);
            grammar.finish();
          },
          p.output_cache_bytes);
    } else {
      writer_ = make_writer(format, out, p.colour);
    }
  }

  void begin_input() { splitter_.emplace(WordSplitter::Source::File); }
  void feed(std::string_view bytes) {
    if (conllu_) {
      conllu_->feed(bytes);
      out_.spill_when_full();
    } else {
      splitter_->feed(bytes, [this](std::string_view word) { on_word(word); });
    }
  }
  void end_input() {
    if (conllu_) {
      conllu_->end_input();
    } else {
      splitter_->finish([this](std::string_view word) { on_word(word); });
    }
  }
  void finish() {
    if (writer_) writer_->finish(words_);
  }
  std::uint64_t words() const { return conllu_ ? conllu_->words() : words_; }

 private:
  // A word's bytes come from the cache when the word came before.
  void on_word(std::string_view word) {
    ++words_;
    if (!cached_) {
      write_word(word);
    } else if (const OutputCache::Found found = cache_.find(word)) {
      out_.text() += found.first;
    } else {
      const std::size_t start = out_.text().size();
      write_word(word);
      cache_.store(found, word, std::string_view(out_.text()).substr(start));
    }
    out_.spill_when_full();
  }
  void write_word(std::string_view word) {
    writer_->begin_word(word);
    analyzer_.analyze(word, *writer_);
    writer_->end_word();
  }

  Analyzer analyzer_;
  OutputBlocks& out_;
  const bool cached_;
  OutputCache cache_;
  std::unique_ptr<WordWriter> writer_;
  std::unique_ptr<ConlluText> conllu_;
  std::optional<WordSplitter> splitter_;
  std::uint64_t words_ = 0;
};

}  // namespace

const FilterFormatName* find_filter_format(std::string_view name) {
  for (const FilterFormatName& row : FILTER_FORMATS)
    if (row.name == name) return &row;
  return nullptr;
}

int run_filter(Program& p, FilterFormat format, const std::vector<std::string>& files) {
  Console& console = p.console;
  OutputBlocks out(console);
  TextFeed feed(p, format, out);
  ProgressLine progress(console, p.show_progress, p.terminal_width, p.progress_clock);
  auto report = [&](const std::string& message) {
    out.flush();
    progress.erase();  // a message never follows the line on its row
    console.write_error("dralvex: " + message + "\n");
  };
  std::uint64_t bytes = 0;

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
    auto cannot_read = [&](int error) {
      report("cannot read " + name + ": " + error_text(error));
      status = EXIT_TROUBLE;
    };
    if (file->is_standard_output()) {
      cannot_read(INPUT_IS_OUTPUT);  // it would read back what is written, without end
      continue;
    }
    progress.add_input(file->known_size());
    feed.begin_input();
    for (;;) {
      out.flush();  // the reader of a pipe gets each answer before the program waits
      if (console.output_failed()) break;
      const std::size_t n = file->read(block.data(), block.size());
      if (n == 0) break;
      bytes += n;
      feed.feed(std::string_view(block.data(), n));
      progress.update(bytes, feed.words());
    }
    feed.end_input();
    if (console.output_failed()) break;
    if (file->error() != 0) cannot_read(file->error());
  }
  feed.finish();
  out.flush();
  progress.erase();
  return status;
}

}  // namespace dralvex
