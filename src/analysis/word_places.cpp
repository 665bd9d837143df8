#include "analysis/word_places.h"

#include <cstring>

#include "analysis/english.h"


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

namespace {

// The glosses of one half's suffixes, in word order, by table.
struct HalfGlosses {
  // No word has more suffixes than letters; most have a few.
  static constexpr std::size_t MOST = 32;
  const SuffixEntry* verbs[MOST];
  const SuffixEntry* nouns[MOST];
  std::size_t verb_count = 0;
  std::size_t noun_count = 0;
};

void put_backwards(const SuffixEntry* const* rows, std::size_t count, TextBuffer& out) {
  while (count > 0) out.append(rows[--count]->gloss);
}

}  // namespace

void WordPlaces::append_english(std::int32_t kind, const StemPlaces& stem, const StemPlaces* second,
                                TextBuffer& english) const {
  // The suffix rows of a half; false when it has more than a fixed array
  // holds, for which the pieces are rendered instead.
  auto read = [this](const StemPlaces& half, HalfGlosses& out) {
    std::size_t at = half.stem_at + (*lexicon_)[half.entry].word.size();
    for (; at < half.verbs_end; at += out.verbs[out.verb_count++]->suffix.size())
      if (out.verb_count == HalfGlosses::MOST || !(out.verbs[out.verb_count] = row(at, true))) return false;
    for (; at < half.nouns_end; at += out.nouns[out.noun_count++]->suffix.size())
      if (out.noun_count == HalfGlosses::MOST || !(out.nouns[out.noun_count] = row(at, false))) return false;
    return true;
  };
  HalfGlosses first;
  HalfGlosses last;
  if (!read(stem, first) || (second && !read(*second, last))) {
    std::vector<Morpheme> pieces;
    append(stem, pieces);
    if (second) append(*second, pieces);
    return render_english(kind, word_, {pieces.data(), pieces.size()}, english);
  }
  const std::string_view gloss = (*lexicon_)[stem.entry].gloss;
  const std::string_view subject = stem.prefix ? stem.prefix->subject_gloss : std::string_view();
  const std::string_view object = stem.prefix ? stem.prefix->object_gloss : std::string_view();
  switch (kind) {
    case KindNoun:
      put_backwards(first.nouns, first.noun_count, english);
      english.push_back(' ');
      english.append(gloss);
      break;
    case KindVerb:
      english.append(subject);
      english.push_back(' ');
      put_backwards(first.verbs, first.verb_count, english);
      english.push_back(' ');
      english.append(gloss);
      english.push_back(' ');
      english.append(object);
      break;
    case KindPronoun:
      if (first.verb_count > 0) {
        put_backwards(first.verbs, first.verb_count, english);
        english.push_back(' ');
        english.append(gloss);
        english.append(" (to be)");
      } else if (first.noun_count > 0) {
        put_backwards(first.nouns, first.noun_count, english);
        english.push_back(' ');
        english.append(gloss);
      } else {
        english.append(gloss);
      }
      break;
    case KindAdverb:
    case KindConjunction:
    case KindExclamation:
    case KindQuestionWord:
      english.append(gloss);
      break;
    case Compound: {
      put_backwards(first.nouns, first.noun_count, english);
      put_backwards(first.verbs, first.verb_count, english);
      english.append(gloss);
      english.append(" |  ");
      const StemPlaces& half = *second;
      if (half.prefix) english.append(half.prefix->subject_gloss);
      put_backwards(last.verbs, last.verb_count, english);
      if (!half.prefix) put_backwards(last.nouns, last.noun_count, english);
      english.append((*lexicon_)[half.entry].gloss);
      if (half.prefix) english.append(half.prefix->object_gloss);
      break;
    }
    case NominalizedVerb:
      put_backwards(first.nouns, first.noun_count, english);
      english.push_back(' ');
      english.append(subject);
      english.push_back(' ');
      put_backwards(first.verbs, first.verb_count, english);
      english.push_back(' ');
      english.append(gloss);
      english.push_back(' ');
      english.append(object);
      break;
    default:
      break;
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
