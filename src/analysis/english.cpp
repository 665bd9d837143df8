#include "analysis/english.h"

#include <iterator>

#include "analysis/number_tables.h"

namespace dralvex {

namespace {

constexpr std::string_view NOT_FOUND_TEXT = "*** NOT FOUND ***";

bool is_noun_suffix(const Morpheme& m) { return m.role == MorphemeRole::NounSuffix; }
bool is_verb_suffix(const Morpheme& m) {
  return m.role == MorphemeRole::VerbSuffix || m.role == MorphemeRole::Rover || m.role == MorphemeRole::Nominalizer;
}

// The glosses of the pieces in [first, last) that `is` picks, last first.
template <typename Is>
void append_reversed(const Morpheme* first, const Morpheme* last, Is is, std::string& out) {
  for (const Morpheme* m = last; m != first;) {
    --m;
    if (is(*m)) out += m->gloss;
  }
}

template <typename Is>
bool any(const Morpheme* first, const Morpheme* last, Is is) {
  for (const Morpheme* m = first; m != last; ++m)
    if (is(*m)) return true;
  return false;
}

// One stem with its prefix and suffixes: pieces [first, last).
struct Part {
  const Morpheme* first;
  const Morpheme* last;
  const Morpheme* prefix = nullptr;
  std::string_view gloss;  // the stem's

  explicit Part(const Morpheme* from, const Morpheme* to) : first(from), last(to) {
    for (const Morpheme* m = from; m != to; ++m) {
      if (m->role == MorphemeRole::Prefix) prefix = m;
      if (m->role == MorphemeRole::Stem) gloss = m->gloss;
    }
  }
  std::string_view subject() const { return prefix ? prefix->gloss : std::string_view(); }
  std::string_view object() const { return prefix ? prefix->object_gloss : std::string_view(); }
  void nouns(std::string& out) const { append_reversed(first, last, is_noun_suffix, out); }
  void verbs(std::string& out) const { append_reversed(first, last, is_verb_suffix, out); }
  // subject " " verb suffixes " " stem " " object
  void verb_phrase(std::string& out) const {
    out += subject();
    out += ' ';
    verbs(out);
    out += ' ';
    out += gloss;
    out += ' ';
    out += object();
  }
};

// A number word: the stem's gloss, or the tens' English after "maH"; a
// blank and the multiplier's; the closing element's rendering. A whole word
// with a fixed text has that text instead.
void render_number(std::string_view word, MorphemeList pieces, std::string& out) {
  const Morpheme* closing = nullptr;
  const Morpheme* multiplier = nullptr;
  bool tens = false;
  for (const Morpheme& m : pieces) {
    if (m.role == MorphemeRole::Closing) closing = &m;
    if (m.role == MorphemeRole::Multiplier) multiplier = &m;
    if (m.role == MorphemeRole::Tens) tens = true;
  }
  const ClosingElement* element = nullptr;
  for (const ClosingElement& row : CLOSING_ELEMENTS)
    if (closing && row.element == closing->form) element = &row;
  if (element) {
    if (const TextPair* special = find_key(element->specials, element->special_count, word)) {
      out += special->text;
      return;
    }
  }
  const std::size_t start = out.size();
  if (pieces.count == 0) return;
  const std::string_view stem = pieces.first->form;
  const TextPair* ten = tens ? find_key(TENS, std::size(TENS), stem) : nullptr;
  out += ten ? ten->text : pieces.first->gloss;
  if (multiplier) {
    out += ' ';
    out += multiplier->gloss;
  }
  if (element == nullptr) return;
  if (element->rendering == Rendering::Append) {
    out += ' ';
    out += element->gloss;
    return;
  }
  if (out.size() > start && out.back() == 'y') {
    out.back() = 'i';
    out += 'e';
  }
  out += "th";
}

// The halves of a compound: the second begins at its prefix or its stem.
void render_compound(MorphemeList pieces, std::string& out) {
  const Morpheme* second = pieces.begin() + (pieces.count == 0 ? 0 : 1);
  while (second != pieces.end() && second->role != MorphemeRole::Stem && second->role != MorphemeRole::Prefix)
    ++second;
  const Part first(pieces.begin(), second);
  first.nouns(out);
  first.verbs(out);
  out += first.gloss;
  out += " |  ";
  const Part last(second, pieces.end());
  if (last.prefix) {
    out += last.subject();
    last.verbs(out);
    out += last.gloss;
    out += last.object();
    return;
  }
  last.verbs(out);
  last.nouns(out);
  out += last.gloss;
}

}  // namespace

void render_english(std::int32_t kind, std::string_view word, MorphemeList pieces, std::string& english) {
  const Part whole(pieces.begin(), pieces.end());
  switch (kind) {
    case KindNoun:
      whole.nouns(english);
      english += ' ';
      english += whole.gloss;
      break;
    case KindVerb:
      whole.verb_phrase(english);
      break;
    case KindPronoun:
      if (any(whole.first, whole.last, is_verb_suffix)) {
        whole.verbs(english);
        english += ' ';
        english += whole.gloss;
        english += " (to be)";
      } else if (any(whole.first, whole.last, is_noun_suffix)) {
        whole.nouns(english);
        english += ' ';
        english += whole.gloss;
      } else {
        english += whole.gloss;
      }
      break;
    case KindAdverb:
    case KindConjunction:
    case KindExclamation:
    case KindQuestionWord:
      english += whole.gloss;
      break;
    case KindNumber:
      render_number(word, pieces, english);
      break;
    case Compound:
      render_compound(pieces, english);
      break;
    case NominalizedVerb:
      whole.nouns(english);
      english += ' ';
      whole.verb_phrase(english);
      break;
    case NotFound:
      english += NOT_FOUND_TEXT;
      break;
    default:
      break;
  }
}

}  // namespace dralvex
