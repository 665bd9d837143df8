// The suggestions of the words met most recently, so a text that names the
// same unknown word again and again pays for its search once.
#ifndef DRALVEX_ANALYSIS_SUGGESTION_MEMORY_H_
#define DRALVEX_ANALYSIS_SUGGESTION_MEMORY_H_

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace dralvex {

// Holds at most `capacity` words (at least one) with their suggestions; a new word takes
// the place of the one used least recently. Memory grows only as words
// arrive.
class SuggestionMemory {
 public:
  explicit SuggestionMemory(std::size_t capacity) : capacity_(capacity == 0 ? 1 : capacity) {}
  SuggestionMemory(const SuggestionMemory&) = delete;
  SuggestionMemory& operator=(const SuggestionMemory&) = delete;

  // The suggestions kept for `word`, now the most recently used; null when
  // it is not kept.
  const std::vector<std::string>* find(std::string_view word);
  // Keeps `word` with `suggestions` (which it takes), as the most recently
  // used, and returns them. The word must not be kept already.
  const std::vector<std::string>& keep(std::string_view word, std::vector<std::string> suggestions);
  void clear();
  std::size_t size() const { return index_.size(); }

 private:
  static constexpr std::uint32_t NONE = UINT32_MAX;
  struct Entry {
    std::string word;
    std::vector<std::string> suggestions;
    std::uint32_t newer = NONE;  // toward the most recently used
    std::uint32_t older = NONE;
  };
  void unlink(std::uint32_t at);
  void link_newest(std::uint32_t at);

  std::size_t capacity_;
  std::deque<Entry> entries_;  // a deque never moves them, so index_ may view their words
  std::unordered_map<std::string_view, std::uint32_t> index_;
  std::uint32_t newest_ = NONE;
  std::uint32_t oldest_ = NONE;
};

}  // namespace dralvex

#endif  // DRALVEX_ANALYSIS_SUGGESTION_MEMORY_H_
