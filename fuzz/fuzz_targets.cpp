#include "fuzz/fuzz_targets.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/reading_sink.h"
#include "console/program.h"
#include "console/translation.h"
#include "io/memory_file_system.h"
#include "io/text.h"
#include "lexicon/lexicon_file.h"

namespace dralvex::fuzz {

namespace {

[[noreturn]] void fault(const char* what) {
  std::fprintf(stderr, "fuzz target fault: %s\n", what);
  std::abort();
}

// The readings of `text`, split as one translated line.
std::vector<ReadingCopy> readings_with(LexiconWalk walk, const Lexicon& lexicon, std::string_view text) {
  AnalysisWorkspace ws;
  CollectingSink collected;
  Analysis analysis{lexicon, ws, collected, walk};
  split_line(analysis, text);
  return collected.readings;
}

// The forms of a reading spell its word, and each stem is the entry it names.
bool pieces_fit(const ReadingCopy& reading, const Lexicon& lexicon) {
  std::string spelled;
  for (const MorphemeCopy& m : reading.morphemes) {
    spelled += m.form;
    if (m.role == MorphemeRole::Stem && (m.entry < 0 || m.entry >= lexicon.size() || lexicon[m.entry].word != m.form))
      return false;
  }
  return reading.kind == NotFound ? reading.morphemes.empty() : spelled == reading.word;
}

bool same_entries(const Lexicon& a, const Lexicon& b) {
  if (a.size() != b.size()) return false;
  for (int i = 0; i < a.size(); ++i)
    if (a[i].word != b[i].word || a[i].gloss != b[i].gloss || a[i].category != b[i].category) return false;
  return true;
}

// Keeps every file the session names inside the current folder.
class ConfinedFileSystem : public FileSystem {
 public:
  OpenResult<InputFile> open_for_reading(const std::string& path) override {
    return files_.open_for_reading(confine(path));
  }
  OpenResult<AppendFile> open_for_appending(const std::string& path) override {
    return files_.open_for_appending(confine(path));
  }
  FileStatus replace_atomically(const std::string& path, std::string_view bytes) override {
    return files_.replace_atomically(confine(path), bytes);
  }
  FileStatus remove_file(const std::string& path) override { return files_.remove_file(confine(path)); }
  bool same_file(const std::string& a, const std::string& b) override {
    return files_.same_file(confine(a), confine(b));
  }

 private:
  // "./name" is the current folder's name; any other slash becomes "_".
  static std::string confine(std::string path) {
    if (path.rfind("./", 0) == 0) path.erase(0, 2);
    for (char& c : path)
      if (c == '/') c = '_';
    return "./" + path;
  }

  PosixFileSystem files_;
};

}  // namespace

void analyze_text(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return;
  const std::size_t declared = data[0] | (std::size_t{data[1]} << 8);
  const std::string_view rest(reinterpret_cast<const char*>(data) + 2, size - 2);
  MemoryFileSystem fs;
  fs.files["./zev.lex"] = std::string(rest.substr(0, declared));
  Lexicon lexicon;
  load_lexicon(lexicon, fs, "zev.lex");
  const std::string_view text = up_to_nul(rest.substr(std::min(declared, rest.size())));
  const std::vector<ReadingCopy> readings = readings_with(LexiconWalk::Indexed, lexicon, text);
  if (readings != readings_with(LexiconWalk::Plain, lexicon, text))
    fault("the indexed and the plain walk found different readings");
  for (const ReadingCopy& reading : readings)
    if (!pieces_fit(reading, lexicon)) fault("the morphemes of a reading do not make up its word");
}

void lexicon_round_trip(const std::uint8_t* data, std::size_t size) {
  MemoryFileSystem fs;
  fs.files["./zev.lex"] = std::string(reinterpret_cast<const char*>(data), size);
  Lexicon first;
  load_lexicon(first, fs, "zev.lex");
  if (!save_lexicon(first, fs, "zev.lex")) fault("saving to memory failed");
  const std::string saved = fs.files["./zev.lex"];
  Lexicon second;
  if (!load_lexicon(second, fs, "zev.lex")) fault("a saved lexicon did not fit when loaded again");
  if (!same_entries(first, second)) fault("a saved lexicon loaded back to other entries");
  save_lexicon(second, fs, "zev.lex");
  if (fs.files["./zev.lex"] != saved) fault("saving twice wrote other bytes");
}

void menu_session(const std::uint8_t* data, std::size_t size) {
  // A fresh folder for each session, so no file of one reaches the next.
  const std::filesystem::path previous = std::filesystem::current_path();
  std::string folder = (std::filesystem::temp_directory_path() / "dralvex-fuzz-XXXXXX").string();
  if (mkdtemp(folder.data()) == nullptr) fault("no temporary folder");
  std::filesystem::current_path(folder);
  {
    ConfinedFileSystem fs;
    const std::string keyboard(reinterpret_cast<const char*>(data), size);
    std::istringstream in(keyboard);
    std::ostringstream out;
    const auto standard_input = memory_input(keyboard);
    Program program(in, out, out, *standard_input, fs);
    if (run_program(program, {}) != 0) fault("the session ended with a status other than 0");
  }
  std::filesystem::current_path(previous);
  std::filesystem::remove_all(folder);
}

}  // namespace dralvex::fuzz
