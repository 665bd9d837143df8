/*
 * Keeps a bounded set of words with their suggestions, dropping the least recently used. Entries
 * sit in a vector and are chained by index from newest to oldest, while a hash table with linear
 * probing maps words to those indexes. A hit moves its entry to the newest end; once full, a new
 * word reuses the oldest entry.
 */
#include "analysis/suggestion_memory.h"

#include <functional>
#include <utility>

namespace dralvex {

void SuggestionMemory::unlink(std::uint32_t at) {
  Entry& e = entries_[at];
  (e.newer != NONE ? entries_[e.newer].older : newest_) = e.older;
  (e.older != NONE ? entries_[e.older].newer : oldest_) = e.newer;
  e.newer = e.older = NONE;
}

void SuggestionMemory::link_newest(std::uint32_t at) {
  Entry& e = entries_[at];
  e.older = newest_;
  e.newer = NONE;
  if (newest_ != NONE) entries_[newest_].newer = at;
  newest_ = at;
  if (oldest_ == NONE) oldest_ = at;
}

std::size_t SuggestionMemory::slot_of(std::string_view word, std::size_t hash) const {
  const std::size_t mask = slots_.size() - 1;
  std::size_t at = hash & mask;
  // Ends because keep() leaves at least half the slots free, so a probe meets NONE.
  while (slots_[at] != NONE) {
    const Entry& e = entries_[slots_[at]];
    if (e.hash == hash && e.word == word) break;
    at = (at + 1) & mask;
  }
  return at;
}

void SuggestionMemory::free_slot(std::size_t at) {
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t next = (at + 1) & mask; slots_[next] != NONE; next = (next + 1) & mask) {
    // An entry stays where it is when its own slot lies after the freed one,
    // up to where it is now.
    const std::size_t home = entries_[slots_[next]].hash & mask;
    // The second form covers a probe that wrapped round. With 16 slots, at 14 and next 1, an entry
    // with home 15 stays, but one with home 14 moves into 14.
    const bool stays = at <= next ? at < home && home <= next : at < home || home <= next;
    if (stays) continue;
    slots_[at] = slots_[next];
    at = next;
  }
  slots_[at] = NONE;
}

void SuggestionMemory::grow_slots() {
  // Doubling from 16 keeps the size a power of two, which the masks rely on.
  slots_.assign(slots_.empty() ? 16 : 2 * slots_.size(), NONE);
  for (std::uint32_t at = 0; at < entries_.size(); ++at)
    slots_[slot_of(entries_[at].word, entries_[at].hash)] = at;
}

const std::vector<std::string>* SuggestionMemory::find(std::string_view word) {
  if (slots_.empty()) return nullptr;
  const std::uint32_t at = slots_[slot_of(word, std::hash<std::string_view>()(word))];
  if (at == NONE) return nullptr;
  if (at != newest_) {
    unlink(at);
    link_newest(at);
  }
  // Good only until the next keep() or clear(), which may move or reuse the entry.
  return &entries_[at].suggestions;
}

const std::vector<std::string>& SuggestionMemory::keep(std::string_view word, std::vector<std::string> suggestions) {
  std::uint32_t at;
  if (entries_.size() < capacity_) {
    at = static_cast<std::uint32_t>(entries_.size());
    entries_.emplace_back();
  } else {
    at = oldest_;
    unlink(at);
    // Must come before the entry is overwritten, since its slot is found by the old word and hash.
    free_slot(slot_of(entries_[at].word, entries_[at].hash));
  }
  Entry& e = entries_[at];
  e.word.assign(word);
  e.hash = std::hash<std::string_view>()(word);
  e.suggestions = std::move(suggestions);
  link_newest(at);
  if (2 * entries_.size() > slots_.size()) grow_slots();  // places every entry, this one too
  else slots_[slot_of(e.word, e.hash)] = at;
  return e.suggestions;
}

void SuggestionMemory::clear() {
  entries_.clear();
  slots_.clear();
  newest_ = oldest_ = NONE;
}

}  // namespace dralvex
