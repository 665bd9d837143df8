// A bounded cache of finished output: for each word, the bytes a writer
// made of it, so a word that comes again is written without analysing it.
//
// Valid only where a word's bytes depend on nothing but the word, in one
// run: the lexicon, the walk and the format stay the same while a cache
// lives, so one cache serves one writer (one format) for one run of a mode.
// That holds for the result records of -a and of menu choice 2 (the console
// text and the log record of each reading), and for the JSON Lines of -j:
// none of them shows the word's place in the text, a count, or anything of
// the words around it; the progress line and the messages about files and
// writes go elsewhere, and the splitter hands the word on already cut and
// cleaned, so the word as handed on is the whole key. A format whose bytes
// depend on more than that must not use it.
//
// Storage is an arena of chunks, taken only as entries arrive, and an open
// hash table that starts small and doubles; neither grows past what the
// capacity allows. When full, everything is dropped and filling starts
// again: the words a text repeats most come back at once, and memory stays
// flat. A miss costs one probe; storing it, one copy of its bytes.
#ifndef DRALVEX_CONSOLE_OUTPUT_CACHE_H_
#define DRALVEX_CONSOLE_OUTPUT_CACHE_H_

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace dralvex {

class OutputCache {
 public:
  // About 4 MiB of entries and 1 MiB of table at most.
  static constexpr std::size_t DEFAULT_CAPACITY = std::size_t{4} << 20;

  // `capacity` bytes of entries (each its word, its bytes and 12 bytes
  // more); 0 keeps nothing, so every find() misses.
  explicit OutputCache(std::size_t capacity = DEFAULT_CAPACITY);
  OutputCache(const OutputCache&) = delete;
  OutputCache& operator=(const OutputCache&) = delete;

  // A word's bytes in two parts, for a writer that makes two texts of each
  // word (menu choice 2: the console's and the log's); one part for the
  // others. Views into the cache, valid until the next store().
  struct Found {
    bool found = false;
    std::string_view first;
    std::string_view second;
    std::uint32_t hash = 0;  // of the word, so that store() need not hash it again
    explicit operator bool() const { return found; }
  };
  Found find(std::string_view word) const;

  // Keeps the bytes of `word`, whose find() has just missed with `missed`.
  // An entry larger than a chunk of the arena is not kept.
  void store(const Found& missed, std::string_view word, std::string_view first, std::string_view second = {});

 private:
  const char* entry_at(std::uint32_t ref) const;
  void grow_table();
  void clear();

  std::size_t chunk_size_;
  std::size_t max_chunks_;
  std::vector<std::unique_ptr<char[]>> chunks_;
  std::size_t chunk_ = 0;  // the chunk being filled
  std::size_t used_ = 0;   // bytes of it taken
  // A slot holds the hash in its high half and 1 + the entry's place in
  // the arena in its low half; 0 is empty. Linear probing from the hash.
  std::vector<std::uint64_t> slots_;
  std::size_t max_slots_;
  std::size_t entries_ = 0;
};

}  // namespace dralvex

#endif  // DRALVEX_CONSOLE_OUTPUT_CACHE_H_
