// The floor of -a: what no version of it can beat by much. It reads the
// text in blocks of 64 KiB, splits it with the filter's own rules, looks
// each word up in a hash table of its finished -a output (a word is
// analysed once, when first seen, and the table is never emptied) and
// writes its output in blocks of 64 KiB. It writes what -a writes, which
// the bench checks.
//
//   floor LEXICON_FILE TEXT_FILE
//   floor --distinct TEXT_FILE
//     prints the distinct words of the text, each once, one a line, in the
//     order they first come: a text in which no word repeats.
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "analysis/analyzer.h"
#include "render/result_output.h"
#include "text/word_splitter.h"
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

// Output gathered and written in blocks.
class Blocks {
 public:
  Blocks() { text_.reserve(2 * BLOCK_SIZE); }
  void add(std::string_view bytes) {
    text_ += bytes;
    if (text_.size() >= BLOCK_SIZE) flush();
  }
  void flush() {
    ok_ = ok_ && write_all(text_);
    text_.clear();
  }
  bool ok() const { return ok_; }

 private:
  std::string text_;
  bool ok_ = true;
};

// Calls on_word(word) for each word of the file.
template <typename OnWord>
void split_file(int fd, OnWord on_word) {
  dralvex::WordSplitter splitter(dralvex::WordSplitter::Source::File);
  std::string block(BLOCK_SIZE, '\0');
  for (ssize_t n; (n = ::read(fd, block.data(), block.size())) > 0;)
    splitter.feed(std::string_view(block.data(), static_cast<std::size_t>(n)), on_word);
  splitter.finish(on_word);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: floor LEXICON_FILE TEXT_FILE\n       floor --distinct TEXT_FILE\n");
    return 2;
  }
  const bool distinct = std::string_view(argv[1]) == "--distinct";
  const int text = ::open(argv[2], O_RDONLY);
  if (text < 0) {
    std::perror(argv[2]);
    return 1;
  }
  Blocks out;
  if (distinct) {
    std::unordered_set<std::string> seen;
    split_file(text, [&](std::string_view word) {
      if (seen.emplace(word).second) {
        out.add(word);
        out.add("\n");
      }
    });
  } else {
    dralvex::PosixFileSystem fs;
    dralvex::Lexicon lexicon;
    dralvex::LexiconFile(argv[1], argv[1]).load(lexicon, fs);
    dralvex::Analyzer analyzer(lexicon);
    Records records;
    std::unordered_map<std::string, std::string> finished;
    std::string key;
    std::size_t words = 0;
    split_file(text, [&](std::string_view word) {
      ++words;
      key.assign(word);
      auto found = finished.find(key);
      if (found == finished.end()) {
        records.out.clear();
        analyzer.analyze(word, records);
        found = finished.emplace(key, records.out).first;
      }
      out.add(found->second);
    });
    if (words != 0) out.add("\n");
  }
  out.flush();
  ::close(text);
  return out.ok() ? 0 : 1;
}
