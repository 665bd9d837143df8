#include "lexicon/lexicon.h"

#include "lexicon/builtin_vocabulary.h"

namespace dralvex {

Lexicon::Lexicon() : nodes_(1) {
  root_children_.fill(-1);
  entries_.reserve(LEXICON_CAPACITY);
  for (const LexiconEntry& row : BUILTIN_VOCABULARY) add_row(row.word, row.gloss, row.category);
}

bool Lexicon::append(std::string_view word, std::string_view gloss, std::int32_t category) {
  if (full()) return false;
  const std::string_view stored_word = texts_.emplace_back(word);
  const std::string_view stored_gloss = texts_.emplace_back(gloss);
  add_row(stored_word, stored_gloss, category);
  return true;
}

void Lexicon::add_row(std::string_view word, std::string_view gloss, std::int32_t category) {
  index_word(word, size());
  entries_.push_back({word, gloss, category});
}

int Lexicon::child_starting_with(std::size_t node, char first) const {
  if (node == 0) return root_children_[static_cast<unsigned char>(first)];
  for (const Child& child : nodes_[node].children)
    if (child.first == first) return child.node;
  return -1;
}

void Lexicon::add_child(std::size_t node, char first, int child) {
  if (node == 0) {
    root_children_[static_cast<unsigned char>(first)] = child;
    return;
  }
  for (Child& c : nodes_[node].children) {
    if (c.first == first) {
      c.node = child;
      return;
    }
  }
  nodes_[node].children.push_back({first, child});
}

// The labels are views of the stored words, which never move.
void Lexicon::index_word(std::string_view word, int entry) {
  std::size_t node = 0;
  while (!word.empty()) {
    const int child = child_starting_with(node, word.front());
    if (child < 0) {
      nodes_.push_back({word, {entry}, {}});
      add_child(node, word.front(), static_cast<int>(nodes_.size() - 1));
      return;
    }
    const std::string_view label = nodes_[static_cast<std::size_t>(child)].label;
    std::size_t common = 0;
    while (common < label.size() && common < word.size() && label[common] == word[common]) ++common;
    if (common < label.size()) {
      // Split the edge: a new node for the shared part, the old child below it.
      const int middle = static_cast<int>(nodes_.size());
      nodes_.push_back({label.substr(0, common), {}, {{label[common], child}}});
      nodes_[static_cast<std::size_t>(child)].label = label.substr(common);
      add_child(node, label[0], middle);
      node = static_cast<std::size_t>(middle);
    } else {
      node = static_cast<std::size_t>(child);
    }
    word.remove_prefix(common);
  }
  nodes_[node].entries.push_back(entry);
}

void Lexicon::collect_prefix_entries(std::string_view text, std::vector<int>& out) const {
  std::size_t node = 0;
  for (;;) {
    const WordNode& here = nodes_[node];
    out.insert(out.end(), here.entries.begin(), here.entries.end());
    if (text.empty()) return;
    const int child = child_starting_with(node, text.front());
    if (child < 0) return;
    const std::string_view label = nodes_[static_cast<std::size_t>(child)].label;
    if (text.compare(0, label.size(), label) != 0) return;
    text.remove_prefix(label.size());
    node = static_cast<std::size_t>(child);
  }
}

}  // namespace dralvex
