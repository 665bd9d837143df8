// The floor of -a: what no version of it can beat by much. It reads the
// text in blocks of 64 KiB, splits it with the filter's own rules, looks
// each word up in a hash table of its finished -a output (a word is
// analysed once, when first seen, and the table is never emptied) and
// writes its output in blocks of 64 KiB. It writes what -a writes, which
// the bench checks.
//
//   floor LEXICON_FILE TEXT_FILE
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <iostream>
#include <string>
#include <string_view>
#include <unordered_map>

#include "analysis/word_analyzer.h"
#include "console/result_output.h"
#include "console/word_splitter.h"
#include "io/file_system.h"
#include "lexicon/lexicon.h"
#include "lexicon/lexicon_file.h"

namespace {

constexpr std::size_t BLOCK_SIZE = 65536;

bool write_all(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(STDOUT_FILENO, bytes.data(), bytes.size());
    if (n <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// The -a records of each reading, appended to `out`.
class Records : public dralvex::ReadingSink {
 public:
  void take(const dralvex::Reading& reading) override { dralvex::append_record(reading, out); }
  std::string out;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: floor LEXICON_FILE TEXT_FILE\n");
    return 2;
  }
  dralvex::PosixFileSystem fs;
  dralvex::Lexicon lexicon;
  dralvex::LexiconFile(argv[1], argv[1]).load(lexicon, fs);
  const int text = ::open(argv[2], O_RDONLY);
  if (text < 0) {
    std::perror(argv[2]);
    return 1;
  }

  dralvex::AnalysisWorkspace ws;
  Records records;
  dralvex::Analysis analysis{lexicon, ws, records, dralvex::LexiconWalk::Indexed};
  std::unordered_map<std::string, std::string> finished;
  std::string out;
  out.reserve(2 * BLOCK_SIZE);
  bool ok = true;
  std::size_t words = 0;
  auto on_word = [&] {
    ++words;
    auto found = finished.find(ws.current_word);
    if (found == finished.end()) {
      records.out.clear();
      dralvex::analyze_word(analysis);
      found = finished.emplace(ws.current_word, records.out).first;
    }
    out += found->second;
    if (out.size() >= BLOCK_SIZE) {
      ok = ok && write_all(out);
      out.clear();
    }
  };
  dralvex::WordSplitter splitter(ws.current_word, dralvex::WordSplitter::Source::File);
  std::string block(BLOCK_SIZE, '\0');
  for (ssize_t n; (n = ::read(text, block.data(), block.size())) > 0;)
    splitter.feed(std::string_view(block.data(), static_cast<std::size_t>(n)), on_word);
  splitter.finish(on_word);
  if (words != 0) out += '\n';
  ok = ok && write_all(out);
  ::close(text);
  return ok ? 0 : 1;
}
