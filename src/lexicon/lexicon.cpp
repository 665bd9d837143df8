#include "lexicon/lexicon.h"

#include <algorithm>

#include "lexicon/builtin_vocabulary.h"

namespace dralvex {

Lexicon::Lexicon() : nodes_(1) {
  root_children_.fill(-1);
  entries_.reserve(LEXICON_CAPACITY);
  // Each word adds at most a leaf and the node that splits an edge for it,
  // so the nodes never move as the table fills.
  nodes_.reserve(2 * static_cast<std::size_t>(LEXICON_CAPACITY) + 1);
  for (const LexiconEntry& row : BUILTIN_VOCABULARY) add_row(row.word, row.gloss, row.category);
}

bool Lexicon::append(std::string_view word, std::string_view gloss, std::int32_t category) {
  if (!has_room(1, word.size() + gloss.size())) return false;
  text_bytes_ += word.size() + gloss.size();
  const std::string_view stored_word = store(word);
  const std::string_view stored_gloss = store(gloss);
  add_row(stored_word, stored_gloss, category);
  return true;
}

namespace {

constexpr std::size_t TEXT_CHUNK_SIZE = 65536;

}  // namespace

std::string_view Lexicon::store(std::string_view text) {
  if (text.empty()) return {};
  if (text.size() > chunk_room_ - chunk_used_) {
    chunk_room_ = std::max(TEXT_CHUNK_SIZE, text.size());
    text_chunks_.emplace_back(new char[chunk_room_]);
    chunk_used_ = 0;
  }
  char* at = text_chunks_.back().get() + chunk_used_;
  std::copy(text.begin(), text.end(), at);
  chunk_used_ += text.size();
  return {at, text.size()};
}

void Lexicon::attach_grammar(std::unique_ptr<const LexiconGrammar> grammar) {
  grammar_ = std::move(grammar);
  record_of_entry_.clear();
  classes_of_entry_.clear();
  if (!grammar_) return;
  record_of_entry_.reserve(entries_.size());
  classes_of_entry_.reserve(entries_.size());
  for (const LexiconEntry& entry : entries_) {
    const std::int32_t record = grammar_->find(entry.word, entry.category, entry.gloss);
    record_of_entry_.push_back(record);
    classes_of_entry_.push_back(record == LexiconGrammar::NO_RECORD ? 0
                                                                    : grammar_->classes(static_cast<std::size_t>(record)));
  }
}

namespace {

std::uint16_t category_bit(std::int32_t category) {
  return static_cast<std::uint16_t>(1u << (category >= Noun && category <= QuestionWord ? category : 0));
}

}  // namespace

void Lexicon::add_row(std::string_view word, std::string_view gloss, std::int32_t category) {
  index_word(word, size(), category_bit(category));
  entries_.push_back({word, gloss, category});
}

void Lexicon::add_child(std::size_t node, char first, int child) {
  if (node == 0) {
    root_children_[static_cast<unsigned char>(first)] = child;
    return;
  }
  WordNode& at = nodes_[node];
  const std::uint8_t slot = LETTER_SLOT.of[static_cast<unsigned char>(first)];
  if (at.dense >= 0 && slot != 0) dense_children_[static_cast<std::size_t>(at.dense) + slot] = child;
  for (Child& c : at.children) {
    if (c.first == first) {
      c.node = child;
      return;
    }
  }
  at.children.push_back({first, child});
  if (at.dense >= 0 || at.children.size() < DENSE_FROM) return;
  at.dense = static_cast<std::int32_t>(dense_children_.size());
  dense_children_.resize(dense_children_.size() + DENSE_SLOTS, -1);
  for (const Child& c : at.children) {
    const std::uint8_t s = LETTER_SLOT.of[static_cast<unsigned char>(c.first)];
    if (s != 0) dense_children_[static_cast<std::size_t>(at.dense) + s] = c.node;
  }
}

// The labels are views of the stored words, which never move. The new
// entry has the highest index yet, so putting it last keeps every list
// sorted.
void Lexicon::index_word(std::string_view word, int entry, std::uint16_t category) {
  std::size_t node = 0;
  while (!word.empty()) {
    const int child = child_starting_with(node, word.front());
    if (child < 0) {
      WordNode leaf{word, nodes_[node].first, nodes_[node].count, 0, category, {}};
      extend_list(leaf, entry);
      nodes_.push_back(std::move(leaf));
      add_child(node, word.front(), static_cast<int>(nodes_.size() - 1));
      return;
    }
    const std::string_view label = nodes_[static_cast<std::size_t>(child)].label;
    std::size_t common = 0;
    while (common < label.size() && common < word.size() && label[common] == word[common]) ++common;
    if (common < label.size()) {
      // Split the edge: a new node for the shared part, the old child below
      // it. No word ends at the new node, so it shares its parent's list.
      const int middle = static_cast<int>(nodes_.size());
      nodes_.push_back(
          {label.substr(0, common), nodes_[node].first, nodes_[node].count, 0, 0, {{label[common], child}}});
      nodes_[static_cast<std::size_t>(child)].label = label.substr(common);
      add_child(node, label[0], middle);
      node = static_cast<std::size_t>(middle);
    } else {
      node = static_cast<std::size_t>(child);
    }
    word.remove_prefix(common);
  }
  nodes_[node].ending |= category;
  add_through(node, entry);
}

void Lexicon::extend_list(WordNode& node, int entry) {
  if (node.count >= node.room) {
    const std::uint32_t room = node.room == 0 ? node.count + 1 : 2 * node.room;
    const auto first = static_cast<std::uint32_t>(through_.size());
    through_.resize(through_.size() + room);
    std::copy_n(through_.begin() + node.first, node.count, through_.begin() + first);
    node.first = first;
    node.room = room;
  }
  through_[node.first + node.count++] = entry;
}

// The word of `entry` ends at `node`: every text reaching it or a node
// below it has the entry too.
void Lexicon::add_through(std::size_t node, int entry) {
  extend_list(nodes_[node], entry);
  if (node == 0) {
    for (const int child : root_children_)
      if (child >= 0) add_through(static_cast<std::size_t>(child), entry);
    return;
  }
  for (const Child& child : nodes_[node].children) add_through(static_cast<std::size_t>(child.node), entry);
}

Lexicon::EntryList Lexicon::prefix_entries(std::string_view text) const {
  const WordNode* reached = nodes_.data();
  const char* at = text.data();
  const char* const end = at + text.size();
  // The root's child is found by its byte alone; every later step is below it.
  int child = at != end ? root_children_[static_cast<unsigned char>(*at)] : -1;
  while (child >= 0) {
    const WordNode& next = nodes_[static_cast<std::size_t>(child)];
    const std::size_t length = next.label.size();
    if (length > static_cast<std::size_t>(end - at)) break;
    // Labels are short: compared byte by byte, the first byte known equal.
    const char* label = next.label.data();
    std::size_t same = 1;
    while (same < length && label[same] == at[same]) ++same;
    if (same < length) break;
    at += length;
    reached = &next;
    if (at == end) break;
    child = child_below(next, *at);
  }
  return {through_.data() + reached->first, reached->count};
}

std::string_view Lexicon::definition(int index, int language) const {
  const std::int32_t record = grammar_record(index);
  if (language != ENGLISH && record != LexiconGrammar::NO_RECORD) {
    const std::string_view translation =
        grammar_->translation(static_cast<std::size_t>(record), static_cast<std::size_t>(language));
    if (!translation.empty()) return translation;
  }
  return (*this)[index].gloss;
}

}  // namespace dralvex
