#include "app/filter_modes.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <type_traits>

#include "analysis/analyzer.h"
#include "analysis/word_grammar.h"
#include "analysis/suggestions.h"
#include "render/conllu_text.h"
#include "render/gloss_text.h"
#include "render/json_lines.h"
#include "render/output_cache.h"
#include "render/page_text.h"
#include "app/program.h"
#include "app/progress_line.h"
#include "render/result_output.h"
#include "render/tsv_lines.h"
#include "text/word_splitter.h"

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
// the word as written alone, so the bytes can be kept in an OutputCache.
class WordWriter : public ReadingSink {
 public:
  // `written`: the word as the text wrote it.
  virtual void begin_word(std::string_view word, std::string_view written) = 0;
  virtual void end_word() = 0;
  // After the last word of the last input; `words` counts all of them.
  virtual void finish(std::uint64_t words) = 0;
};

// -a: each reading's record as the results log holds it, and one line feed
// after the last when there was any (every word has a reading).
class RecordWriter : public WordWriter, private ColouredText {
 public:
  RecordWriter(OutputBlocks& out, bool colour, Script script) : out_(out), colour_(colour), script_(script) {}
  void begin_word(std::string_view, std::string_view) override {}
  void take(const Reading& reading) override {
    if (colour_) {
      put_coloured_record(reading, *this, script_);
    } else {
      append_record(reading, out_.text(), script_);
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
  Script script_;
};

// -j and tsv: a word's readings are gathered, ranked, then written, and
// for a word without one, its suggestions.
class GrammarWriter : public WordWriter {
 public:
  GrammarWriter(std::string& out, const Lexicon& lexicon, Suggester& suggester, int language)
      : out_(out), lexicon_(lexicon), suggester_(suggester) {
    grammar_.set_language(lexicon, language);
  }
  void begin_word(std::string_view word, std::string_view written) override {
    word_ = word;
    written_ = written;
    grammar_.clear();
  }
  void take(const Reading& reading) override { grammar_.take(reading); }
  void end_word() override {
    grammar_.finish(&lexicon_);
    write(out_, word_, written_, grammar_, grammar_.size() == 0 ? suggester_.suggest(word_) : NO_SUGGESTIONS);
  }
  void finish(std::uint64_t) override {}

 private:
  virtual void write(std::string& out, std::string_view word, std::string_view written, const WordGrammar& grammar,
                     const std::vector<std::string>& suggestions) = 0;

  std::string& out_;
  const Lexicon& lexicon_;
  Suggester& suggester_;
  std::string_view word_;     // the splitter's word and its written form,
  std::string_view written_;  // which stay put until end_word()
  WordGrammar grammar_;
};

class JsonWriter : public GrammarWriter {
 public:
  JsonWriter(std::string& out, const Lexicon& lexicon, Suggester& suggester, int language, Script script)
      : GrammarWriter(out, lexicon, suggester, language), lines_(script) {}

 private:
  void write(std::string& out, std::string_view word, std::string_view written, const WordGrammar& grammar,
             const std::vector<std::string>& suggestions) override {
    lines_.append_word(out, word, grammar, written, suggestions);
  }
  JsonLines lines_;
};

class TsvWriter : public GrammarWriter {
 public:
  TsvWriter(std::string& out, const Lexicon& lexicon, Suggester& suggester, int language, Script script)
      : GrammarWriter(out, lexicon, suggester, language), script_(script) {}

 private:
  void write(std::string& out, std::string_view word, std::string_view, const WordGrammar& grammar,
             const std::vector<std::string>& suggestions) override {
    append_tsv_word(out, word, grammar, suggestions, script_);
  }
  Script script_;
};

// Result records are coloured only when asked for always; the other
// formats never are.
bool records_coloured(FilterFormat format, ColourChoice colour) {
  return format == FilterFormat::ResultRecords && colour == ColourChoice::Always;
}

std::unique_ptr<WordWriter> make_writer(Program& p, FilterFormat format, OutputBlocks& out) {
  if (format == FilterFormat::JsonLines) return std::make_unique<JsonWriter>(out.text(), p.lexicon, p.suggester, p.language, p.script);
  if (format == FilterFormat::Tsv) return std::make_unique<TsvWriter>(out.text(), p.lexicon, p.suggester, p.language, p.script);
  return std::make_unique<RecordWriter>(out, records_coloured(format, p.colour), p.script);
}

// What the formats of running text show of a word, from its grammar.
void show_grammar(const WordGrammar& grammar, ShownWord& shown) {
  shown.readings.clear();
  shown.kind = grammar.ranked().empty() ? NotFound : grammar.reading(grammar.ranked().front()).kind;
  for (const std::size_t i : grammar.ranked()) {
    const ReadingGrammar& g = grammar.grammar(i);
    shown.readings.push_back({g.segments, g.gloss, g.readable});
  }
}

// How a format reads its inputs.
class FormatReader {
 public:
  virtual ~FormatReader() = default;
  // `name` names the input, where there are several; else empty.
  virtual void begin_input(std::string_view name) = 0;
  virtual void feed(std::string_view bytes) = 0;
  virtual void end_input() = 0;
  // After the last input.
  virtual void finish() = 0;
  virtual std::uint64_t words() const = 0;
};

// -a, -j and tsv: the word splitter's words, each to the writer. A word's
// bytes come from the cache when the word, as written, came before; not
// those of coloured records, whose colours take the console's own way.
class SplitWords : public FormatReader {
 public:
  SplitWords(Program& p, FilterFormat format, OutputBlocks& out)
      : analyzer_(p.lexicon, p.walk),
        out_(out),
        writer_(make_writer(p, format, out)),
        cached_(!records_coloured(format, p.colour)),
        cache_(cached_ ? p.output_cache_bytes : 0) {}

  void begin_input(std::string_view) override { splitter_.emplace(WordSplitter::Source::File); }
  void feed(std::string_view bytes) override {
    splitter_->feed(bytes, [this](std::string_view word) { on_word(word); });
  }
  void end_input() override {
    splitter_->finish([this](std::string_view word) { on_word(word); });
  }
  void finish() override { writer_->finish(words_); }
  std::uint64_t words() const override { return words_; }

 private:
  void on_word(std::string_view word) {
    ++words_;
    // The word as written decides the word and all that is written of it.
    const std::string_view written = splitter_->written();
    if (!cached_) {
      write_word(word, written);
    } else if (const OutputCache::Found found = cache_.find(written)) {
      out_.text() += found.first;
    } else {
      const std::size_t start = out_.text().size();
      write_word(word, written);
      cache_.store(found, written, std::string_view(out_.text()).substr(start));
    }
    out_.spill_when_full();
  }
  void write_word(std::string_view word, std::string_view written) {
    writer_->begin_word(word, written);
    analyzer_.analyze(word, *writer_);
    writer_->end_word();
  }

  Analyzer analyzer_;
  OutputBlocks& out_;
  std::unique_ptr<WordWriter> writer_;
  const bool cached_;
  OutputCache cache_;
  std::optional<WordSplitter> splitter_;
  std::uint64_t words_ = 0;
};

// CoNLL-U, the glosses and the page: a reader of running text (Text) of
// its own, whose words are analysed here.
template <typename Text>
class RunningTextFormat : public FormatReader {
 public:
  RunningTextFormat(Program& p, OutputBlocks& out) : analyzer_(p.lexicon, p.walk), out_(out) {
    auto analyze = [this, language = p.language](std::string_view word, WordGrammar& grammar) {
      grammar.set_language(analyzer_.lexicon(), language);
      analyzer_.analyze(word, grammar);
      grammar.finish(&analyzer_.lexicon());
    };
    auto show = [this, analyze](std::string_view word, ShownWord& shown) {
      grammar_.clear();
      analyze(word, grammar_);
      show_grammar(grammar_, shown);
    };
    if constexpr (std::is_same_v<Text, ConlluText>) {
      // A token's columns from LEMMA on depend on the word alone: cached.
      text_ = std::make_unique<Text>(out.text(), analyze, p.script, p.output_cache_bytes);
    } else if constexpr (std::is_same_v<Text, GlossText>) {
      text_ = std::make_unique<Text>(out.text(), gloss_width(p), p.script, show);
    } else {
      text_ = std::make_unique<Text>(out.text(), p.script, show, p.suggester);
    }
  }

  void begin_input(std::string_view name) override {
    if constexpr (std::is_same_v<Text, PageText>) text_->begin_input(name);
  }
  void feed(std::string_view bytes) override {
    text_->feed(bytes);
    out_.spill_when_full();
  }
  void end_input() override { text_->end_input(); }
  void finish() override {
    if constexpr (std::is_same_v<Text, PageText>) text_->finish();
  }
  std::uint64_t words() const override { return text_->words(); }

 private:
  // The glosses fit a terminal they are shown on, else the usual page.
  static std::size_t gloss_width(const Program& p) {
    return p.output_width > 0 ? static_cast<std::size_t>(p.output_width) : DEFAULT_PAGE_WIDTH;
  }

  Analyzer analyzer_;
  OutputBlocks& out_;
  WordGrammar grammar_;  // of the word being shown
  std::unique_ptr<Text> text_;
};

std::unique_ptr<FormatReader> make_reader(Program& p, FilterFormat format, OutputBlocks& out) {
  switch (format) {
    case FilterFormat::Conllu:
      return std::make_unique<RunningTextFormat<ConlluText>>(p, out);
    case FilterFormat::Gloss:
      return std::make_unique<RunningTextFormat<GlossText>>(p, out);
    case FilterFormat::Html:
      return std::make_unique<RunningTextFormat<PageText>>(p, out);
    case FilterFormat::ResultRecords:
    case FilterFormat::JsonLines:
    case FilterFormat::Tsv:
      break;
  }
  return std::make_unique<SplitWords>(p, format, out);
}

}  // namespace

const FilterFormatName* find_filter_format(std::string_view name) {
  for (const FilterFormatName& row : FILTER_FORMATS)
    if (row.name == name) return &row;
  return nullptr;
}

int run_filter(Program& p, FilterFormat format, const std::vector<std::string>& files) {
  Console& console = p.console;
  OutputBlocks out(console);
  const std::unique_ptr<FormatReader> reader = make_reader(p, format, out);
  FormatReader& feed = *reader;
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
    feed.begin_input(names.size() > 1 ? std::string_view(name) : std::string_view());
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
