// The lexicon: every stem the analysis knows, with its gloss and category.
#ifndef DRALVEX_LEXICON_LEXICON_H_
#define DRALVEX_LEXICON_LEXICON_H_

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "lexicon/builtin_vocabulary.h"
#include "lexicon/lexicon_entry.h"
#include "lexicon/lexicon_grammar.h"

namespace dralvex {

// The built-in words and 5000 more.
constexpr int LEXICON_CAPACITY = BUILTIN_WORD_COUNT + 5000;
// The most bytes the words and glosses of the entries appended may hold in
// all (a hundred times what a real lexicon needs), so that no lexicon file
// makes memory grow without bound.
constexpr std::size_t LEXICON_TEXT_CAPACITY = std::size_t{4} << 20;

// The slot of each byte in a dense block of the index's children: the
// Latin letters and the apostrophe have their own, from 1; any other byte
// 0, for which a node's children are searched one by one.
struct LetterSlots {
  std::uint8_t of[256] = {};
};
constexpr LetterSlots letter_slots() {
  LetterSlots slots;
  std::uint8_t next = 1;
  for (char c = 'a'; c <= 'z'; ++c) slots.of[static_cast<unsigned char>(c)] = next++;
  for (char c = 'A'; c <= 'Z'; ++c) slots.of[static_cast<unsigned char>(c)] = next++;
  slots.of[static_cast<unsigned char>('\'')] = next;
  return slots;
}
inline constexpr LetterSlots LETTER_SLOT = letter_slots();

// The table: the built-in words from construction on, then the entries
// appended. Entries are only appended; an entry's index is its identity.
// Alongside the rows it keeps a radix tree of the words, so the analysis
// can visit just the entries whose word begins a given text.
class Lexicon {
 public:
  Lexicon();
  Lexicon(const Lexicon&) = delete;
  Lexicon& operator=(const Lexicon&) = delete;

  int size() const { return static_cast<int>(entries_.size()); }
  bool full() const { return size() >= LEXICON_CAPACITY; }
  // Whether `count` more entries whose words and glosses hold `text_bytes`
  // in all would fit, in entries and in text.
  bool has_room(int count, std::size_t text_bytes) const {
    return count <= LEXICON_CAPACITY - size() && text_bytes <= LEXICON_TEXT_CAPACITY - text_bytes_;
  }
  const LexiconEntry& operator[](int index) const { return entries_[static_cast<std::size_t>(index)]; }

  // Appends a copy of the texts; false (and nothing stored) when they do
  // not fit (see has_room).
  bool append(std::string_view word, std::string_view gloss, std::int32_t category);

  // Entry indexes in increasing order: a view into the index, valid until
  // the next append.
  struct EntryList {
    const int* first = nullptr;
    std::size_t count = 0;
    const int* begin() const { return first; }
    const int* end() const { return first + count; }
  };
  // Every entry whose word is a prefix of `text` (the empty word included),
  // in increasing index order, found by one walk down the tree.
  EntryList prefix_entries(std::string_view text) const;

  // Gives each entry now in the table the dictionary's record of the same
  // word, category and gloss, if there is one. Entries appended later (the
  // ones a user adds) have none.
  void attach_grammar(std::unique_ptr<const LexiconGrammar> grammar);
  // The dictionary data; null when none was attached.
  const LexiconGrammar* grammar() const { return grammar_.get(); }
  // The record of entry `index` in grammar(), or LexiconGrammar::NO_RECORD.
  std::int32_t grammar_record(int index) const {
    const auto i = static_cast<std::size_t>(index);
    return i < record_of_entry_.size() ? record_of_entry_[i] : LexiconGrammar::NO_RECORD;
  }
  // The definition of entry `index` in `language` (ENGLISH or an index of
  // TRANSLATION_LANGUAGES): the dictionary's translation where its record
  // has one, else the entry's own gloss.
  std::string_view definition(int index, int language) const;
  // The WordClass bits of entry `index`; 0 for an entry without a record.
  std::uint32_t classes(int index) const {
    const auto i = static_cast<std::size_t>(index);
    return i < classes_of_entry_.size() ? classes_of_entry_[i] : 0;
  }

  // A place in the index after some bytes of a text: a node, and how many
  // bytes of the label that leads to it were read. The root is the empty
  // text. A walk byte by byte lets a search give up on a text as soon as no
  // word begins with what it has read.
  struct IndexPlace {
    std::uint32_t node = 0;
    std::uint32_t offset = 0;  // bytes of the node's label read
  };
  // Moves `place` on by `byte`; false (and `place` unchanged) when no word
  // goes on with it.
  bool step(IndexPlace& place, char byte) const;
  // The categories of the entries whose word is exactly the text read up to
  // `place`: bit c for category c from 1 to 8, bit 0 for any other number.
  std::uint16_t categories_ending_at(IndexPlace place) const;

