#include "analysis/word_places.h"

#include <cstring>


namespace dralvex {

void WordPlaces::start(std::string_view word, const Lexicon& lexicon) {
  word_ = word;
  lexicon_ = &lexicon;
  if (++word_number_ == 0) {
    // The numbers went round: no place may look kept for this word.
    for (Place& p : places_) p.word = 0;
    word_number_ = 1;
  }
  if (places_.size() <= word.size()) grow(word.size());
  if (!word.empty()) std::memcpy(letters_.get(), word.data(), word.size());
  std::memset(letters_.get() + word.size(), 0, PACKED_BYTES);
  halves_.clear();
}

void WordPlaces::grow(std::size_t size) {
  places_.resize(size + 1);
  // Room for the word rounded up to whole packs, and two packs of zeros.
  letters_.reset(new char[size + 3 * PACKED_BYTES]);
}

void WordPlaces::append(const StemPlaces& stem, std::vector<Morpheme>& pieces) const {
  const LexiconEntry& entry = (*lexicon_)[stem.entry];
  const char* const word = word_.data();
  if (stem.prefix) {
    const std::size_t length = stem.prefix->prefix.size();
    pieces.push_back({{word + stem.stem_at - length, length}, stem.prefix->subject_gloss, stem.prefix->object_gloss,
                      MorphemeRole::Prefix, 0, -1, 0});
  }
  pieces.push_back({{word + stem.stem_at, entry.word.size()}, entry.gloss, {}, MorphemeRole::Stem, 0, stem.entry,
                    entry.category, lexicon_->classes(stem.entry)});
  std::size_t at = stem.stem_at + entry.word.size();
  while (at < stem.verbs_end) {
    const SuffixEntry& taken = *row(at, true);
    const MorphemeRole role = taken.type == ROVER                ? MorphemeRole::Rover
                              : (taken.flags & NOMINALIZER) != 0 ? MorphemeRole::Nominalizer
                                                                 : MorphemeRole::VerbSuffix;
    pieces.push_back({{word + at, taken.suffix.size()}, taken.gloss, {}, role, static_cast<std::int8_t>(taken.type), -1, 0});
    at += taken.suffix.size();
  }
  while (at < stem.nouns_end) {
    const SuffixEntry& taken = *row(at, false);
    pieces.push_back({{word + at, taken.suffix.size()}, taken.gloss, {}, MorphemeRole::NounSuffix,
                      static_cast<std::int8_t>(taken.type), -1, 0});
    at += taken.suffix.size();
  }
}

WordPlaces::Halves WordPlaces::halves(std::size_t at) const {
  const Place& p = places_[at];
  const SecondHalf* first = halves_.data() + p.first;
  return {first, first + p.count};
}

void WordPlaces::keep_halves(std::size_t at) {
  places_[at] = {word_number_, static_cast<std::uint32_t>(halves_.size()), 0};
  open_halves_ = at;
}

void WordPlaces::add_half(const SecondHalf& half) {
  halves_.push_back(half);
  ++places_[open_halves_].count;
}

}  // namespace dralvex
