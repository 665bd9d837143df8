#include "analysis/suggestion_memory.h"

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

const std::vector<std::string>* SuggestionMemory::find(std::string_view word) {
  const auto found = index_.find(word);
  if (found == index_.end()) return nullptr;
  if (found->second != newest_) {
    unlink(found->second);
    link_newest(found->second);
  }
  return &entries_[found->second].suggestions;
}

const std::vector<std::string>& SuggestionMemory::keep(std::string_view word, std::vector<std::string> suggestions) {
  std::uint32_t at;
  if (entries_.size() < capacity_) {
    at = static_cast<std::uint32_t>(entries_.size());
    entries_.emplace_back();
  } else {
    at = oldest_;
    unlink(at);
    index_.erase(entries_[at].word);
  }
  Entry& e = entries_[at];
  e.word.assign(word);
  e.suggestions = std::move(suggestions);
  link_newest(at);
  index_.emplace(e.word, at);
  return e.suggestions;
}

void SuggestionMemory::clear() {
  index_.clear();
  entries_.clear();
  newest_ = oldest_ = NONE;
}

}  // namespace dralvex
