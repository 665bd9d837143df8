// A bounded cache of finished output: for each word, the bytes a writer
// made of it, so a word that comes again is written without analysing it.
//
// Valid only where a word's bytes depend on nothing but the word, in one
// run: the lexicon, the walk and the format stay the same while a cache
// lives, so one cache serves one writer (one format) for one run of a mode.
// That holds for the result records of -a and of menu choice 2 (the console
// text and the log record of each reading), for the JSON Lines of -j and for
// the lines of -f tsv (a word's readings ranked among themselves only):
// none of them shows the word's place in the text, a count, or anything of
// the words around it; the progress line and the messages about files and
// writes go elsewhere (-a's last line feed is written once, after all
// words); the splitter hands the word on already cleaned (a byte-order mark
// at the start of an input skipped, a long word cut to its first bytes), so
// the word as handed on is the whole key. A format whose bytes depend on
// more than that keeps only the part that does not: CoNLL-U numbers
// sentences and tokens, so it keeps a token's columns from FORM on. Only
// bytes gathered as text can be kept: coloured output, whose colour
// sequences go to the console another way, is not.
//
// Every word stored is marked as seen (a bit in a small table). While hits
// are rare (under one lookup in eight over the last HIT_WINDOW), a word is
// kept only from the second time it is stored on, so a text whose words do
// not repeat pays no copy for them; otherwise a word is kept at once, as
// real text repeats itself. Storage is an arena of chunks, taken only as
// entries arrive, and an open hash table that starts small and doubles;
// neither grows past what the capacity allows. When full, the chunks are
// reused in turn, oldest first, by second chance (CLOCK): an entry found
// since its chunk was last reused stays, moved to the chunk's ends, and
// loses its mark; the others are dropped. So the words a text repeats
// stay, a cache is never emptied all at once, and memory stays flat. A miss
// costs a hash and a probe or two.
//
// What a hit reads lies close together: each chunk holds the entries'
// heads (the sizes, the word's hash, the note its writer keeps, the word,
// its tag, and bytes shorter than BYTES_APART) from its start, the longer
// bytes from its end, where a writer that refers to them and does not read
// them (Output::text_in_place) leaves them untouched. So the heads of a
// vocabulary share few cache lines, however long its words' output is.
#ifndef DRALVEX_RENDER_OUTPUT_CACHE_H_
#define DRALVEX_RENDER_OUTPUT_CACHE_H_

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

#include "io/page_block.h"
#include "io/word_hash.h"
#include "render/word_note.h"

namespace dralvex {

// How the cache lays out its entries, for the lookups inlined below.
namespace cache_entry {

// A place in the arena is its chunk's number, then 18 bits of offset.
inline constexpr unsigned CHUNK_BITS = 18;
inline constexpr std::size_t CHUNK_SIZE = std::size_t{1} << CHUNK_BITS;
// A head: six fields of 4 bytes (the word's size in the low half of the
// first, the tag's in the 14 bits above, then APART_MARK where the bytes
// lie apart and FOUND_MARK on top; the sizes of the first and the second
// part; the word's hash; the note; where in its chunk the bytes begin),
// then the word, the tag and, for short bytes, those.
inline constexpr std::size_t HEADER_SIZE = 24;
inline constexpr std::uint32_t FOUND_MARK = std::uint32_t{1} << 31;
inline constexpr std::uint32_t APART_MARK = std::uint32_t{1} << 30;
inline constexpr std::size_t MAX_WORD = 0xffff;
inline constexpr std::size_t MAX_TAG = 0x3fff;
enum Field : std::size_t { SIZES, FIRST, SECOND, HASH, NOTE, BYTES_AT };

inline std::uint32_t field_at(const char* entry, std::size_t field) {
  std::uint32_t value;
  std::memcpy(&value, entry + field * sizeof value, sizeof value);
  return value;
}

inline void set_field(char* entry, std::size_t field, std::uint32_t value) {
  std::memcpy(entry + field * sizeof value, &value, sizeof value);
}

inline std::size_t word_size(std::uint32_t sizes) { return sizes & MAX_WORD; }
inline std::size_t tag_size(std::uint32_t sizes) { return (sizes >> 16) & MAX_TAG; }
inline bool lies_apart(std::uint32_t sizes) { return (sizes & APART_MARK) != 0; }

}  // namespace cache_entry

class OutputCache {
 public:
  // 28 MiB of entries and 4 MiB of table at most, 32 MiB in all, taken as
  // entries arrive: the vocabulary of a long text, in every format.
  static constexpr std::size_t DEFAULT_CAPACITY = std::size_t{28} << 20;

