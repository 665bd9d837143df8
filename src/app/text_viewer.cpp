#include "app/text_viewer.h"

#include <string>

#include "app/program.h"
#include "app/prompts.h"
#include "io/text.h"
#include "terminal/screen_text.h"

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

// The rows a screen of the file takes at a terminal: all but the pause's
// own, read anew at each pause so that a resized window is filled.
int file_rows(Console& console) {
  const int rows = console.screen_rows();
  return rows > 1 ? rows - 1 : CHUNKS_PER_PAGE;
}

// The columns of the terminal; 80 when it does not say.
constexpr int USUAL_COLUMNS = 80;
int screen_columns(Console& console) {
  const int columns = console.screen_columns();
  return columns > 0 ? columns : USUAL_COLUMNS;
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

// Away from a terminal: 24 chunks between pauses.
void show_in_chunks(Console& console, InputFile& file) {
  ChunkReader reader(file);
  std::string chunk;
  int page_count = 0;
  while (reader.next(chunk)) {
    if (page_count > CHUNKS_PER_PAGE - 1) {
      page_count = 0;
      press_any_key(console);
    }
    console.write(up_to_nul(chunk));
    ++page_count;
  }
}

// At a terminal: the chunks a screen at a time, each screen as many rows as
// the window has at its start, counted as the terminal shows them (a line
// wider than the window takes the rows it wraps to). A pause comes only
// when more follows. False when a key at a pause ended the file.
bool show_in_screens(Console& console, InputFile& file) {
  ChunkReader reader(file);
  std::string chunk;
  std::string text;  // what is still to be shown: a chunk, after the start of a character the last one ended inside
  int rows = file_rows(console);
  ScreenCursor cursor(screen_columns(console));
  // Shows `text` up to a character the last chunk ended inside (all of it
  // when `final`), pausing where the screen fills.
  auto show = [&](bool final) {
    std::string_view rest = text;
    for (;;) {
      const ScreenCursor::Fit fit = cursor.fit(rest, rows, final);
      console.write(rest.substr(0, fit.bytes));
      rest.remove_prefix(fit.bytes);
      if (!fit.full) break;
      if (!next_screen(console, cursor.at_line_start())) return false;
      rows = file_rows(console);
      cursor = ScreenCursor(screen_columns(console));
    }
    text.erase(0, text.size() - rest.size());
    return true;
  };
  while (reader.next(chunk)) {
    text += up_to_nul(chunk);
    if (!show(false)) return false;
  }
  return show(true);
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
    if (!console.at_terminal()) {
      show_in_chunks(console, *file);
    } else if (!show_in_screens(console, *file)) {
      return;
    }
    error = file->error();
  }
  if (error != 0) tell_cannot_read(console, name, error);
  file.reset();
  press_any_key(console);
}

}  // namespace dralvex
