#include "analysis/readable_english.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <iterator>

#include "analysis/english_tables.h"
#include "analysis/english_words.h"
#include "analysis/form_index.h"
#include "io/byte_lanes.h"
#include "lexicon/lexicon_entry.h"

namespace dralvex {

namespace {

// White space: the blank, and \t to \r; by a table, as the English is
// squeezed a byte at a time.
constexpr std::array<bool, 256> spaces() {
  std::array<bool, 256> space{};
  space[' '] = true;
  for (int c = '\t'; c <= '\r'; ++c) space[static_cast<std::size_t>(c)] = true;
  return space;
}
constexpr std::array<bool, 256> SPACES = spaces();
bool is_space(char c) { return SPACES[static_cast<unsigned char>(c)]; }

const PersonWords& words_of(Person person) { return PERSON_WORDS[static_cast<std::size_t>(person)]; }

constexpr auto VERB_SUFFIX_INDEX = index_of(VERB_SUFFIX_ENGLISH, &VerbSuffixEnglish::suffix);
constexpr auto NOUN_SUFFIX_INDEX = index_of(NOUN_SUFFIX_ENGLISH, &NounSuffixEnglish::suffix);
constexpr auto PREFIX_INDEX = index_of(PREFIX_ENGLISH, &PrefixEnglish::prefix);
static_assert(all_keyed(VERB_SUFFIX_ENGLISH, &VerbSuffixEnglish::suffix) &&
              all_keyed(NOUN_SUFFIX_ENGLISH, &NounSuffixEnglish::suffix) && all_keyed(PREFIX_ENGLISH, &PrefixEnglish::prefix));

const VerbSuffixEnglish* verb_suffix(const Morpheme& m) { return row_in(VERB_SUFFIX_ENGLISH, VERB_SUFFIX_INDEX, m.form); }
const NounSuffixEnglish* noun_suffix(const Morpheme& m) { return row_in(NOUN_SUFFIX_ENGLISH, NOUN_SUFFIX_INDEX, m.form); }

// The suffixes that make the subject "someone": the forms whose row (the
// first of the form, as a look-up finds it) says so, compared without a
// look-up.
constexpr bool is_indefinite_row(std::size_t i) {
  for (std::size_t j = 0; j < i; ++j)
    if (VERB_SUFFIX_ENGLISH[j].suffix == VERB_SUFFIX_ENGLISH[i].suffix) return false;
  return VERB_SUFFIX_ENGLISH[i].part == VerbPart::Indefinite;
}
constexpr std::size_t count_indefinite() {
  std::size_t n = 0;
  for (std::size_t i = 0; i < std::size(VERB_SUFFIX_ENGLISH); ++i) n += is_indefinite_row(i);
  return n;
}
struct IndefiniteForms {
  std::string_view forms[count_indefinite()];
};
constexpr IndefiniteForms indefinite_forms() {
  IndefiniteForms found{};
  std::size_t n = 0;
  for (std::size_t i = 0; i < std::size(VERB_SUFFIX_ENGLISH); ++i)
    if (is_indefinite_row(i)) found.forms[n++] = VERB_SUFFIX_ENGLISH[i].suffix;
  return found;
}
constexpr IndefiniteForms INDEFINITE_FORMS = indefinite_forms();

bool is_indefinite_suffix(std::string_view form) {
  for (const std::string_view indefinite : INDEFINITE_FORMS.forms)
    if (form == indefinite) return true;
  return false;
}

bool is_verb_piece(const Morpheme& m) {
  return m.role == MorphemeRole::VerbSuffix || m.role == MorphemeRole::Rover || m.role == MorphemeRole::Nominalizer;
}

// The phrases are built in TextBuffers, whose appends are inline.
void assign(TextBuffer& text, std::string_view bytes) {
  text.clear();
  text.append(bytes);
}

// A blank before what follows, unless `out` is empty or ends in one.
void blank_before(TextBuffer& out) {
  if (out.size() != 0 && out.view().back() != ' ') out.push_back(' ');
}

// Appends `text` as words: a blank before it unless `out` is empty or
// already ends in one.
void put(TextBuffer& out, std::string_view text) {
  if (text.empty()) return;
  blank_before(out);
  out.append(text);
}

// Puts `bytes` into `text` before its byte `at`.
void insert(TextBuffer& text, std::size_t at, std::string_view bytes) {
  const std::size_t size = text.size();
  char* room = text.room(bytes.size());  // may move the bytes: they are found after it
  char* begin = room - size;
  std::memmove(begin + at + bytes.size(), begin + at, size - at);
  std::memcpy(begin + at, bytes.data(), bytes.size());
  text.advance(bytes.size());
}

// Appends `text` to `out` when it has single blanks, none at its ends, and
// no other white space, as most texts have; else appends nothing and says
// so. Eight bytes at a time, each load one byte over the last, so that
// two blanks that meet across loads are seen, the last load the text's
// last eight bytes; each load is stored as it is checked, so the text is
// copied in the same pass, and counted only once it is all clean.
bool append_if_squeezed(std::string_view text, TextBuffer& out) {
  const std::size_t n = text.size();
  if (n == 0) return true;
  if (text[0] == ' ' || text[n - 1] == ' ') return false;
  if (n < 8) {
    for (std::size_t k = 0; k < n; ++k)
      if (text[k] == ' ' ? text[k + 1] == ' ' : is_space(text[k])) return false;
    out.append(text);
    return true;
  }
  constexpr std::uint64_t LOWS = byte_lanes<std::uint64_t>(0x7F);
  const auto clean = [](std::uint64_t bytes) {
    const std::uint64_t blanks = bytes ^ byte_lanes<std::uint64_t>(' ');
    // The high bit of each byte that is a blank, exactly.
    const std::uint64_t blank = ~(((blanks & LOWS) + LOWS) | blanks | LOWS);
    // A byte below the blank: \t to \r, or another control byte, which
    // the slow way then looks at.
    const std::uint64_t control = bytes_below(bytes, ' ');
    return (blank & (blank >> 8)) == 0 && control == 0;
  };
  char* const to = out.room(n);
  const auto copy = [&text, to](std::size_t at) {
    std::uint64_t bytes;
    std::memcpy(&bytes, text.data() + at, sizeof bytes);
    std::memcpy(to + at, &bytes, sizeof bytes);
    return bytes;
  };
  for (std::size_t at = 0; at + 8 < n; at += 7)
    if (!clean(copy(at))) return false;
  if (!clean(copy(n - 8))) return false;
  out.advance(n);
  return true;
}

// Appends `text` with each run of white space one blank and none at the
// ends: its runs of other bytes appended whole.
void squeezed(std::string_view text, TextBuffer& out) {
  if (append_if_squeezed(text, out)) return;
  const std::size_t n = text.size();
  std::size_t i = 0;
  bool first = true;
  while (i < n) {
    if (is_space(text[i])) {
      ++i;
      continue;
    }
    const std::size_t run = i;
    while (i < n && !is_space(text[i])) ++i;
    if (!first) out.push_back(' ');
    first = false;
    out.append(text.substr(run, i - run));
  }
}

// The first word of `phrase` and what follows it (with its blank).
std::string_view first_word(std::string_view phrase) { return phrase.substr(0, phrase.find(' ')); }
std::string_view after_first_word(std::string_view phrase) {
  const std::size_t blank = phrase.find(' ');
  return blank == std::string_view::npos ? std::string_view() : phrase.substr(blank);
}

bool starts_with_be(std::string_view phrase) { return phrase.substr(0, 3) == "be "; }

bool is_third(Person person) {
  return person == Person::HeSheIt || person == Person::They || person == Person::HeSheItThey ||
         person == Person::It || person == Person::Someone;
}

bool is_third_object(std::string_view object) {
  for (const PersonWords& row : PERSON_WORDS)
    if (row.object == object) return is_third(row.person);
  return false;
}

}  // namespace

struct ReadableEnglish::Half {
  const Morpheme* begin = nullptr;
  const Morpheme* end = nullptr;
  const Morpheme* prefix = nullptr;
  const Morpheme* stem = nullptr;

