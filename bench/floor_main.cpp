// The floor of -a: what no version of it can beat by much. Its table of
// finished output is made beforehand, outside the timing; the timed run
// only loads it, reads the text in blocks of 64 KiB, splits it with the
// filter's own rules, looks each word's finished -a output up and writes
// its output in blocks of 64 KiB. It writes what -a writes, which the bench
// checks before it times anything.
//
//   floor --table LEXICON_FILE TEXT_FILE > TABLE
//     the finished -a output of each distinct word of the text, analysed
//     once: (word length, word, output length, output), lengths as 4 bytes
//   floor TABLE TEXT_FILE
//     the timed run; a word the table does not hold is an error (status 1)
//   floor --distinct TEXT_FILE
//     prints the distinct words of the text, each once, one a line, in the
//     order they first come: a text in which no word repeats.
#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "analysis/analyzer.h"
#include "io/file_system.h"
#include "lexicon/lexicon.h"
#include "lexicon/lexicon_file.h"
#include "render/result_output.h"
#include "text/word_splitter.h"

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

void put_length(Blocks& out, std::size_t length) {
  const auto n = static_cast<std::uint32_t>(length);
  out.add(std::string_view(reinterpret_cast<const char*>(&n), sizeof n));
}

// The table as read: one buffer, and an open hash table of the places of
// its entries, each with its word's hash beside it, so a probe compares
// bytes only for the word it is after.
class Table {
 public:
  bool load(const char* path) {
    const int fd = ::open(path, O_RDONLY);
    if (fd < 0) return false;
    char block[BLOCK_SIZE];
    for (ssize_t n; (n = ::read(fd, block, sizeof block)) > 0;) bytes_.append(block, static_cast<std::size_t>(n));
    ::close(fd);
    std::vector<std::uint32_t> entries;
    for (std::size_t at = 0; at + 8 <= bytes_.size();) {
      entries.push_back(static_cast<std::uint32_t>(at));
      at += 4 + length_at(at);
      at += 4 + length_at(at);
    }
    std::size_t size = 16;
    while (size < 2 * entries.size()) size *= 2;
    slots_.assign(size, 0);
    for (const std::uint32_t at : entries) {
      const std::uint32_t h = hash(word_at(at));
      std::size_t slot = h & (size - 1);
      while (slots_[slot] != 0) slot = (slot + 1) & (size - 1);
      slots_[slot] = std::uint64_t{h} << 32 | (std::uint64_t{at} + 1);
    }
    return true;
  }

  // The finished output of `word`; false when the table lacks it.
  bool find(std::string_view word, std::string_view& output) const {
    const std::uint32_t h = hash(word);
    for (std::size_t slot = h & (slots_.size() - 1);; slot = (slot + 1) & (slots_.size() - 1)) {
      const std::uint64_t entry = slots_[slot];
      if (entry == 0) return false;
      if (static_cast<std::uint32_t>(entry >> 32) != h) continue;
      const std::size_t at = static_cast<std::uint32_t>(entry) - 1;
      if (word_at(at) != word) continue;
      const std::size_t out_at = at + 4 + word.size();
      output = std::string_view(bytes_).substr(out_at + 4, length_at(out_at));
      return true;
    }
  }

 private:
  // FNV-1a: words are a few bytes long.
  static std::uint32_t hash(std::string_view word) {
    std::uint32_t h = 2166136261u;
    for (const char c : word) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    return h;
  }
  std::size_t length_at(std::size_t at) const {
    std::uint32_t n;
    std::memcpy(&n, bytes_.data() + at, sizeof n);
    return n;
  }
  std::string_view word_at(std::size_t at) const { return std::string_view(bytes_).substr(at + 4, length_at(at)); }

  std::string bytes_;
  std::vector<std::uint64_t> slots_;  // the hash, then 1 + the entry's place; 0 where empty
};

}  // namespace

int main(int argc, char** argv) {
  const std::string_view first = argc > 1 ? argv[1] : "";
  const bool make_table = first == "--table";
  if (argc != (make_table ? 4 : 3)) {
    std::fprintf(stderr,
                 "usage: floor --table LEXICON_FILE TEXT_FILE\n       floor TABLE TEXT_FILE\n"
                 "       floor --distinct TEXT_FILE\n");
    return 2;
  }
  const char* text_path = argv[argc - 1];
  const int text = ::open(text_path, O_RDONLY);
  if (text < 0) {
    std::perror(text_path);
    return 1;
  }
  Blocks out;
  bool complete = true;
  if (first == "--distinct") {
    std::unordered_set<std::string> seen;
    split_file(text, [&](std::string_view word) {
      if (seen.emplace(word).second) {
        out.add(word);
        out.add("\n");
      }
    });
  } else if (make_table) {
    dralvex::PosixFileSystem fs;
    dralvex::Lexicon lexicon;
    dralvex::LexiconFile(argv[2], argv[2]).load(lexicon, fs);
    dralvex::Analyzer analyzer(lexicon);
    Records records;
    std::unordered_set<std::string> seen;
    split_file(text, [&](std::string_view word) {
      if (!seen.emplace(word).second) return;
      records.out.clear();
      analyzer.analyze(word, records);
      put_length(out, word.size());
      out.add(word);
      put_length(out, records.out.size());
      out.add(records.out);
    });
  } else {
    Table table;
    if (!table.load(argv[1])) {
      std::perror(argv[1]);
      return 1;
    }
    std::size_t words = 0;
    std::string_view output;
    split_file(text, [&](std::string_view word) {
      ++words;
      if (!table.find(word, output)) complete = false;
      out.add(output);
    });
    if (words != 0) out.add("\n");
  }
  out.flush();
  ::close(text);
  if (!complete) std::fprintf(stderr, "floor: the table lacks words of %s\n", text_path);
  return out.ok() && complete ? 0 : 1;
}
