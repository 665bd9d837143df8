// The order of a reading's English, piece by piece, as the result line
// shows it: render_english joins the pieces as they come.
#ifndef DRALVEX_ANALYSIS_ENGLISH_PIECES_H_
#define DRALVEX_ANALYSIS_ENGLISH_PIECES_H_

#include <cstdint>
#include <string>
#include <string_view>

#include "analysis/reading_sink.h"

namespace dralvex {

// One stem with its prefix and suffixes: pieces [first, last).
struct EnglishPart {
  const Morpheme* first;
  const Morpheme* last;
  const Morpheme* prefix = nullptr;
  const Morpheme* stem = nullptr;

  EnglishPart(const Morpheme* from, const Morpheme* to) : first(from), last(to) {
    for (const Morpheme* m = from; m != to; ++m) {
      if (m->role == MorphemeRole::Prefix) prefix = m;
      if (m->role == MorphemeRole::Stem) stem = m;
    }
  }
};

inline bool is_noun_suffix(const Morpheme& m) { return m.role == MorphemeRole::NounSuffix; }
inline bool is_verb_suffix(const Morpheme& m) {
  return m.role == MorphemeRole::VerbSuffix || m.role == MorphemeRole::Rover || m.role == MorphemeRole::Nominalizer;
}

// Appends a number word's English: the stem's gloss, or the tens' English
// after "maH"; a blank and the multiplier's; the closing element's
// rendering. A whole word with a fixed text has that text instead.
// `out` is a std::string or a TextBuffer.
template <typename Text>
void render_number(std::string_view word, MorphemeList pieces, Text& out);

// Hands the English of a reading of `kind` to `out`, in order:
//   out.subject(part), out.object(part)  a part's prefix (none: nothing)
//   out.gloss(morpheme)                  a suffix's or a stem's gloss
//   out.text(fixed)                      a blank or " |  " between pieces,
//                                        " (to be)", "*** NOT FOUND ***"
//   out.number(word, pieces)             a number word's English
// The pieces of each kind:
//   noun             noun suffixes " " stem
//   verb             subject " " verb suffixes " " stem " " object
//   pronoun          verb suffixes " " stem " (to be)", or noun suffixes " "
//                    stem, or the stem alone
//   adverb, conjunction, exclamation, question word: the stem
//   compound         first half " |  " second half
//   nominalized verb noun suffixes " " subject " " verb suffixes " " stem " " object
// Suffixes come last first. A kind outside 1 to 11 has no pieces.
template <typename Out>
void render_english_pieces(std::int32_t kind, std::string_view word, MorphemeList pieces, Out& out) {
  auto suffixes = [&out](const EnglishPart& part, bool (*is)(const Morpheme&)) {
    for (const Morpheme* m = part.last; m != part.first;) {
      --m;
      if (is(*m)) out.gloss(*m);
    }
  };
  auto any = [](const EnglishPart& part, bool (*is)(const Morpheme&)) {
    for (const Morpheme* m = part.first; m != part.last; ++m)
      if (is(*m)) return true;
    return false;
  };
  auto stem = [&out](const EnglishPart& part) {
    if (part.stem) out.gloss(*part.stem);
  };
  auto verb_phrase = [&](const EnglishPart& part) {
    out.subject(part);
    out.text(" ");
    suffixes(part, is_verb_suffix);
    out.text(" ");
    stem(part);
    out.text(" ");
    out.object(part);
  };
  const EnglishPart whole(pieces.begin(), pieces.end());
  switch (kind) {
    case KindNoun:
      suffixes(whole, is_noun_suffix);
      out.text(" ");
      stem(whole);
      break;
    case KindVerb:
      verb_phrase(whole);
      break;
    case KindPronoun:
      if (any(whole, is_verb_suffix)) {
        suffixes(whole, is_verb_suffix);
        out.text(" ");
        stem(whole);
        out.text(" (to be)");
      } else if (any(whole, is_noun_suffix)) {
        suffixes(whole, is_noun_suffix);
        out.text(" ");
        stem(whole);
      } else {
        stem(whole);
      }
      break;
    case KindAdverb:
    case KindConjunction:
    case KindExclamation:
    case KindQuestionWord:
      stem(whole);
      break;
    case KindNumber:
      out.number(word, pieces);
      break;
    case Compound: {
      // The second half begins at its prefix or its stem.
      const Morpheme* second = pieces.begin() + (pieces.count == 0 ? 0 : 1);
      while (second != pieces.end() && second->role != MorphemeRole::Stem && second->role != MorphemeRole::Prefix)
        ++second;
      const EnglishPart first(pieces.begin(), second);
      suffixes(first, is_noun_suffix);
      suffixes(first, is_verb_suffix);
      stem(first);
      out.text(" |  ");
      const EnglishPart last(second, pieces.end());
      if (last.prefix) {
        out.subject(last);
        suffixes(last, is_verb_suffix);
        stem(last);
        out.object(last);
      } else {
        suffixes(last, is_verb_suffix);
        suffixes(last, is_noun_suffix);
        stem(last);
      }
      break;
    }
    case NominalizedVerb:
      suffixes(whole, is_noun_suffix);
      out.text(" ");
      verb_phrase(whole);
      break;
    case NotFound:
      out.text("*** NOT FOUND ***");
      break;
    default:
      break;
  }
}

}  // namespace dralvex

#endif  // DRALVEX_ANALYSIS_ENGLISH_PIECES_H_
