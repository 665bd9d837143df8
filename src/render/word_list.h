// The reading page's word list: each distinct word of its texts (as read)
// once, in the order it first came, with how often it came and the cells
// the page made of its best reading. Its memory is bounded: once the words
// kept take `capacity` bytes, words not listed yet are left out (and the
// list says so), while those listed go on being counted.
#ifndef DRALVEX_RENDER_WORD_LIST_H_
#define DRALVEX_RENDER_WORD_LIST_H_

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "io/page_block.h"
#include "io/word_hash.h"
#include "render/output.h"

namespace dralvex {

inline constexpr std::size_t WORD_LIST_BYTES = 4 << 20;

class WordList {
 public:
  explicit WordList(std::size_t capacity = WORD_LIST_BYTES) : capacity_(capacity) {}

  // What the words kept may take, in bytes.
  std::size_t capacity() const { return capacity_; }

  // A word is given with its hash, word_hash(latin) (io/word_hash.h),
  // which a caller that meets the word often can keep.
  // Whether `latin` is listed already or has no room: its cells are not needed.
  bool needs_cells(std::string_view latin, std::uint32_t hash) const;
  // An occurrence of `latin`; `cells` (the row's cells but the count) make
  // its row when it is new (none: it is not listed). Returns the word's
  // place in the list + 1, for count_again(), or 0 where it is not listed.
  // Inline, as it runs for every word of a page's text.
  std::uint32_t count(std::string_view latin, std::uint32_t hash, std::string_view cells) {
    if (const Listed* const found = find(latin, hash)) {
      const std::size_t place = static_cast<std::size_t>(found - words_.data());
      ++counts_[place];
      return static_cast<std::uint32_t>(place + 1);
    }
    return add(latin, hash, cells);
  }
  // One more occurrence of the word count() returned `listed` for.
  void count_again(std::uint32_t listed) { ++counts_[listed - 1]; }

  // Appends the list's section to `out`: a table whose rows carry their
  // place in the text's order, the alphabet's and their count, for the
  // page's script to sort by. Nothing when no word came. Each row ends as a
  // word does, so the section goes out in blocks and never needs the
  // room of all its rows at once.
  void append_section(Output& out) const;

 private:
  // Texts kept where they stay, in blocks of whole pages taken as they
  // fill (io/page_block.h), so their pages come present a block at a time
  // and no text has the overhead of a string of its own.
  class TextArena {
   public:
    const char* keep(std::string_view text);

   private:
    static constexpr std::size_t BLOCK_BYTES = std::size_t{256} << 10;
    std::vector<PageBlock> blocks_;
    std::size_t used_ = 0;  // of the last block
  };

  // A listed word: its text in words_text_, its cells in cells_text_.
  struct Listed {
    const char* latin_at;
    const char* cells_at;
    std::uint32_t latin_size, cells_size;
  };
  static std::string_view latin(const Listed& word) { return {word.latin_at, word.latin_size}; }
  static std::string_view cells(const Listed& word) { return {word.cells_at, word.cells_size}; }

  std::size_t capacity_;
  std::size_t bytes_ = 0;
  bool full_ = false;
  // The entry of `latin`, or none if it is not listed.
  const Listed* find(std::string_view latin, std::uint32_t hash) const {
    if (slots_.empty()) return nullptr;
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = hash & mask; slots_[i] != 0; i = (i + 1) & mask) {
      const std::uint64_t slot = slots_[i];
      if (static_cast<std::uint32_t>(slot >> 32) != hash) continue;
      const Listed& listed = words_[static_cast<std::uint32_t>(slot) - 1];
      if (listed.latin_size == latin.size() && same_word_bytes(listed.latin_at, latin.data(), latin.size()))
        return &listed;
    }
    return nullptr;
  }
  Listed* find(std::string_view latin, std::uint32_t hash) {
    return const_cast<Listed*>(static_cast<const WordList&>(*this).find(latin, hash));
  }
  void index(std::size_t word, std::uint32_t hash);
  // A word not listed yet, with its cells; as count().
  std::uint32_t add(std::string_view latin, std::uint32_t hash, std::string_view cells);

  std::vector<Listed> words_;  // in the order they came
  std::vector<std::uint64_t> counts_;  // of each, apart, as they change at every occurrence
  // The texts of all, the words in one arena and their cells in another:
  // the words a lookup compares lie close together, apart from the cells,
  // which only the section reads.
  TextArena words_text_;
  TextArena cells_text_;
  std::size_t latin_bytes_ = 0;  // of all the words listed
  // An open hash table of words_: a word's hash in the high half and 1 +
  // its place in the low half, 0 for an empty slot; at most half full.
  std::vector<std::uint64_t> slots_;
};

}  // namespace dralvex

#endif  // DRALVEX_RENDER_WORD_LIST_H_
