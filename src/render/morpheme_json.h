// The JSON of a morpheme's object but its form, made once and kept:
//   ,"role":R,"gloss":G,"category":C,"label":L}   (a stem)
//   ,"role":R,"gloss":G,"object":O,"label":L}     (a prefix)
//   ,"role":R,"gloss":G,"label":L}                (any other)
// It depends on the role, the texts and the category alone, and a text of
// a few hundred morphemes (the affixes, the stems of the lexicon) makes up
// nearly every word, so the escaping is done once per morpheme, not once
// per word.
//
// A kept object is found by the places of the morpheme's texts (which stay
// put in the lexicon and the affix tables) and then taken only where its
// role, category and texts are the same byte for byte, so a text that
// changed in its place (a lexicon that grew, a label made anew for each
// word) gets its object made anew. The table of slots doubles as it fills
// (a lexicon's worth of stems fits); what is kept is bounded: past
// KEPT_BYTES, or half of MOST_SLOTS, it is all forgotten and made again as
// the morphemes come.
#ifndef DRALVEX_RENDER_MORPHEME_JSON_H_
#define DRALVEX_RENDER_MORPHEME_JSON_H_

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/reading_sink.h"

namespace dralvex {

class MorphemeJson {
 public:
  MorphemeJson();

  // The object of `m` with the label `label`, from after the form's value
  // to its closing brace; valid until the next call.
  std::string_view after_form(const Morpheme& m, std::string_view label) {
    if (m.gloss.size() + m.object_gloss.size() + label.size() > LONGEST_KEPT) return made_anew(m, label);
    const std::uint64_t shape = shape_of(m, label);
    const std::uint64_t key = key_of(m, label, shape);
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = index_of(key, mask);; i = (i + 1) & mask) {
      Slot& slot = slots_[i];
      if (slot.key == key) {
        if (slot.shape == shape && slot.category == m.category && same_texts(slot, m, label))
          return {kept_.data() + slot.json_at, slot.json_size};
        return make(slot, key, m, label);  // what stood in these places before
      }
      if (slot.key == 0) return make(slot, key, m, label);
    }
  }

  // Bounds of what is kept.
  static constexpr std::size_t KEPT_BYTES = std::size_t{4} << 20;
  static constexpr std::size_t FIRST_SLOTS = 4096, MOST_SLOTS = 65536;

 private:
  // Texts longer than this together are written each time, not kept.
  static constexpr std::size_t LONGEST_KEPT = 1024;

  struct Slot {
    std::uint64_t key = 0;    // 0: empty
    std::uint64_t shape = 0;  // the sizes of the texts and the role, shape_of()
    std::uint32_t at = 0;     // in kept_: the gloss, the object and the label
    std::uint32_t json_at = 0, json_size = 0;  // in kept_, right after them
    std::int32_t category = 0;
  };

  // The sizes of the gloss, the object and the label (each at most
  // LONGEST_KEPT where kept) and the role, in one number.
  static std::uint64_t shape_of(const Morpheme& m, std::string_view label) {
    return m.gloss.size() | m.object_gloss.size() << 16 | static_cast<std::uint64_t>(label.size()) << 32 |
           static_cast<std::uint64_t>(m.role) << 48;
  }
  // A number of the places of the texts, their shape and the category, never 0.
  static std::uint64_t key_of(const Morpheme& m, std::string_view label, std::uint64_t shape) {
    const auto place = [](std::string_view text) {
      return static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(text.data()));
    };
    const auto turned = [](std::uint64_t x, int bits) { return x << bits | x >> (64 - bits); };
    const std::uint64_t mixed = place(m.gloss) ^ turned(place(label), 21) ^ turned(place(m.object_gloss), 42) ^
                                turned(shape, 7) ^ static_cast<std::uint32_t>(m.category);
    return (mixed * 0x9e3779b97f4a7c15u) | 1;
  }
  // The slot a key is looked for from: bits of the product that all its
  // bits reach.
  static std::size_t index_of(std::uint64_t key, std::size_t mask) { return (key >> 32) & mask; }
  bool same_texts(const Slot& slot, const Morpheme& m, std::string_view label) const {
    const char* at = kept_.data() + slot.at;
    return same_bytes(at, m.gloss) && same_bytes(at + m.gloss.size(), m.object_gloss) &&
           same_bytes(at + m.gloss.size() + m.object_gloss.size(), label);
  }
  // Whether `text` is the bytes at `at`: up to 16 as two pieces that may
  // overlap, compared at once.
  static bool same_bytes(const char* at, std::string_view text) {
    const std::size_t n = text.size();
    const char* b = text.data();
    const auto load8 = [](const char* p) {
      std::uint64_t x;
      std::memcpy(&x, p, 8);
      return x;
    };
    const auto load4 = [](const char* p) {
      std::uint32_t x;
      std::memcpy(&x, p, 4);
      return x;
    };
    if (n > 16) return std::memcmp(at, b, n) == 0;
    if (n >= 8) return ((load8(at) ^ load8(b)) | (load8(at + n - 8) ^ load8(b + n - 8))) == 0;
    if (n >= 4) return ((load4(at) ^ load4(b)) | (load4(at + n - 4) ^ load4(b + n - 4))) == 0;
    return n == 0 || (at[0] == b[0] && at[n / 2] == b[n / 2] && at[n - 1] == b[n - 1]);
  }
  std::string_view made_anew(const Morpheme& m, std::string_view label);
  std::string_view make(Slot& slot, std::uint64_t key, const Morpheme& m, std::string_view label);
  // Makes room for one more slot: twice the slots, or none used.
  void make_slot();
  Slot& free_slot(std::uint64_t key);
  void forget();

  std::vector<Slot> slots_;
  std::size_t used_ = 0;
  std::string kept_;
  std::string made_;  // an object too long to keep
};

}  // namespace dralvex

#endif  // DRALVEX_RENDER_MORPHEME_JSON_H_
