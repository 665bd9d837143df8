// The lexicon: every stem the analysis knows, with its gloss and category.
#ifndef DRALVEX_LEXICON_LEXICON_H_
#define DRALVEX_LEXICON_LEXICON_H_

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "lexicon/builtin_vocabulary.h"
#include "lexicon/lexicon_entry.h"

namespace dralvex {

// The built-in words and 5000 more.
constexpr int LEXICON_CAPACITY = BUILTIN_WORD_COUNT + 5000;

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
  const LexiconEntry& operator[](int index) const { return entries_[static_cast<std::size_t>(index)]; }

  // Appends a copy of the texts; false (and nothing stored) when full.
  bool append(std::string_view word, std::string_view gloss, std::int32_t category);

  // Appends to `out`, in no particular order, the index of every entry
  // whose word is a prefix of `text` (the empty word included).
  void collect_prefix_entries(std::string_view text, std::vector<int>& out) const;

 private:
  // A node of the radix tree: the edge from its parent spells `label`, and
  // `entries` are the entries whose word ends here.
  struct Child {
    char first;  // the first byte of the child's label, distinct among siblings
    int node;
  };
  struct WordNode {
    std::string_view label;
    std::vector<int> entries;
    std::vector<Child> children;
  };

  void add_row(std::string_view word, std::string_view gloss, std::int32_t category);
  void index_word(std::string_view word, int entry);
  int child_starting_with(std::size_t node, char first) const;
  void add_child(std::size_t node, char first, int child);

  std::vector<LexiconEntry> entries_;
  std::deque<std::string> texts_;  // a deque never moves its strings
  std::vector<WordNode> nodes_;    // nodes_[0] is the root (the empty word)
  std::array<int, 256> root_children_;  // the root's wide fan-out, by first byte
};

}  // namespace dralvex

#endif  // DRALVEX_LEXICON_LEXICON_H_