  bool any(bool (*is)(const Morpheme&)) const {
    for (const Morpheme* m = begin; m != end; ++m)
      if (is(*m)) return true;
    return false;
  }
};

// A verb's clause once its suffixes are read; its verb phrase is phrase_,
// the first word the one that agrees with the subject.
struct ReadableEnglish::Clause {
  Person subject = Person::It;
  std::string_view object;    // the object's words; empty for none
  bool object_said = false;   // -moH put it inside the phrase
  bool imperative = false;
  bool negated = false;       // the outermost phrase
  bool emphatic = false;
  bool auxiliary = false;     // the phrase's first verb inverts and takes "not"
  bool wrapped = false;       // a suffix made another phrase of the stem's
  const VerbSuffixEnglish* ending = nullptr;  // the type-9 suffix or nominalizer
};

namespace {

bool is_noun_suffix_piece(const Morpheme& m) { return m.role == MorphemeRole::NounSuffix; }

// The finite form of `verb` with a subject that agrees as `agreement`.
void put_finite(std::string_view verb, Agreement agreement, TextBuffer& out) {
  blank_before(out);
  if (verb == "be") {
    out.append(agreement == Agreement::Am ? "am" : agreement == Agreement::Is ? "is" : "are");
  } else if (verb == "can" || agreement != Agreement::Is) {
    out.append(verb);
  } else {
    append_inflected(verb, Inflection::Third, out);
  }
}

void put_inflected(std::string_view phrase, Inflection inflection, TextBuffer& out) {
  blank_before(out);
  append_inflected(phrase, inflection, out);
}

std::string_view do_form(Agreement agreement) { return agreement == Agreement::Is ? "does" : "do"; }

Inflection inflection_of(VerbForm form) {
  return form == VerbForm::Ing ? Inflection::Ing
         : form == VerbForm::Participle ? Inflection::Participle
                                        : Inflection::Infinitive;
}

}  // namespace

void ReadableEnglish::write(std::int32_t kind, MorphemeList morphemes, std::string_view english, TextBuffer& out) {
  text_.clear();
  if (kind < KindNoun || kind >= NotFound) return;
  if (kind == KindNumber) {
    squeezed(english, out);
    return;
  }
  Half halves[2];
  std::size_t count = 0;
  // A half ends where the next begins, the last at the end.
  for (const Morpheme* m = morphemes.begin(); m != morphemes.end(); ++m) {
    const MorphemeRole role = m->role;
    const bool starts = role == MorphemeRole::Prefix ||
                        (role == MorphemeRole::Stem && (m == morphemes.begin() || m[-1].role != MorphemeRole::Prefix));
    if (count == 0 || (starts && count < 2 && halves[count - 1].stem)) {
      if (count > 0) halves[count - 1].end = m;
      halves[count++].begin = m;
    }
    Half& h = halves[count - 1];
    if (role == MorphemeRole::Prefix) h.prefix = m;
    if (role == MorphemeRole::Stem && !h.stem) h.stem = m;
  }
  if (count > 0) halves[count - 1].end = morphemes.end();
  if (count == 2 && halves[0].stem && halves[1].stem && halves[1].stem->category == Noun && !halves[1].prefix) {
    // Two nouns: an English compound, the first naming the second's kind.
    assign(head_, first_sense(*halves[0].stem));
    head_.push_back(' ');
    head_.append(first_sense(*halves[1].stem));
    noun_phrase(halves[1], head_.view(), {}, false, text_);
  } else {
    for (std::size_t i = 0; i < count; ++i) half(halves[i], text_);
  }
  squeezed(text_.view(), out);
}

std::string_view ReadableEnglish::first_sense(const Morpheme& stem) {
  if (stem.entry < 0) {
    sense_.clear();
    append_sense(stem.gloss, sense_);
    return sense_;
  }
  return senses_.get(static_cast<std::size_t>(stem.entry), stem.gloss, append_sense);
}

// A stem's first sense, or the sense STEM_SENSES gives it.
std::string_view ReadableEnglish::sense_of(const Morpheme& stem) {
  for (const StemSense& row : STEM_SENSES)
    if (row.category == stem.category && row.word == stem.form) return row.sense;
  return first_sense(stem);
}

void ReadableEnglish::write_adjective(MorphemeList morphemes, TextBuffer& out) {
  text_.clear();
  if (morphemes.count == 0) return;
  for (const Morpheme* m = morphemes.begin() + 1; m != morphemes.end(); ++m) {
    const VerbSuffixEnglish* row = is_verb_piece(*m) ? verb_suffix(*m) : nullptr;
    if (row && row->part == VerbPart::Emphasis) put(text_, row->words);
  }
  const std::string_view head = sense_of(*morphemes.begin());
  put(text_, starts_with_be(head) ? head.substr(3) : head);
  squeezed(text_.view(), out);
}

void ReadableEnglish::half(const Half& h, TextBuffer& out) {
  if (!h.stem) return;
  const std::string_view head = sense_of(*h.stem);
  switch (h.stem->category) {
    case Verb:
      verb_half(h, head, out);
      return;
    case Noun:
      noun_phrase(h, head, {}, !head.empty() && head[0] >= 'A' && head[0] <= 'Z', out);
      return;
    case Pronoun: {
      const std::string_view pronoun = pronoun_object(first_word(head));
      if (h.any(is_verb_piece)) {
        // The pronoun as "to be": "it is you".
        assign(phrase_, "be ");
        phrase_.append(pronoun);
        Clause c;
        build_clause(h, c);
        say_clause(c, out);
      } else if (h.any(is_noun_suffix_piece)) {
        assign(inner_, pronoun);
        noun_phrase(h, inner_.view(), {}, true, out);
      } else {
        put(out, head);
      }
      return;
    }
    default:
      put(out, head);
      return;
  }
}

void ReadableEnglish::verb_half(const Half& h, std::string_view head, TextBuffer& out) {
  if (h.begin + 1 == h.end) {
    put(out, head);
    return;
  }
  assign(phrase_, head);
  Clause c;
  build_clause(h, c);
  const VerbPart ending = c.ending ? c.ending->part : VerbPart::Silent;
  if (ending == VerbPart::Agent) {
    // "one who serves", "ones who serve".
    bool plural = false;
    for (const Morpheme* m = h.begin; m != h.end; ++m)
      if (m->role == MorphemeRole::NounSuffix) {
        const NounSuffixEnglish* row = noun_suffix(*m);
        plural = plural || (row && row->part == NounPart::Plural);
      }
    assign(inner_, " ");
    say_statement(c, words_of(Person::Who).subject, plural ? Agreement::Are : Agreement::Is, inner_);
    noun_phrase(h, "one", inner_.view(), false, out);
  } else if (ending == VerbPart::Action) {
    inner_.clear();
    if (!c.wrapped && !c.negated && !c.emphatic && c.object.empty() && is_action_noun(phrase_.view())) {
      assign(inner_, phrase_.view());
    } else {
      if (c.negated) put(inner_, "not");
      put_inflected(phrase_.view(), Inflection::Ing, inner_);
      if (!c.object_said) put(inner_, c.object);
    }
    noun_phrase(h, inner_.view(), {}, false, out);
  } else if (h.any(is_noun_suffix_piece)) {
    // A verb of quality as the adjective of an unnamed noun: "the big one".
    const std::string_view phrase = phrase_.view();
    assign(inner_, starts_with_be(phrase) ? phrase.substr(3) : phrase);
    inner_.append(" one");
    noun_phrase(h, inner_.view(), {}, false, out);
  } else {
    say_clause(c, out);
  }
}

void ReadableEnglish::build_clause(const Half& h, Clause& c) {
  const PrefixEnglish* prefix = &NO_PREFIX_ENGLISH;
  if (h.prefix) {
    const PrefixEnglish* row = row_in(PREFIX_ENGLISH, PREFIX_INDEX, h.prefix->form);
    if (row) prefix = row;
  }
  bool indefinite = false;
  for (const Morpheme* m = h.begin; m != h.end; ++m)
    indefinite = indefinite || (is_verb_piece(*m) && is_indefinite_suffix(m->form));
  indefinite = indefinite && (!h.prefix || prefix->indefinite_object != Person::Nobody);
  c.subject = indefinite ? Person::Someone : prefix->subject;
  c.object = words_of(indefinite ? prefix->indefinite_object : prefix->object).object;
  c.imperative = prefix->imperative;
  c.auxiliary = first_word(phrase_.view()) == "be";
  adverbs_.clear();
  for (const Morpheme* m = h.stem + 1; m != h.end; ++m) {
    const VerbSuffixEnglish* row = is_verb_piece(*m) ? verb_suffix(*m) : nullptr;
    if (!row) continue;
    switch (row->part) {
      case VerbPart::Reflexive:
        c.object = words_of(c.subject).reflexive;
        break;
      case VerbPart::Reciprocal:
        c.object = "each other";
        break;
      case VerbPart::Refusal:
        if (c.imperative) {
          c.negated = true;
          break;
        }
        wrap(*row, c);
        break;
      case VerbPart::Wrap:
      case VerbPart::Cause:
        wrap(*row, c);
        break;
      case VerbPart::Negation:
        c.negated = true;
        break;
      case VerbPart::Emphasis:
        c.emphatic = true;
        break;
      case VerbPart::Undo:
        insert(phrase_, starts_with_be(phrase_.view()) ? 3 : 0, row->words);
        break;
      case VerbPart::Adverb:
        put(adverbs_, row->words);
        break;
      case VerbPart::Clause:
      case VerbPart::Purpose:
      case VerbPart::Wish:
      case VerbPart::Question:
      case VerbPart::Agent:
      case VerbPart::Action:
        c.ending = row;
        break;
      case VerbPart::Indefinite:
      case VerbPart::Silent:
        break;
    }
  }
}

// The phrase inside the verb a suffix brings: "start" "using".
void ReadableEnglish::wrap(const VerbSuffixEnglish& row, Clause& c) {
  inner_.clear();
  if (c.negated) put(inner_, "not");
  if (c.emphatic) put(inner_, "really");
  put_inflected(phrase_.view(), inflection_of(row.inner), inner_);
  assign(phrase_, row.head);
  if (row.part == VerbPart::Cause && !c.object.empty()) {
    put(phrase_, c.object);
    c.object_said = true;
  }
  put(phrase_, row.words);
  put(phrase_, inner_.view());
  c.negated = false;
  c.emphatic = false;
  c.auxiliary = row.auxiliary;
  c.wrapped = true;
}

// "I do not understand", "who serves": the subject, then the verb phrase.
void ReadableEnglish::say_statement(const Clause& c, std::string_view subject, Agreement agreement,
                                    TextBuffer& out) {
  put(out, subject);
  put(out, adverbs_.view());
  if (c.emphatic) put(out, "really");
  const std::string_view verb = first_word(phrase_.view());
  const std::string_view rest = after_first_word(phrase_.view());
  if (c.negated && c.auxiliary) {
    put_finite(verb, agreement, out);
    out.append(verb == "can" ? "not" : " not");
    out.append(rest);
  } else if (c.negated) {
    put(out, do_form(agreement));
    put(out, "not");
    put(out, phrase_.view());
  } else {
    put_finite(verb, agreement, out);
    out.append(rest);
  }
  if (!c.object_said) put(out, c.object);
}

// A relative clause says the person its noun stands for only once: a
// subject other than the third person leaves the object to the noun
// ("which I eat"); else a third-person subject is the noun, unless the
// object is in the third person too ("which eats me", "which they stop").
void ReadableEnglish::say_relative(const Clause& c, TextBuffer& out) {
  const PersonWords& subject = words_of(c.subject);
  Clause relative = c;
  if (!is_third(c.subject) || (!c.object.empty() && is_third_object(c.object))) {
    relative.object = {};
    say_statement(relative, subject.subject, subject.agreement, out);
  } else {
    say_statement(relative, {}, subject.agreement, out);
  }
}

void ReadableEnglish::say_clause(const Clause& c, TextBuffer& out) {
  const PersonWords& subject = words_of(c.subject);
  const VerbPart ending = c.ending ? c.ending->part : VerbPart::Silent;
  const std::string_view object = c.object_said ? std::string_view() : c.object;
  switch (ending) {
    case VerbPart::Question: {
      const std::string_view verb = first_word(phrase_.view());
      if (c.auxiliary) {
        put_finite(verb, subject.agreement, out);
        put(out, subject.subject);
        if (c.negated) put(out, "not");
        put(out, adverbs_.view());
        out.append(after_first_word(phrase_.view()));
      } else {
        put(out, do_form(subject.agreement));
        put(out, subject.subject);
        if (c.negated) put(out, "not");
        put(out, adverbs_.view());
        put(out, phrase_.view());
      }
      put(out, object);
      out.push_back('?');
      return;
    }
    case VerbPart::Purpose:
      put(out, c.ending->words);
      if (c.subject != Person::It) {
        put(out, "for");
        put(out, subject.object);
      }
      if (c.negated) put(out, "not");
      put(out, "to");
      put_inflected(phrase_.view(), Inflection::Infinitive, out);
      put(out, object);
      return;
    case VerbPart::Wish:
      put(out, c.ending->words);
      put(out, subject.subject);
      if (c.negated) put(out, "not");
      put_inflected(phrase_.view(), Inflection::Infinitive, out);
      put(out, object);
      return;
    case VerbPart::Clause:
      put(out, c.ending->words);
      if (c.ending->relative) {
        say_relative(c, out);
        return;
      }
      say_statement(c, subject.subject, subject.agreement, out);
      return;
    default:
      break;
  }
  if (!c.imperative) {
    say_statement(c, subject.subject, subject.agreement, out);
    return;
  }
  put(out, adverbs_.view());
  if (c.negated) put(out, "don't");
  put_inflected(phrase_.view(), Inflection::Infinitive, out);
  put(out, object);
  out.push_back('!');
}

void ReadableEnglish::noun_phrase(const Half& h, std::string_view head, std::string_view after, bool bare,
                                  TextBuffer& out) {
  const NounSuffixEnglish* preposition = nullptr;
  const NounSuffixEnglish* determiner = nullptr;
  bool plural = false;
  words_.clear();
  // From the last suffix back: the outer ones come first in English.
  for (const Morpheme* m = h.end; m != h.begin;) {
    --m;
    if (m->role != MorphemeRole::NounSuffix) continue;
    const NounSuffixEnglish* row = noun_suffix(*m);
    if (!row) continue;
    switch (row->part) {
      case NounPart::Preposition:
        if (!preposition) preposition = row;
        break;
      case NounPart::Determiner:
        if (!determiner) determiner = row;
        break;
      case NounPart::Plural:
        plural = true;
        break;
      case NounPart::Adjective:
        put(words_, row->words);
        break;
    }
  }
  if (preposition) put(out, preposition->words);
  if (determiner) {
    put(out, plural && !determiner->plural.empty() ? determiner->plural : determiner->words);
  } else if (preposition && !bare) {
    put(out, "the");
  }
  put(out, words_.view());
  blank_before(out);
  if (plural) {
    append_plural(head, out);
  } else {
    out.append(head);
  }
  out.append(after);
}

}  // namespace dralvex
