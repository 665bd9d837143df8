/*
 * Shows a file page by page, waiting for the user between pages of 24 chunks. ChunkReader reads
 * large blocks and hands out short pieces, so long lines also count towards the page.
 */
#include "console/text_viewer.h"

#include <string>

#include "console/program.h"
#include "console/prompts.h"
#include "io/text.h"

namespace dralvex {

namespace {

constexpr std::size_t CHUNK_BYTES = 79;
constexpr int CHUNKS_PER_PAGE = 24;

// Cuts a file into chunks: each ends after a line feed or after 79 bytes.
class ChunkReader {
 public:
  explicit ChunkReader(InputFile& file) : file_(file), block_(65536, '\0') {}

  bool next(std::string& chunk) {
    chunk.clear();
    // The line feed counts towards the 79 bytes: a line of 79 characters gives one full chunk and
    // then a chunk holding only its line feed.
    while (chunk.size() < CHUNK_BYTES) {
      if (at_ == size_) {
        size_ = file_.read(block_.data(), block_.size());
        at_ = 0;
        if (size_ == 0) break;
      }
      const char c = block_[at_++];
      chunk += c;
      if (c == '\n') break;
    }
    return !chunk.empty();
  }

 private:
  InputFile& file_;
  std::string block_;
  std::size_t at_ = 0;
  std::size_t size_ = 0;
};

}  // namespace

void view_text_file(Program& p) {
  Console& console = p.console;
  std::string name;
  auto file = ask_for_file(console, p.fs, "\n File to view (or <Enter> to return): ", name);
  if (!file) return;
  ChunkReader reader(*file);
  std::string chunk;
  int page_count = 0;
  while (reader.next(chunk)) {
    // The pause comes before the 25th chunk, not after the 24th, so a file of exactly 24 chunks
    // gets only the closing prompt.
    if (page_count > CHUNKS_PER_PAGE - 1) {
      page_count = 0;
      press_any_key(console);
    }
    console.write(up_to_nul(chunk));
    ++page_count;
  }
  if (file->error() != 0) console.write("\n Cannot read " + name + ": " + error_text(file->error()));
  file.reset();
  press_any_key(console);
}

}  // namespace dralvex
