// Which texts can still become a word with a reading: an automaton over the
// lexicon's words and the affix tables that reads a text byte by byte and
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

#include <array>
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
  // of suffixes, ...) and the place in the trie of that piece's words.
  struct Place {
    std::uint8_t slot;
    std::uint32_t node;
    std::uint32_t offset;  // bytes of the node's label read
  };
  using Places = std::vector<Place>;

  // The ways of reading the empty text, valid until the next call. The
  // first call after the lexicon has grown takes the new entries into
  // account; every other member needs one made since.
  const Places& start();
  // The ways of reading what the places [first, first + count) read and
  // then `byte`: empty when no word begins so. `out` must not hold them.
  void step(const Place* first, std::size_t count, char byte, Places& out) const;
  // The bytes some of the places [first, first + count) go on with: bit b
  // of bytes[b / 64]. A byte outside them leaves no way.
  void next_bytes(const Place* first, std::size_t count, std::uint64_t (&bytes)[4]) const;

  // The first byte of `text` from which the rest of it can be the end of a
  // word the walk accepts, read from some place of some piece: an edit
  // before it leaves the text after it a dead end. The end of a tail is the
  // end of one, so every byte after it is such a byte too.
  std::size_t tail_start(std::string_view text);

  // Texts to put into a text, at most 32 and none empty, found by their
  // first byte: bit k of a mask stands for the k-th.
  class Pieces {
   public:
    Pieces(const std::string_view* texts, std::size_t count);
    std::string_view operator[](std::size_t k) const { return texts_[k]; }
    // The pieces that begin with `byte`, a mask.
    std::uint32_t beginning_with(char byte) const { return by_first_byte_[static_cast<unsigned char>(byte)]; }
    // The pieces of one byte, a mask, and all of them.
    std::uint32_t single_bytes() const { return single_bytes_; }
    std::uint32_t all() const { return all_; }

   private:
    std::vector<std::string_view> texts_;
    std::array<std::uint32_t, 256> by_first_byte_{};
    std::uint32_t single_bytes_ = 0, all_ = 0;
  };

  // Sets the text that rest_completes() and pieces_completing() read on, which must outlive its
  // use, and forgets what it found for the text before.
  void set_rest(std::string_view text);
  // Whether one of the places [first, first + count), reading the rest of
  // the text from byte `at` on, reads a whole word. Each place is followed
  // on its own, as the tries are trees; where a piece ends, whether the
  // slots that follow it read the rest from there is worked out once for
  // the text and kept, since it is where the ways of many edits meet.
  // Recurses once for each byte of the text.
  bool rest_completes(const Place* first, std::size_t count, std::size_t at);
  // Of the pieces in `wanted`, those with which one of the places [first,
  // first + count), reading the piece and then the rest of the text from
  // byte `at` on, reads a whole word. Only the pieces a place goes on with
  // are read from it, and a piece is read no more once one place has
  // read it so.
  std::uint32_t pieces_completing(const Place* first, std::size_t count, const Pieces& pieces, std::uint32_t wanted,
                                  std::size_t at);

 private:
  // A node of the tries: the edge from its parent spells its label, and
  // its children are the nodes [first_child, first_child + child_count),
  // their labels begun by distinct bytes. A node of more than
  // FEW_CHILDREN children finds them by byte in a block of child_by_byte_
  // (each child's place among them plus one, 0 for none), the others by
  // their first bytes.
  static constexpr std::uint32_t FEW_CHILDREN = 4;
  static constexpr std::uint32_t NO_BLOCK = UINT32_MAX;
  struct Node {
    std::uint32_t label = 0;  // where the label's bytes begin in labels_
    std::uint32_t label_size = 0;
    std::uint32_t first_child = 0;
    std::uint32_t child_count = 0;
    std::uint32_t block = NO_BLOCK;  // where its block begins in child_by_byte_
    std::uint16_t ends = 0;  // what a piece ending at the label's end finishes, a mask (0: none)
  };
  // The child of `node` whose label begins with `byte`, or -1.
  std::int64_t child(const Node& node, char byte) const;
  // A text of a trie and what a piece spelt so finishes.
  struct TrieWord {
    std::string_view text;
    std::uint16_t ends;
  };

  // What building a trie works in: by byte, a count, all 0 between uses;
  // the bytes of the children being made and where their words begin, a
  // stack over the nodes being built; and the words being grouped.
  struct TrieScratch {
    std::array<std::uint32_t, 256> counts{};
    std::vector<unsigned char> bytes;
    std::vector<std::size_t> starts;
    std::vector<TrieWord> moved;
  };
  // Adds the trie of `words`, or of the words spelt backwards, and returns
  // its root.
  std::uint32_t add_trie(std::vector<TrieWord> words);
  std::uint32_t add_reversed_trie(const std::vector<TrieWord>& words);
  // Makes the children of `node` from the `count` words from `words`, which
  // all begin with the `depth` bytes that lead to it. The words are moved
  // into the room as large at `other`, and both are left in disorder.
  void add_children(std::uint32_t node, TrieWord* words, TrieWord* other, std::size_t count, std::size_t depth,
                    TrieScratch& scratch);
  // Makes room for `count` children of `node`, and its block by byte where
  // they are more than FEW_CHILDREN; returns the first child.
  std::uint32_t open_children(std::uint32_t node, std::size_t count);
  // What copying the lexicon's index works in: the text of the path to the
  // node being made, the index's children of the nodes above it, a stack,
  // and the words met, spelt backwards, with their texts.
  struct IndexCopy {
    std::string path;
    std::vector<std::uint32_t> children;
    std::vector<TrieWord> reversed;
    std::string reversed_texts;
  };
  // Makes the nodes below `node` as copies of those below `from` in the
  // lexicon's index.
  void copy_index(std::uint32_t node, std::uint32_t from, IndexCopy& copy);
  // Works out the trie of the lexicon's words and the starts of the slots
  // for the lexicon as it is now.
  void prepare();
  // Moves the place at `node` and `offset` in a trie on by `byte`: false
  // (and the place unusable) when no text goes on with it; otherwise `ends`
  // tells what a piece finished there.
  bool advance(std::uint32_t& node, std::uint32_t& offset, char byte, std::uint16_t& ends) const;
  // Whether some text goes on from there.
  bool goes_on(std::uint32_t node, std::uint32_t offset) const {
    return offset < nodes_[node].label_size || nodes_[node].child_count > 0;
  }
  // The slots a piece of `slot` that finished as `what` goes on with,
  // with the slots their starts lead to, a mask.
  std::uint32_t follows(std::uint8_t slot, std::uint16_t what) const;
  Place start_of(std::uint8_t slot) const { return {slot, roots_[slot], 0}; }
  // Whether `place` reads the rest of the text from byte `at` on.
  bool reads_rest(Place place, std::size_t at);
  // Whether the place at `node` and `offset` of `slot`, which has just read
  // a byte there, reads the rest of the text from byte `at` on.
  bool read_on_from(std::uint8_t slot, std::uint32_t node, std::uint32_t offset, std::size_t at);
  // Whether `place` reads `piece` and then the rest of the text from byte
  // `at` on.
  bool reads_piece_and_rest(Place place, std::string_view piece, std::size_t at);
  // Whether the start of one of the slots `starts` reads the rest of the
  // text from byte `at` on.
  bool starts_read_rest(std::uint32_t starts, std::size_t at);
  // A way of reading the end of a word backwards: the slots whose piece is
  // being read, what it must finish as, and the place in the trie of their
  // words spelt backwards. The slots of one trie share their ways, and a
  // piece finished as any of them asks for counts for all: the tail it
  // finds may begin a little early, never late.
  struct TailPlace {
    std::uint32_t slots;
    std::uint16_t want;
    std::uint32_t node;
    std::uint32_t offset;
  };
  // By source of pieces: where its start is among the places being made.
  using TailStarts = std::array<std::size_t, 8>;
  // Adds to `out` the start of a piece of `slot` that must finish as
  // `want` (none when it is 0), merged with the start of its trie.
  void add_tail_start(std::uint8_t slot, std::uint16_t want, TailStarts& started, std::vector<TailPlace>& out) const;
  // tail_places_ read on backwards by `byte`; whether a word may begin
  // there, with the piece just read whole.
  bool step_back(char byte);

  // Bit b of word b / 64 for byte b.
  using ByteSet = std::array<std::uint64_t, 4>;
  // The rows of a source: one by byte and the last for the end of the text.
  static constexpr std::size_t END_ROW = 256;
  static constexpr std::size_t PAIR_ROWS = END_ROW + 1;
  // Works out the rows of `source`, whose trie has the root `root`.
  void add_pair_rows(std::size_t source, std::uint32_t root);

  const Lexicon& lexicon_;
  std::vector<Node> nodes_;  // the tries of the affix tables, then the lexicon's
  std::vector<char> first_bytes_;  // by node: the first byte of its label
  std::string labels_;
  std::vector<std::uint16_t> child_by_byte_;  // 256 entries a block
  // How much of them the affix tables take.
  std::size_t affix_nodes_ = 0, affix_label_bytes_ = 0, affix_blocks_ = 0;
  std::vector<std::uint32_t> roots_, tail_roots_;  // by slot: the roots of its tries, forwards and backwards
  // By source of pieces and byte of the text, or its end: the first bytes
  // of the root's children from which a word goes on with that byte, or
  // that are a piece alone; PAIR_ROWS a source.
  std::vector<ByteSet> pair_rows_;
  // By slot: the slots entered with it before any byte is read; by row of
  // the follows: the slots the row enters.
  std::vector<std::uint32_t> enters_, row_enters_;
  // By slot and bit of what a piece finished as: the slots follows() gives
  // for that bit alone.
  static constexpr std::size_t WHAT_BITS = 16;
  std::vector<std::uint32_t> follows_by_bit_;
  std::uint32_t word_starts_ = 0;  // the slots a word may begin with
  Places start_;                   // their starts
  // By slot and then slot: what a piece of the second must finish as to
  // come right before a piece of the first (0: it cannot).
  std::vector<std::uint16_t> before_;
  std::vector<TailPlace> tail_end_;  // the ways of reading a word's end backwards
  // By slot, [preceding_begin_[slot], preceding_begin_[slot + 1]): the starts
  // of the pieces that may come right before one of it, with their source.
  struct Preceding {
    std::uint8_t source;
    TailPlace start;
  };
  std::vector<Preceding> preceding_;
  std::vector<std::size_t> preceding_begin_;
  std::vector<TailPlace> tail_places_, more_tail_places_;
  int prepared_for_ = -1;  // the lexicon's size when prepare() ran
  std::string_view rest_;  // set_rest()
  // Of the starts of the slots at a byte of rest_: those followed from
  // there, and those that read rest_ from there to the end.
  struct RestStarts {
    std::uint32_t tried = 0;
    std::uint32_t read = 0;
  };
  std::vector<RestStarts> rest_starts_;  // by byte of rest_, and its end
};

}  // namespace dralvex

#endif  // DRALVEX_ANALYSIS_SPELLING_WALK_H_
