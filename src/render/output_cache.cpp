#include "render/output_cache.h"

#include <algorithm>

namespace dralvex {

namespace {

using namespace cache_entry;

constexpr std::size_t FIRST_SLOTS = 4096;  // 32 KiB, taken at the first entry
// A place in the arena must fit the low half of a slot.
constexpr std::size_t LARGEST_CAPACITY = std::size_t{1} << 30;

// The bytes of an entry's first and second part.
std::size_t bytes_size(const char* entry) { return std::size_t{field_at(entry, FIRST)} + field_at(entry, SECOND); }

// What an entry's head takes: with its bytes where they do not lie apart.
std::size_t head_size(const char* entry) {
  const std::uint32_t sizes = field_at(entry, SIZES);
  const std::size_t head = HEADER_SIZE + word_size(sizes) + tag_size(sizes);
  return lies_apart(sizes) ? head : head + bytes_size(entry);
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
  // Entries are rarely under 128 bytes; the table is kept at most half
  // full, so a miss seldom probes more than one or two slots.
  max_slots_ = std::max(FIRST_SLOTS, power_of_two_at_least(capacity / 64));
  if (capacity != 0) seen_.assign(SEEN_BITS / 64, 0);
  note_growing();
}

// The more marks are set, the more often a new word passes for one seen
// before, so past SEEN_LIMIT they start again.
void OutputCache::forget_seen() {
  std::fill(seen_.begin(), seen_.end(), 0);
  seen_count_ = 0;
}

std::size_t OutputCache::slot_of(std::uint32_t hash, std::uint32_t ref) const {
  const std::size_t mask = slots_.size() - 1;
  const std::uint64_t wanted = (std::uint64_t{hash} << 32) | (std::uint64_t{ref} + 1);
  std::size_t i = hash & mask;
  while (slots_[i] != wanted) i = (i + 1) & mask;
  return i;
}

// Linear probing's deletion: the slots after it that would no longer be
// reached from their hash move back into the gap.
void OutputCache::erase_slot(std::size_t i) {
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t j = (i + 1) & mask; slots_[j] != 0; j = (j + 1) & mask) {
    const std::size_t home = static_cast<std::uint32_t>(slots_[j] >> 32) & mask;
    // Whether home lies cyclically in (i, j]: then the entry stays.
    const bool stays = i <= j ? (home > i && home <= j) : (home > i || home <= j);
    if (stays) continue;
    slots_[i] = slots_[j];
    i = j;
  }
  slots_[i] = 0;
  --entries_;
}

void OutputCache::reuse_next_chunk() {
  if (!chunks_.empty()) chunk_ = chunk_ + 1 < max_chunks_ ? chunk_ + 1 : 0;
  // A chunk taken is filled: its pages are made present with it.
  if (chunk_ == chunks_.size()) {
    chunks_.emplace_back(chunk_size_);
    heads_used_.push_back(0);
    apart_used_.push_back(0);
    return;
  }
  // The heads move towards the chunk's start, the bytes apart towards its
  // end: those of each head lie below those of the heads before it, so
  // neither move overwrites what is still to be read.
  char* base = chunks_[chunk_].get();
  const std::size_t end = heads_used_[chunk_];
  std::size_t kept = 0;
  std::size_t apart_from = chunk_size_;
  for (std::size_t at = 0; at < end;) {
    char* entry = base + at;
    const std::size_t size = head_size(entry);
    const std::uint32_t sizes = field_at(entry, SIZES);
    const std::uint32_t hash = field_at(entry, HASH);
    const std::size_t slot = slot_of(hash, static_cast<std::uint32_t>(chunk_ << CHUNK_BITS | at));
    if (sizes & FOUND_MARK) {
      set_field(entry, SIZES, sizes & ~FOUND_MARK);
      const std::uint32_t bytes_at = field_at(entry, BYTES_AT);
      if (lies_apart(sizes)) {
        const std::size_t bytes = bytes_size(entry);
        apart_from -= bytes;
        if (apart_from != bytes_at) std::memmove(base + apart_from, base + bytes_at, bytes);
        set_field(entry, BYTES_AT, static_cast<std::uint32_t>(apart_from));
      } else {
        set_field(entry, BYTES_AT, static_cast<std::uint32_t>(bytes_at - at + kept));  // they move with it
      }
      if (kept != at) std::memmove(base + kept, entry, size);
      slots_[slot] = (std::uint64_t{hash} << 32) | (std::uint64_t{static_cast<std::uint32_t>(chunk_ << CHUNK_BITS | kept)} + 1);
      kept += size;
    } else {
      erase_slot(slot);
    }
    at += size;
  }
  heads_used_[chunk_] = kept;
  apart_used_[chunk_] = chunk_size_ - apart_from;
}

WordNote OutputCache::keep(std::uint32_t hash, std::string_view word, std::string_view first, std::string_view second,
                           std::string_view tag) {
  const std::size_t bytes = first.size() + second.size();
  const bool apart = bytes >= BYTES_APART;
  const std::size_t head = HEADER_SIZE + word.size() + tag.size() + (apart ? 0 : bytes);
  const std::size_t size = head + (apart ? bytes : 0);
  if (size > chunk_size_ || word.size() > MAX_WORD || tag.size() > MAX_TAG) return {};
  if (slots_.size() < FIRST_SLOTS) slots_.assign(FIRST_SLOTS, 0);
  const auto room = [this, size] {
    return !chunks_.empty() && heads_used_[chunk_] + apart_used_[chunk_] + size <= chunk_size_;
  };
  // Each turn over the chunks takes the marks off what it keeps, so two
  // turns make room for anything that fits a chunk.
  for (std::size_t turns = 0; turns <= 2 * max_chunks_; ++turns) {
    if (2 * (entries_ + 1) > slots_.size() && slots_.size() < max_slots_) grow_table();
    if (room() && 2 * (entries_ + 1) <= slots_.size()) break;
    reuse_next_chunk();
  }
  if (!room() || 2 * (entries_ + 1) > slots_.size()) {
    note_growing();
    return {};
  }
  char* base = chunks_[chunk_].get();
  const std::size_t used = heads_used_[chunk_];
  const std::uint32_t ref = static_cast<std::uint32_t>(chunk_ << CHUNK_BITS | used);
  char* entry = base + used;
  if (apart) apart_used_[chunk_] += bytes;
  const std::size_t bytes_at = apart ? chunk_size_ - apart_used_[chunk_] : used + head - bytes;
  const std::uint32_t fields[] = {static_cast<std::uint32_t>(word.size() | tag.size() << 16) | (apart ? APART_MARK : 0),
                                  static_cast<std::uint32_t>(first.size()),
                                  static_cast<std::uint32_t>(second.size()),
                                  hash,
                                  0,
                                  static_cast<std::uint32_t>(bytes_at)};
  static_assert(sizeof fields == HEADER_SIZE);
  std::memcpy(entry, fields, HEADER_SIZE);
  char* at = entry + HEADER_SIZE;
  for (const std::string_view part : {word, tag}) {
    if (!part.empty()) std::memcpy(at, part.data(), part.size());
    at += part.size();
  }
  at = base + bytes_at;
  for (const std::string_view part : {first, second}) {
    if (!part.empty()) std::memcpy(at, part.data(), part.size());
    at += part.size();
  }
  heads_used_[chunk_] = used + head;

  const std::size_t mask = slots_.size() - 1;
  std::size_t i = hash & mask;
  while (slots_[i] != 0) i = (i + 1) & mask;
  slots_[i] = (std::uint64_t{hash} << 32) | (std::uint64_t{ref} + 1);
  ++entries_;
  note_growing();
  return WordNote(entry + NOTE * sizeof(std::uint32_t));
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

}  // namespace dralvex