  // The index as a tree, for a walk that copies it. Node 0 is the root, the
  // empty text; a node's label is the text of the edge to it from its
  // parent, and its ending is categories_ending_at() its end.
  std::string_view index_label(std::uint32_t node) const { return nodes_[node].label; }
  std::uint16_t index_ending(std::uint32_t node) const { return nodes_[node].ending; }
  // Calls visit(child) for each child of `node`, in no set order.
  template <class Visit>
  void each_index_child(std::uint32_t node, Visit&& visit) const;

 private:
  // A node of the radix tree: the edge from its parent spells `label`, and
  // its list (`count` entries of through_ from `first`) holds, in
  // increasing order, the entries whose word ends here or at a node above:
  // the answer for any text that reaches this node. A node owns `room`
  // places from `first`, or none (room 0) while it shares the list of the
  // node it was made from; an entry added to a node is written only into
  // room it owns, so it never shows in another's list.
  struct Child {
    char first;  // the first byte of the child's label, distinct among siblings
    int node;
  };
  struct WordNode {
    std::string_view label;
    std::uint32_t first = 0;
    std::uint32_t count = 0;
    std::uint32_t room = 0;
    std::uint16_t ending = 0;  // categories_ending_at() of the node's end
    std::vector<Child> children;
    // A node with many children also finds those that begin with a letter
    // through a block of dense_children_, by the letter's LETTER_SLOT; -1
    // while it has few.
    std::int32_t dense = -1;
  };
  static constexpr std::size_t DENSE_SLOTS = 64;
  static constexpr std::size_t DENSE_FROM = 5;  // children

  void add_row(std::string_view word, std::string_view gloss, std::int32_t category);
  void index_word(std::string_view word, int entry, std::uint16_t category);
  void add_through(std::size_t node, int entry);
  // Puts `entry` after the list of `node`, in the room it owns, or else
  // copies the list to new room at the end of through_: just enough the
  // first time (most lists never grow again), then twice as much.
  void extend_list(WordNode& node, int entry);
  int child_starting_with(std::size_t node, char first) const;
  // The same for a node other than the root.
  int child_below(const WordNode& at, char first) const;
  void add_child(std::size_t node, char first, int child);

  std::vector<LexiconEntry> entries_;
  // The texts of the entries appended, copied into chunks that never move,
  // so their views stay valid: a few allocations for a whole lexicon file.
  std::string_view store(std::string_view text);
  std::vector<std::unique_ptr<char[]>> text_chunks_;
  std::size_t chunk_used_ = 0;  // bytes of the last chunk taken
  std::size_t chunk_room_ = 0;  // its size
  std::size_t text_bytes_ = 0;  // in all chunks
  std::vector<WordNode> nodes_;    // nodes_[0] is the root (the empty word)
  std::vector<int> through_;       // the nodes' lists, one after another
  std::vector<int> dense_children_;  // blocks of DENSE_SLOTS child nodes, -1 for none
  std::array<int, 256> root_children_;  // the root's wide fan-out, by first byte
  std::unique_ptr<const LexiconGrammar> grammar_;
  std::vector<std::int32_t> record_of_entry_;    // by entry, for the entries when it was attached
  std::vector<std::uint32_t> classes_of_entry_;  // the same entries' classes
};

// The walks of the index run for every byte of every spelling a search
// tries, so they are inline.
inline int Lexicon::child_starting_with(std::size_t node, char first) const {
  if (node == 0) return root_children_[static_cast<unsigned char>(first)];
  return child_below(nodes_[node], first);
}

inline int Lexicon::child_below(const WordNode& at, char first) const {
  const std::uint8_t slot = LETTER_SLOT.of[static_cast<unsigned char>(first)];
  if (at.dense >= 0 && slot != 0) return dense_children_[static_cast<std::size_t>(at.dense) + slot];
  for (const Child& child : at.children)
    if (child.first == first) return child.node;
  return -1;
}

inline bool Lexicon::step(IndexPlace& place, char byte) const {
  const WordNode& at = nodes_[place.node];
  if (place.offset < at.label.size()) {
    if (at.label[place.offset] != byte) return false;
    ++place.offset;
    return true;
  }
  const int child = child_starting_with(place.node, byte);
  if (child < 0) return false;
  place = {static_cast<std::uint32_t>(child), 1};
  return true;
}

template <class Visit>
void Lexicon::each_index_child(std::uint32_t node, Visit&& visit) const {
  if (node == 0) {
    for (const int child : root_children_)
      if (child >= 0) visit(static_cast<std::uint32_t>(child));
    return;
  }
  for (const Child& child : nodes_[node].children) visit(static_cast<std::uint32_t>(child.node));
}

inline std::uint16_t Lexicon::categories_ending_at(IndexPlace place) const {
  const WordNode& at = nodes_[place.node];
  return place.offset == at.label.size() ? at.ending : 0;
}

}  // namespace dralvex

#endif  // DRALVEX_LEXICON_LEXICON_H_
