// Which texts can still become a word with a reading: an automaton over the
// lexicon's index and the affix tables that reads a text byte by byte and
// keeps every way the bytes read so far can begin a word. A search for
// spellings walks it along with its edits and gives an edit up as soon as
// no way is left, instead of analysing every spelling in full.
//
// It accepts every word the analyzer gives a reading, and some more: it
// does not look at the order of suffix types, which prefix the analyzer
// would pick, whether a number word takes "maH", or which of several
// suffixes the analyzer's first match would take. A text it accepts still
// needs the analysis; a text it rejects has no reading.
#ifndef DRALVEX_ANALYSIS_SPELLING_WALK_H_
#define DRALVEX_ANALYSIS_SPELLING_WALK_H_

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace dralvex {

class Lexicon;

class SpellingWalk {
 public:
  // The lexicon must outlive the walk; entries appended later are walked
  // too.
  explicit SpellingWalk(const Lexicon& lexicon);

  // One way of reading a text: the kind of piece being read (a stem, a run
  // of suffixes, ...) and the place in that piece's index or table.
  struct Place {
    std::uint8_t slot;
    std::uint32_t node;
    std::uint32_t offset;  // bytes of a lexicon index node's label read
    bool operator==(const Place& other) const {
      return slot == other.slot && node == other.node && offset == other.offset;
    }
  };
  using Places = std::vector<Place>;

  // The ways of reading the empty text; the first call after the lexicon
  // has grown takes the new entries into account.
  void start(Places& out);
  // The ways of reading what the places [first, first + count) read and
  // then `byte`: empty when no word begins so. `out` must not hold them.
  void step(const Place* first, std::size_t count, char byte, Places& out) const;
  // The bytes some of the places [first, first + count) go on with: bit b
  // of bytes[b / 64]. A byte outside them leaves no way.
  void next_bytes(const Place* first, std::size_t count, std::uint64_t (&bytes)[4]) const;

  // Whether one of the ways has read a whole word.
  bool complete(const Places& places) const { return complete_span(places.data(), places.size()); }
  bool complete_span(const Place* first, std::size_t count) const;

 private:
  // The affix tables use fewer distinct bytes than this.
  static constexpr std::size_t AFFIX_BYTES = 32;
  // A node of the affix tables' tries, its children by byte_index_.
  struct AffixNode {
    std::uint16_t ends = 0;  // what a piece ending here finishes, a mask (0: none)
    bool leaf = true;
    std::int16_t child[AFFIX_BYTES];
    std::uint64_t next[4] = {};  // the bytes of its children
  };

  void add_table_word(int root, std::string_view text, std::uint16_t ends);
  int affix_child(int node, char byte) const {
    const int index = byte_index_[static_cast<unsigned char>(byte)];
    return index < 0 ? -1 : affixes_[static_cast<std::size_t>(node)].child[index];
  }
  int new_affix_node();
  // Works out entries_ for the lexicon as it is now.
  void prepare();
  // Appends the start of `slot` and of the slots that follow it before any
  // byte is read, each once.
  void enter(std::uint8_t slot, std::uint16_t empty_word, std::uint32_t& entered, Places& out) const;
  // Appends the starts of the slots that follow a piece of `slot` that
  // finished as `what`, each slot once.
  void finish(std::uint8_t slot, std::uint16_t what, std::uint32_t& entered, Places& out) const;

  const Lexicon& lexicon_;
  std::vector<AffixNode> affixes_;
  std::int8_t byte_index_[256];  // a byte's place among the children, or -1
  std::vector<int> roots_;  // the root of each affix table's trie, by source
  std::vector<Places> entries_;  // by slot: what entering it adds
  int prepared_for_ = -1;        // the lexicon's size when entries_ was made
  std::uint64_t root_next_[4] = {};  // the bytes that begin a lexicon word, for prepared_for_
};

}  // namespace dralvex

#endif  // DRALVEX_ANALYSIS_SPELLING_WALK_H_