  // `capacity` bytes of entries (each its word, its bytes and ENTRY_HEADER
  // bytes more); 0 keeps nothing, so every find() misses.
  explicit OutputCache(std::size_t capacity = DEFAULT_CAPACITY);
  OutputCache(const OutputCache&) = delete;
  OutputCache& operator=(const OutputCache&) = delete;

  // A word's bytes in two parts, for a writer that makes two texts of each
  // word (menu choice 2: the console's and the log's); one part for the
  // others. Views into the cache, valid until the next store() (through it
  // too, where store_keeps_entries()).
  struct Found {
    bool found = false;
    std::string_view first;
    std::string_view second;
    // A few bytes about the word stored with it, read with the word.
    std::string_view tag;
    // What its writer keeps with the entry, valid as the views are.
    WordNote note;
    std::uint32_t hash = 0;  // of the word, so that store() need not hash it again
    explicit operator bool() const { return found; }
  };
  // Bytes this long lie apart from the heads.
  static constexpr std::size_t BYTES_APART = 128;
  // Inline, as is the first step of store(): they run for every word.
  Found find(std::string_view word) {
    ++lookups_;
    Found found;
    found.hash = hash(word);
    if (slots_.empty()) return found;
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = found.hash & mask;; i = (i + 1) & mask) {
      const std::uint64_t slot = slots_[i];
      if (slot == 0) return found;
      if (static_cast<std::uint32_t>(slot >> 32) == found.hash && holds(slot, word, found)) {
        // Its second chance: kept when its chunk is next reused.
        ++hits_;
        return found;
      }
    }
  }

  // Whether the next store() leaves every entry where it is (it only adds,
  // as while the cache grows), so that views found stay valid through it.
  bool store_keeps_entries() const { return growing_; }

  // The bytes its arena has taken for entries: at most the capacity.
  std::size_t arena_bytes() const { return chunks_.size() * chunk_size_; }

  // Keeps the bytes of `word`, whose find() has just missed with `missed`
  // (while hits are rare, only if the word was stored before; see above),
  // with its `tag` (at most MAX_TAG bytes); returns the entry's note, or
  // none where it was not kept. An entry larger than a chunk of the arena
  // is not kept.
  WordNote store(const Found& missed, std::string_view word, std::string_view first,
                       std::string_view second = {}, std::string_view tag = {}) {
    if (seen_.empty()) return {};
    if (lookups_ >= HIT_WINDOW) {
      hits_rare_ = 8 * hits_ < lookups_;
      lookups_ = hits_ = 0;
    }
    if (seen_before(missed.hash) || !hits_rare_) return keep(missed.hash, word, first, second, tag);
    return {};
  }

  // The number of lookups over which hits are counted.
  static constexpr std::uint32_t HIT_WINDOW = 4096;
  // What an entry takes besides its word, its tag and its bytes.
  static constexpr std::size_t ENTRY_HEADER = cache_entry::HEADER_SIZE;
  static constexpr std::size_t MAX_TAG = cache_entry::MAX_TAG;

 private:
  static std::uint32_t hash(std::string_view word) { return word_hash(word); }

