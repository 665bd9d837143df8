#include "app/filter_modes.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "analysis/analyzer.h"
#include "app/input_files.h"
#include "app/program.h"
#include "app/progress_line.h"
#include "render/apertium_stream.h"
#include "render/cg_stream.h"
#include "render/conllu_text.h"
#include "render/driver.h"
#include "render/gloss_renderer.h"
#include "render/json_lines.h"
#include "render/page_renderer.h"
#include "render/record_renderer.h"
#include "render/tsv_lines.h"
#include "render/unknown_words.h"

namespace dralvex {

namespace {

// Output is handed to the console in blocks of the input's size.
constexpr std::size_t BLOCK_SIZE = INPUT_BLOCK_SIZE;

// Gathers output and writes it to the console a block at a time, with the
// bytes referred to in its place, and colour sequences (of a coloured run)
// its own way, after the text before them.
class OutputBlocks final : public OutputTaker {
 public:
  explicit OutputBlocks(Console& console) : console_(console) { text_.reserve(2 * BLOCK_SIZE); }

  // Where the output appends, and what it refers to.
  TextBuffer& text() { return text_; }
  ReferredPieces& referred() { return referred_; }
  void take_block() override { spill(); }
  // Writes all that is gathered and flushes the console.
  void flush() {
    spill();
    console_.flush();
  }
  void colour(std::string_view sequence) override {
    spill();
    console_.write_control(sequence);
  }
  void take_bytes(std::string_view bytes) override {
    spill();
    console_.write(bytes);
  }

 private:
  void spill() {
    if (referred_.pieces.empty()) {
      console_.write(text_);
    } else {
      // The text between the pieces referred to, where there is some, and
      // the pieces, in turn.
      const std::size_t most = 2 * referred_.pieces.size() + 1;
      if (pieces_.size() < most) pieces_.resize(most);
      std::string_view* next = pieces_.data();
      const std::string_view text = text_;
      std::size_t at = 0;
      for (const ReferredPiece& piece : referred_.pieces) {
        if (piece.at != at) *next++ = std::string_view(text.data() + at, piece.at - at);
        *next++ = piece.bytes;
        at = piece.at;
      }
      if (at != text.size()) *next++ = std::string_view(text.data() + at, text.size() - at);
      console_.write_pieces(pieces_.data(), static_cast<std::size_t>(next - pieces_.data()));
      referred_.clear();
    }
    text_.clear();
  }

  Console& console_;
  TextBuffer text_;
  ReferredPieces referred_;
  std::vector<std::string_view> pieces_;
};

// The renderer of a format. Result records are coloured only when asked
// for always; the other formats never are.
std::unique_ptr<Renderer> make_renderer(const Program& p, FilterFormat format, const std::vector<std::string>& files) {
  switch (format) {
    case FilterFormat::JsonLines:
      return std::make_unique<JsonRenderer>();
    case FilterFormat::Tsv:
      return std::make_unique<TsvRenderer>();
    case FilterFormat::Conllu:
      return std::make_unique<ConlluRenderer>();
    case FilterFormat::Gloss:
      // The glosses fit a terminal they are shown on, else the usual page.
      return std::make_unique<GlossRenderer>(p.output_width > 0 ? static_cast<std::size_t>(p.output_width)
                                                                : DEFAULT_PAGE_WIDTH);
    case FilterFormat::Html:
      return std::make_unique<PageRenderer>(page_title(files));
    case FilterFormat::Apertium:
      return std::make_unique<ApertiumRenderer>();
    case FilterFormat::Cg:
      return std::make_unique<CgRenderer>();
    case FilterFormat::Unknown:
      return std::make_unique<UnknownWordsRenderer>();
    case FilterFormat::ResultRecords:
      break;
  }
  return std::make_unique<RecordRenderer>();
}

bool coloured(FilterFormat format, ColourChoice colour) {
  return format == FilterFormat::ResultRecords && colour == ColourChoice::Always;
}

}  // namespace

const FilterFormatName* find_filter_format(std::string_view name) {
  for (const FilterFormatName& row : FILTER_FORMATS)
    if (row.name == name) return &row;
  return nullptr;
}

int run_filter(Program& p, FilterFormat format, const std::vector<std::string>& files) {
  Console& console = p.console;
  OutputBlocks blocks(console);
  Output output(blocks.text(), p.script, &blocks, coloured(format, p.colour), BLOCK_SIZE, &blocks.referred());
  const std::unique_ptr<Renderer> renderer = make_renderer(p, format, files);
  Analyzer analyzer(p.lexicon, p.walk);
  RenderDriver feed(*renderer, analyzer, p.suggester, output, p.output_cache_bytes);
  feed.set_language(p.lexicon, p.language);
  auto& out = blocks;
  ProgressLine progress(console, p.show_progress, p.terminal_width, p.progress_clock);
  std::uint64_t bytes = 0;
  InputSteps steps;
  steps.report = [&](const std::string& message) {
    out.flush();
    progress.erase();  // a message never follows the line on its row
    console.write_error("dralvex: " + message + "\n");
  };
  steps.flush = [&] { out.flush(); };
  steps.begin = [&](std::string_view name, InputFile& file) {
    progress.add_input(file.known_size());
    feed.begin_input(name);
  };
  steps.block = [&](std::string_view block) {
    bytes += block.size();
    feed.feed(block);
    progress.update(bytes, feed.words());
  };
  steps.end = [&] { feed.end_input(); };
  const int status = read_input_files(p, files, steps);
  feed.end_run();
  const std::string notice = renderer->notice();
  if (!notice.empty()) steps.report(notice);
  out.flush();
  progress.erase();
  return status;
}

}  // namespace dralvex
