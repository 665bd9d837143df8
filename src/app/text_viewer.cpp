#include "app/text_viewer.h"

#include <string>

#include "app/program.h"
#include "app/prompts.h"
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

// The keys that end the file at a pause: q (or Q) and Esc.
constexpr int QUIT_KEYS[] = {'q', 'Q', KEY_ESCAPE};

// A screenful at a terminal: all its rows but the pause's own, read anew
// at each pause so that a resized window is filled. Each chunk takes a row
// of a terminal 80 or more columns wide.
int chunks_per_screen(Console& console) {
  const int rows = console.screen_rows();
  return rows > 1 ? rows - 1 : CHUNKS_PER_PAGE;
}

// The pause between screens at a terminal, on the screen's last row and
// erased after its key. False for a key that ends the file (and at the end
// of input).
bool next_screen(Console& console, bool at_line_start) {
  console.write(at_line_start ? " Press any key to continue..." : "\n Press any key to continue...");
  const int key = console.read_key();
  console.write_control("\r\x1b[K");
  for (const int quit : QUIT_KEYS)
    if (key == quit) return false;
  return key != -1;
}

}  // namespace

void view_text_file(Program& p) {
  Console& console = p.console;
  std::string name;
  auto file = ask_for_file(console, p.fs, "\n File to view (or <Enter> to return): ", name);
  if (!file) return;
  // Shown on standard output, that file would grow as fast as it is read.
  int error = INPUT_IS_OUTPUT;
  if (!file->is_standard_output()) {
    ChunkReader reader(*file);
    std::string chunk;
    const bool at_terminal = console.at_terminal();
    int page_size = at_terminal ? chunks_per_screen(console) : CHUNKS_PER_PAGE;
    int page_count = 0;
    bool at_line_start = true;
    while (reader.next(chunk)) {
      if (page_count > page_size - 1) {
        page_count = 0;
        if (!at_terminal) {
          press_any_key(console);
        } else if (next_screen(console, at_line_start)) {
          page_size = chunks_per_screen(console);
        } else {
          return;
        }
      }
      console.write(up_to_nul(chunk));
      at_line_start = chunk.back() == '\n';
      ++page_count;
    }
    error = file->error();
  }
  if (error != 0) tell_cannot_read(console, name, error);
  file.reset();
  press_any_key(console);
}

}  // namespace dralvex