  // The marks: whether a word of this hash was stored before; marks it.
  bool seen_before(std::uint32_t hash) {
    const std::uint32_t bit = hash >> (32 - SEEN_BITS_LOG);
    std::uint64_t& marks = seen_[bit >> 6];
    const std::uint64_t mark = std::uint64_t{1} << (bit & 63);
    if ((marks & mark) != 0) return true;
    marks |= mark;
    if (++seen_count_ > SEEN_LIMIT) forget_seen();
    return false;
  }
  // 128 KiB of marks, started again once a sixteenth of them are set: a
  // word not seen before is taken for one seen in at most one case in
  // sixteen, and a word that comes back within about 65,000 others is kept.
  static constexpr unsigned SEEN_BITS_LOG = 20;
  static constexpr std::size_t SEEN_BITS = std::size_t{1} << SEEN_BITS_LOG;
  static constexpr std::size_t SEEN_LIMIT = SEEN_BITS / 16;

  // Whether the entry of `slot` is that of `word`; if so, fills `found`
  // and marks the entry as found.
  bool holds(std::uint64_t slot, std::string_view word, Found& found) {
    using namespace cache_entry;
    const std::uint32_t ref = static_cast<std::uint32_t>(slot) - 1;
    char* chunk = chunk_of(ref);
    char* entry = chunk + offset_of(ref);
    const std::uint32_t sizes = field_at(entry, SIZES);
    const std::size_t size = cache_entry::word_size(sizes);
    const char* bytes = entry + HEADER_SIZE;
    if (size != word.size() || !same_word_bytes(bytes, word.data(), size)) return false;
    if (!(sizes & FOUND_MARK)) set_field(entry, SIZES, sizes | FOUND_MARK);
    found.found = true;
    fill(chunk, entry, sizes, found);
    return true;
  }
  // The views of the entry at `entry` in `chunk`, whose first field is `sizes`.
  static void fill(char* chunk, char* entry, std::uint32_t sizes, Found& found) {
    using namespace cache_entry;
    found.tag = {entry + HEADER_SIZE + cache_entry::word_size(sizes), tag_size(sizes)};
    const char* first = chunk + field_at(entry, BYTES_AT);
    const std::uint32_t first_size = field_at(entry, FIRST);
    found.first = {first, first_size};
    found.second = {first + first_size, field_at(entry, SECOND)};
    found.note = WordNote(entry + NOTE * sizeof(std::uint32_t));
  }
  // Keeps an entry; its note, or none.
  WordNote keep(std::uint32_t hash, std::string_view word, std::string_view first, std::string_view second,
                      std::string_view tag);
  void forget_seen();
  char* chunk_of(std::uint32_t ref) const { return chunks_[ref >> cache_entry::CHUNK_BITS].get(); }
  static std::size_t offset_of(std::uint32_t ref) { return ref & (cache_entry::CHUNK_SIZE - 1); }
  void grow_table();
  // Moves the filling on to the next chunk in turn (a new one while there
  // may be more), dropping the entries there that were not found since it
  // was last filled and moving the others to its start.
  void reuse_next_chunk();
  // The slot that refers to the entry at `ref`, whose hash is `hash`.
  std::size_t slot_of(std::uint32_t hash, std::uint32_t ref) const;
  void erase_slot(std::size_t i);

  std::size_t chunk_size_;
  std::size_t max_chunks_;
  std::vector<PageBlock> chunks_;
  // The bytes each chunk's heads take from its start, and its bytes apart
  // from its end.
  std::vector<std::size_t> heads_used_;
  std::vector<std::size_t> apart_used_;
  std::size_t chunk_ = 0;  // the chunk being filled
  // A slot holds the hash in its high half and 1 + the entry's place in
  // the arena in its low half; 0 is empty. Linear probing from the hash.
  std::vector<std::uint64_t> slots_;
  std::size_t max_slots_;
  std::size_t entries_ = 0;
  std::vector<std::uint64_t> seen_;  // a mark for each value of the hash's top bits
  std::size_t seen_count_ = 0;
  std::uint32_t lookups_ = 0;  // in the current window
  std::uint32_t hits_ = 0;
  bool hits_rare_ = false;  // in the last window
  // A chunk and a slot are left to take: a store moves no entry.
  bool growing_ = false;
  void note_growing() { growing_ = chunks_.size() < max_chunks_ && 2 * (entries_ + 1) <= max_slots_; }
};

}  // namespace dralvex

#endif  // DRALVEX_RENDER_OUTPUT_CACHE_H_
