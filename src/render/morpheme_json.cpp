/*
 * Makes the JSON of a morpheme after its form and keeps it in one string, found again through an
 * open-addressing table. A lookup that misses ends in make(), which appends the raw texts and then
 * the finished object to kept_; a later hit is checked against those texts. Slots hold offsets,
 * not pointers, so kept_ may move as it grows. Texts too long to keep are written into made_ and
 * leave the table alone.
 */
#include "render/morpheme_json.h"

#include <algorithm>
#include <charconv>
#include <cstring>

#include "render/json_string.h"

namespace dralvex {

namespace {

template <std::size_t N>
char* put_constant(char* at, const char (&constant)[N]) {
  std::memcpy(at, constant, N - 1);
  return at + N - 1;
}

// The most bytes of the object but its texts: the names, the longest role,
// a category's digits.
constexpr std::size_t OBJECT_ROOM = 96;

// Writes the object of `m` at `at`; returns its end.
char* put_object(char* at, const Morpheme& m, std::string_view label) {
  at = put_constant(at, ",\"role\":\"");
  const std::string_view role = morpheme_role_name(m.role);  // lower-case letters and blanks
  std::memcpy(at, role.data(), role.size());
  at = put_constant(at + role.size(), "\",\"gloss\":");
  at = put_json_string(at, m.gloss);
  if (m.role == MorphemeRole::Stem) {
    at = put_constant(at, ",\"category\":");
    // An int32 takes at most 11 characters, as in -2147483648, so the conversion cannot run out of
    // room.
    at = std::to_chars(at, at + 12, m.category).ptr;
  } else if (m.role == MorphemeRole::Prefix) {
    at = put_constant(at, ",\"object\":");
    at = put_json_string(at, m.object_gloss);
  }
  at = put_constant(at, ",\"label\":");
  at = put_json_string(at, label);
  *at++ = '}';
  return at;
}

std::size_t object_room(const Morpheme& m, std::string_view label) {
  return OBJECT_ROOM + json_string_room(m.gloss.size()) + json_string_room(m.object_gloss.size()) +
         json_string_room(label.size());
}

}  // namespace

MorphemeJson::MorphemeJson() : slots_(FIRST_SLOTS) {}

std::string_view MorphemeJson::made_anew(const Morpheme& m, std::string_view label) {
  made_.resize(object_room(m, label));
  return {made_.data(), static_cast<std::size_t>(put_object(made_.data(), m, label) - made_.data())};
}

std::string_view MorphemeJson::make(Slot& slot, std::uint64_t key, const Morpheme& m, std::string_view label) {
  const std::size_t texts = m.gloss.size() + m.object_gloss.size() + label.size();
  const std::size_t room = object_room(m, label);
  Slot* to = &slot;
  if (kept_.size() + texts + room > KEPT_BYTES) {
    forget();
    // The table is empty now, so the key's home slot is free, and `slot` may be another one.
    to = &slots_[index_of(key, slots_.size() - 1)];
  }
  // A slot whose texts changed is written over and not counted again; its old bytes stay in kept_
  // until forget().
  if (to->key == 0) {
    // At most half the slots are used, so probing meets an empty one: the 2049th key turns 4096
    // slots into 8192. That replaces the table, so `slot` must not be used afterwards.
    if (used_ + 1 > slots_.size() / 2) {
      make_slot();
      to = &free_slot(key);
    }
    ++used_;
  }
  // Taken only here, since make_slot() may have emptied kept_.
  const std::size_t at = kept_.size();
  kept_.resize(at + texts + room);
  char* const first = kept_.data() + at;
  char* write = first;
  for (std::string_view text : {m.gloss, m.object_gloss, label}) {
    if (!text.empty()) std::memcpy(write, text.data(), text.size());
    write += text.size();
  }
  const char* const json_end = put_object(write, m, label);
  const auto json_size = static_cast<std::size_t>(json_end - write);
  kept_.resize(at + texts + json_size);
  *to = {key,
         shape_of(m, label),
         static_cast<std::uint32_t>(at),
         static_cast<std::uint32_t>(at + texts),
         static_cast<std::uint32_t>(json_size),
         m.category};
  return {kept_.data() + at + texts, json_size};
}

MorphemeJson::Slot& MorphemeJson::free_slot(std::uint64_t key) {
  const std::size_t mask = slots_.size() - 1;
  std::size_t i = index_of(key, mask);
  while (slots_[i].key != 0) i = (i + 1) & mask;
  return slots_[i];
}

void MorphemeJson::make_slot() {
  if (slots_.size() >= MOST_SLOTS) return forget();
  std::vector<Slot> old(slots_.size() * 2);
  old.swap(slots_);
  for (const Slot& slot : old)
    if (slot.key != 0) free_slot(slot.key) = slot;
}

void MorphemeJson::forget() {
  std::fill(slots_.begin(), slots_.end(), Slot{});
  used_ = 0;
  kept_.clear();
}

}  // namespace dralvex
