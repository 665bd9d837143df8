#include "render/output_cache.h"

#include <algorithm>

namespace dralvex {

namespace {

// A place in the arena is its chunk's number, then 18 bits of offset.
constexpr unsigned CHUNK_BITS = 18;
constexpr std::size_t CHUNK_SIZE = std::size_t{1} << CHUNK_BITS;
// An entry: the three sizes (word, first part, second part), then the bytes.
constexpr std::size_t HEADER_SIZE = 3 * sizeof(std::uint32_t);
constexpr std::size_t FIRST_SLOTS = 4096;  // 32 KiB, taken at the first entry
// A place in the arena must fit the low half of a slot.
constexpr std::size_t LARGEST_CAPACITY = std::size_t{1} << 30;

std::uint32_t size_at(const char* entry, std::size_t field) {
  std::uint32_t size;
  std::memcpy(&size, entry + field * sizeof size, sizeof size);
  return size;
}

std::size_t power_of_two_at_least(std::size_t n) {
  std::size_t p = 1;
  while (p < n) p *= 2;
  return p;
}

}  // namespace

OutputCache::OutputCache(std::size_t capacity) {
  capacity = std::min(capacity, LARGEST_CAPACITY);
  chunk_size_ = std::min(capacity, CHUNK_SIZE);
  max_chunks_ = chunk_size_ == 0 ? 0 : capacity / chunk_size_;
  // Entries are rarely under 64 bytes; the table is kept at most half full,
  // so a miss seldom probes more than one or two slots.
  max_slots_ = std::max(FIRST_SLOTS, power_of_two_at_least(capacity / 32));
  if (capacity != 0) seen_.assign(SEEN_BITS / 64, 0);
}

const char* OutputCache::entry_at(std::uint32_t ref) const {
  return chunks_[ref >> CHUNK_BITS].get() + (ref & (CHUNK_SIZE - 1));
}

bool OutputCache::holds(std::uint64_t slot, std::string_view word, Found& found) const {
  const char* entry = entry_at(static_cast<std::uint32_t>(slot) - 1);
  const std::uint32_t word_size = size_at(entry, 0);
  const char* bytes = entry + HEADER_SIZE;
  if (word_size != word.size() || std::memcmp(bytes, word.data(), word_size) != 0) return false;
  const std::uint32_t first_size = size_at(entry, 1);
  found.found = true;
  found.first = {bytes + word_size, first_size};
  found.second = {bytes + word_size + first_size, size_at(entry, 2)};
  return true;
}

// Half the marks set: they say less and less, so they start again.
void OutputCache::forget_seen() {
  std::fill(seen_.begin(), seen_.end(), 0);
  seen_count_ = 0;
}

void OutputCache::keep(std::uint32_t hash, std::string_view word, std::string_view first, std::string_view second) {
  const std::size_t size = HEADER_SIZE + word.size() + first.size() + second.size();
  if (size > chunk_size_) return;
  if (slots_.size() < FIRST_SLOTS) slots_.assign(FIRST_SLOTS, 0);
  if (2 * (entries_ + 1) > slots_.size()) {
    if (slots_.size() < max_slots_) {
      grow_table();
    } else {
      clear();
    }
  }
  if (chunks_.empty() || used_ + size > chunk_size_) {
    if (!chunks_.empty() && chunk_ + 1 >= max_chunks_) {
      clear();
    } else if (!chunks_.empty()) {
      ++chunk_;
      used_ = 0;
    }
    // Not zeroed: pages of a chunk are touched only as entries fill them.
    if (chunk_ == chunks_.size()) chunks_.emplace_back(new char[chunk_size_]);
  }
  const std::uint32_t ref = static_cast<std::uint32_t>(chunk_ << CHUNK_BITS | used_);
  char* entry = chunks_[chunk_].get() + used_;
  const std::uint32_t sizes[] = {static_cast<std::uint32_t>(word.size()), static_cast<std::uint32_t>(first.size()),
                                 static_cast<std::uint32_t>(second.size())};
  std::memcpy(entry, sizes, HEADER_SIZE);
  char* at = entry + HEADER_SIZE;
  for (const std::string_view part : {word, first, second}) {
    if (!part.empty()) std::memcpy(at, part.data(), part.size());
    at += part.size();
  }
  used_ += size;

  const std::size_t mask = slots_.size() - 1;
  std::size_t i = hash & mask;
  while (slots_[i] != 0) i = (i + 1) & mask;
  slots_[i] = (std::uint64_t{hash} << 32) | (std::uint64_t{ref} + 1);
  ++entries_;
}

void OutputCache::grow_table() {
  std::vector<std::uint64_t> old(slots_.size() * 2, 0);
  old.swap(slots_);
  const std::size_t mask = slots_.size() - 1;
  for (const std::uint64_t slot : old) {
    if (slot == 0) continue;
    std::size_t i = static_cast<std::uint32_t>(slot >> 32) & mask;
    while (slots_[i] != 0) i = (i + 1) & mask;
    slots_[i] = slot;
  }
}

void OutputCache::clear() {
  std::fill(slots_.begin(), slots_.end(), 0);
  entries_ = 0;
  chunk_ = 0;
  used_ = 0;
}

}  // namespace dralvex
