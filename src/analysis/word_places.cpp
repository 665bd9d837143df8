/*
 * Turns stems given as places of one word into morpheme pieces or straight into English, and keeps
 * the second halves of compounds by the place they begin at. start() comes first for each word;
 * the suffix runs then note which table row they took at each place, and append() and
 * append_english() step through those notes again instead of matching anew. The lists of second
 * halves lie one after another in a single vector, and a place's list counts only while its stamp
 * equals the current word's number.
 */
#include "analysis/word_places.h"

#include <cstring>

#include "analysis/english.h"


namespace dralvex {

void WordPlaces::start(std::string_view word, const Lexicon& lexicon) {
  word_ = word;
  lexicon_ = &lexicon;
  // Raising the number makes each place kept for the word before count as unknown, without a pass
  // over the places. Zero is kept for places that were never filled.
  if (++word_number_ == 0) {
    // The numbers went round: no place may look kept for this word.
    for (Place& p : places_) p.word = 0;
    word_number_ = 1;
  }
  // Places include the one after the last letter, so a word of 5 bytes needs 6 of them. The
  // buffers are reused for shorter words.
  if (places_.size() <= word.size()) grow(word.size());
  TextBuffer::put(letters_.get(), word);
  // A longer word before may have left letters here, which the affix index would otherwise read as
  // part of this word.
  std::memset(letters_.get() + word.size(), 0, PACKED_BYTES);
  halves_.clear();
}

// The letters are not carried over, so this must run before the word is copied in.
void WordPlaces::grow(std::size_t size) {
  places_.resize(size + 1);
  // Room for the word rounded up to whole packs, and two packs of zeros.
  letters_.reset(new char[size + 3 * PACKED_BYTES]);
  // Both row arrays start uninitialised: an element means something only where a run has taken a
  // suffix.
  noun_rows_.reset(new std::uint8_t[size + 1]);
  verb_rows_.reset(new std::uint8_t[size + 1]);
}

// The pieces view the caller's word, not the padded copy, which the next word overwrites.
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
  // Each step is the length of the suffix taken, so `verbs_end` must fall on a suffix boundary. A
  // 3-letter stem at 2 with one 3-letter verb suffix goes from 5 to 8, where the noun suffixes
  // begin.
  while (at < stem.verbs_end) {
    const SuffixEntry& taken = this->taken(at, true);
    const MorphemeRole role = taken.type == ROVER                ? MorphemeRole::Rover
                              : (taken.flags & NOMINALIZER) != 0 ? MorphemeRole::Nominalizer
                                                                 : MorphemeRole::VerbSuffix;
    pieces.push_back({{word + at, taken.suffix.size()}, taken.gloss, {}, role, static_cast<std::int8_t>(taken.type), -1, 0});
    at += taken.suffix.size();
  }
  while (at < stem.nouns_end) {
    const SuffixEntry& taken = this->taken(at, false);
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

// Writes texts into room taken before.
struct Writer {
  char* at;
  void put(std::string_view text) { at = TextBuffer::put(at, text); }
  void blank() { *at++ = ' '; }
  // The last suffix comes first, as English order needs, and no blank is put between the glosses.
  void backwards(const SuffixEntry* const* rows, std::size_t count) {
    while (count > 0) put(rows[--count]->gloss);
  }
};

// The most bytes the fixed texts of one English take: blanks, " (to be)"
// or " |  ".
constexpr std::size_t FIXED_TEXT_BYTES = 16;

}  // namespace

void WordPlaces::append_english(std::int32_t kind, const StemPlaces& stem, const StemPlaces* second,
                                TextBuffer& english) const {
  // An upper bound, not the exact length: some kinds leave out glosses counted here.
  std::size_t bytes = FIXED_TEXT_BYTES;
  // The suffix rows of a half, their glosses counted in `bytes`; false when
  // it has more than a fixed array holds, for which the pieces are
  // rendered instead.
  auto read = [this, &bytes](const StemPlaces& half, HalfGlosses& out) {
    bytes += (*lexicon_)[half.entry].gloss.size();
    if (half.prefix) bytes += half.prefix->subject_gloss.size() + half.prefix->object_gloss.size();
    std::size_t at = half.stem_at + (*lexicon_)[half.entry].word.size();
    for (; at < half.verbs_end; at += out.verbs[out.verb_count++]->suffix.size()) {
      // 32 suffixes still fit; a 33rd gives up on the arrays.
      if (out.verb_count == HalfGlosses::MOST) return false;
      out.verbs[out.verb_count] = &taken(at, true);
      bytes += out.verbs[out.verb_count]->gloss.size();
    }
    for (; at < half.nouns_end; at += out.nouns[out.noun_count++]->suffix.size()) {
      if (out.noun_count == HalfGlosses::MOST) return false;
      out.nouns[out.noun_count] = &taken(at, false);
      bytes += out.nouns[out.noun_count]->gloss.size();
    }
    return true;
  };
  HalfGlosses first;
  HalfGlosses last;
  // Nothing has been written to `english` yet, so the fallback starts clean.
  if (!read(stem, first) || (second && !read(*second, last))) {
    std::vector<Morpheme> pieces;
    append(stem, pieces);
    if (second) append(*second, pieces);
    return render_english(kind, word_, {pieces.data(), pieces.size()}, english);
  }
  const std::string_view gloss = (*lexicon_)[stem.entry].gloss;
  const std::string_view subject = stem.prefix ? stem.prefix->subject_gloss : std::string_view();
  const std::string_view object = stem.prefix ? stem.prefix->object_gloss : std::string_view();
  // The writer checks no bounds, so all the room is taken at once, before the first byte.
  char* const start = english.room(bytes);
  Writer out{start};
  switch (kind) {
    case KindNoun:
      out.backwards(first.nouns, first.noun_count);
      out.blank();
      out.put(gloss);
      break;
    case NominalizedVerb:
      // A verb made a noun: its noun suffixes, then the English of a verb.
      out.backwards(first.nouns, first.noun_count);
      out.blank();
      [[fallthrough]];
    // The blanks stay even where a part is empty: a verb without affixes gives two blanks, its
    // gloss and one more blank.
    case KindVerb:
      out.put(subject);
      out.blank();
      out.backwards(first.verbs, first.verb_count);
      out.blank();
      out.put(gloss);
      out.blank();
      out.put(object);
      break;
    case KindPronoun:
      // Verb suffixes decide first; noun suffixes beside them would not show in the English.
      if (first.verb_count > 0) {
        out.backwards(first.verbs, first.verb_count);
        out.blank();
        out.put(gloss);
        out.put(" (to be)");
      } else if (first.noun_count > 0) {
        out.backwards(first.nouns, first.noun_count);
        out.blank();
        out.put(gloss);
      } else {
        out.put(gloss);
      }
      break;
    case KindAdverb:
    case KindConjunction:
    case KindExclamation:
    case KindQuestionWord:
      out.put(gloss);
      break;
    case Compound: {
      out.backwards(first.nouns, first.noun_count);
      out.backwards(first.verbs, first.verb_count);
      out.put(gloss);
      out.put(" |  ");
      // A compound must come with a second half. Its noun suffixes are written only when it has no
      // prefix, and a prefix on the first half is not written at all.
      const StemPlaces& half = *second;
      if (half.prefix) out.put(half.prefix->subject_gloss);
      out.backwards(last.verbs, last.verb_count);
      if (!half.prefix) out.backwards(last.nouns, last.noun_count);
      out.put((*lexicon_)[half.entry].gloss);
      if (half.prefix) out.put(half.prefix->object_gloss);
      break;
    }
    default:
      break;
  }
  // Only the bytes really written are added to the buffer.
  english.advance(static_cast<std::size_t>(out.at - start));
}

// An empty list counts as known too. With 3 halves held, a list opened here starts at index 3, and
// two calls of add_half() make it cover 3 and 4. Finish one list before opening the next, or their
// halves would mix.
void WordPlaces::keep_halves(std::size_t at) {
  places_[at] = {word_number_, static_cast<std::uint32_t>(halves_.size()), 0};
  open_halves_ = at;
}

void WordPlaces::add_half(const SecondHalf& half) {
  // Growth can move the vector, so a Halves taken before this call must not be used after it.
  halves_.push_back(half);
  ++places_[open_halves_].count;
}

}  // namespace dralvex
