// The suggestions of the words met most recently, so a text that names the
// same unknown word again and again pays for its search once.
#ifndef DRALVEX_ANALYSIS_SUGGESTION_MEMORY_H_
#define DRALVEX_ANALYSIS_SUGGESTION_MEMORY_H_

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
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
  std::size_t size() const { return entries_.size(); }

 private:
  static constexpr std::uint32_t NONE = UINT32_MAX;
  struct Entry {
    std::string word;
    std::vector<std::string> suggestions;
    std::size_t hash = 0;       // of word
    std::uint32_t newer = NONE;  // toward the most recently used
    std::uint32_t older = NONE;
  };
  void unlink(std::uint32_t at);
  void link_newest(std::uint32_t at);
  // Where `word` is in slots_, or the empty slot where it would go.
  std::size_t slot_of(std::string_view word, std::size_t hash) const;
  // Empties slot `at`, moving on the entries after it that would no longer
  // be found.
  void free_slot(std::size_t at);
  // Makes slots_ hold twice as many slots as entries (at least 16), all the
  // entries in their places.
  void grow_slots();

  std::size_t capacity_;
  std::vector<Entry> entries_;  // words are only replaced, never removed one by one
  // The entries by the hash of their word, each in the first free slot from
  // hash % size on (a power of two): NONE where free.
  std::vector<std::uint32_t> slots_;
  std::uint32_t newest_ = NONE;
  std::uint32_t oldest_ = NONE;
};

}  // namespace dralvex

#endif  // DRALVEX_ANALYSIS_SUGGESTION_MEMORY_H_
