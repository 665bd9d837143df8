#include "analysis/word_grammar.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <iterator>

#include "analysis/affix_labels.h"
#include "analysis/english_pieces.h"
#include "lexicon/lexicon.h"

namespace dralvex {

namespace {

constexpr std::size_t NPOS = static_cast<std::size_t>(-1);

bool is_space(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && is_space(text.front())) text.remove_prefix(1);
  while (!text.empty() && is_space(text.back())) text.remove_suffix(1);
  return text;
}

// A gloss's first sense: up to its first comma or semicolon, trimmed.
std::string_view first_sense(std::string_view gloss) {
  std::size_t end = 0;
  while (end < gloss.size() && gloss[end] != ',' && gloss[end] != ';') ++end;
  return trimmed(gloss.substr(0, end));
}

// Appends to the texts of the reading being taken; a text written is known
// by its place there until the reading is complete.
struct Writer {
  std::string& text;

  void put(char c) { text += c; }
  void put(std::string_view bytes) { text.append(bytes.data(), bytes.size()); }
  std::size_t at() const { return text.size(); }
};

// A text that is either `fixed` (it stays put) or the bytes written since `begin`.
struct Written {
  std::string_view fixed;
  std::size_t begin = 0, end = 0;
  bool own = false;
};

Written since(const Writer& w, std::size_t begin) { return {{}, begin, w.at(), true}; }

// `text` as one element of a gloss line: each run of blanks or hyphens
// becomes ".". A text that needs no change is returned as it is.
Written dotted(std::string_view text, Writer& w) {
  if (std::none_of(text.begin(), text.end(), [](char c) { return c == '-' || is_space(c); })) return {text};
  const std::size_t start = w.at();
  bool gap = false;
  for (const char c : text) {
    if (is_space(c) || c == '-') {
      gap = true;
      continue;
    }
    if (gap) w.put('.');
    gap = false;
    w.put(c);
  }
  return since(w, start);
}

struct NumberName {
  std::string_view name;
  std::uint64_t value;
};

constexpr NumberName NUMBER_NAMES[] = {
    {"zero", 0},         {"one", 1},          {"two", 2},           {"three", 3},          {"four", 4},
    {"five", 5},         {"six", 6},          {"seven", 7},         {"eight", 8},          {"nine", 9},
    {"ten", 10},         {"twenty", 20},      {"thirty", 30},       {"forty", 40},         {"fifty", 50},
    {"sixty", 60},       {"seventy", 70},     {"eighty", 80},       {"ninety", 90},        {"hundred", 100},
    {"thousand", 1000},  {"million", 1000000}, {"billion", 1000000000}, {"trillion", 1000000000000},
};

// The value of an English number such as "twenty" or "hundred thousand":
// the product of its words' values. False when a word names no number or
// the product does not fit.
bool number_value(std::string_view english, std::uint64_t& value) {
  english = first_sense(english);
  value = 1;
  bool any = false;
  while (!english.empty()) {
    const std::size_t blank = english.find(' ');
    const std::string_view word = english.substr(0, blank);
    const auto row = std::find_if(std::begin(NUMBER_NAMES), std::end(NUMBER_NAMES),
                                  [word](const NumberName& n) { return n.name == word; });
    if (row == std::end(NUMBER_NAMES) || __builtin_mul_overflow(value, row->value, &value)) return false;
    any = true;
    english = blank == std::string_view::npos ? std::string_view() : trimmed(english.substr(blank));
  }
  return any;
}

Written put_number(std::uint64_t value, Writer& w) {
  const std::size_t start = w.at();
  char digits[24];
  w.put(std::string_view(digits, static_cast<std::size_t>(std::to_chars(digits, digits + sizeof digits, value).ptr - digits)));
  return since(w, start);
}

// The label of a stem or of a number part: its value where its English
// names a number, else its first sense.
Written content_label(const Morpheme& m, Writer& w) {
  std::uint64_t value;
  const bool numeric = m.role == MorphemeRole::Tens || m.role == MorphemeRole::Multiplier ||
                       (m.role == MorphemeRole::Stem && m.category == Number);
  if (numeric && number_value(m.gloss, value)) return put_number(value, w);
  return dotted(first_sense(m.gloss), w);
}

bool is_number_part(const Morpheme& m) {
  return m.role == MorphemeRole::Tens || m.role == MorphemeRole::Multiplier;
}

// One stem with what belongs to it: a prefix before it, its suffixes after.
struct Half {
  std::size_t begin = 0, end = 0;  // morphemes [begin, end)
  std::size_t prefix = NPOS;
  std::size_t stem = NPOS;
  std::size_t indefinite = NPOS;  // the -lu' that makes the subject indefinite
  std::string_view indefinite_label;  // INDEFINITE_SUBJECT_LABELS of the prefix, when it applies
};

// A compound has two halves; a new one starts at a prefix, or at a stem
// that no prefix stands before.
std::size_t split_halves(const Morpheme* m, std::size_t count, Half (&halves)[2]) {
  std::size_t n = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const bool starts = m[i].role == MorphemeRole::Prefix ||
                        (m[i].role == MorphemeRole::Stem && (i == 0 || m[i - 1].role != MorphemeRole::Prefix));
    if (n == 0 || (starts && n < 2)) {
      halves[n] = Half();
      halves[n++].begin = i;
    }
    Half& h = halves[n - 1];
    h.end = i + 1;
    if (m[i].role == MorphemeRole::Prefix) h.prefix = i;
    if (m[i].role == MorphemeRole::Stem && h.stem == NPOS) h.stem = i;
    if (m[i].role == MorphemeRole::VerbSuffix && m[i].form == INDEFINITE_SUFFIX) h.indefinite = i;
  }
  return n;
}

// Whether -lu' makes this half's subject indefinite, and with which label:
// a verb behind one of the listed prefixes, or a verb reading without one.
void find_indefinite_label(const Morpheme* m, std::int32_t kind, Half& h) {
  if (h.indefinite == NPOS || h.stem == NPOS || m[h.stem].category != Verb) return;
  if (h.prefix == NPOS && kind != KindVerb) return;
  const std::string_view prefix = h.prefix == NPOS ? std::string_view() : m[h.prefix].form;
  for (const AffixLabel& row : INDEFINITE_SUBJECT_LABELS)
    if (row.affix == prefix) h.indefinite_label = row.label;
}

// The object English of an INDEFINITE_SUBJECT_LABELS label.
std::string_view indefinite_object(std::string_view label) {
  ParsedLabel parsed;
  if (!parse_label(label, parsed) || parsed.object.count == 0) return {};
  const PersonEnglish* english = person_english(parsed.object.elements[0]);
  return english ? english->object : std::string_view();
}

// Joins pieces of English with single blanks, each piece's own runs of
// white space made one blank and its ends trimmed.
class Spacer {
 public:
  explicit Spacer(Writer& w) : w_(w), start_(w.at()) {}

  // `separate` false continues the previous piece.
  void piece(std::string_view text, bool separate = true) {
    for (const char c : text) {
      // Most bytes are above the blank: one test for them.
      if (static_cast<unsigned char>(c) > ' ' || !is_space(c)) {
        if ((gap_ || separate) && any_) w_.put(' ');
        gap_ = false;
        separate = false;
        any_ = true;
        w_.put(c);
      } else {
        gap_ = true;
      }
    }
    gap_ = gap_ || separate;
  }
  Written text() const { return since(w_, start_); }

 private:
  Writer& w_;
  std::size_t start_;
  bool gap_ = false;
  bool any_ = false;
};

// The gloss after an indefinite subject, its first word in the third
// person singular: "eat" "eats", "go" "goes", "fly" "flies", "be" "is".
void put_third_person(std::string_view gloss, Spacer& out) {
  gloss = trimmed(gloss);
  std::size_t length = 0;
  while (length < gloss.size() && gloss[length] >= 'a' && gloss[length] <= 'z') ++length;
  const std::string_view word = gloss.substr(0, length);
  const std::string_view rest = gloss.substr(length);
  auto ends_with = [word](std::string_view end) {
    return word.size() >= end.size() && word.substr(word.size() - end.size()) == end;
  };
  if (word.empty() || (!rest.empty() && !is_space(rest[0]) && rest[0] != ',' && rest[0] != ';')) {
    out.piece(gloss);
    return;
  }
  if (word == "be") {
    out.piece("is");
  } else if (word == "have") {
    out.piece("has");
  } else if (ends_with("s") || ends_with("x") || ends_with("z") || ends_with("ch") || ends_with("sh") ||
             ends_with("o")) {
    out.piece(word);
    out.piece("es", false);
  } else if (word.size() > 1 && word.back() == 'y' && std::string_view("aeiou").find(word[word.size() - 2]) ==
                                                             std::string_view::npos) {
    out.piece(word.substr(0, word.size() - 1));
    out.piece("ies", false);
  } else {
    out.piece(word);
    out.piece("s", false);
  }
  out.piece(rest, false);
}

// The readable English: the pieces of the English between single blanks.
// Where -lu' makes a half's subject indefinite, the subject is "someone",
// the object the one its label names, the -lu' itself goes unsaid, and the
// verb is in the third person when it follows "someone" directly.
class ReadablePieces {
 public:
  ReadablePieces(Spacer& out, const Morpheme* m, const Half* halves, std::size_t half_count,
                 std::string_view english)
      : out_(out), m_(m), halves_(halves), half_count_(half_count), english_(english) {}

  void subject(const EnglishPart& part) {
    const Half& h = half_of(part);
    if (!h.indefinite_label.empty()) {
      out_.piece(INDEFINITE_SUBJECT_ENGLISH);
      after_indefinite_subject_ = true;
    } else if (part.prefix) {
      out_.piece(part.prefix->gloss);
    }
  }
  void object(const EnglishPart& part) {
    const Half& h = half_of(part);
    if (!h.indefinite_label.empty()) {
      out_.piece(indefinite_object(h.indefinite_label));
    } else if (part.prefix) {
      out_.piece(part.prefix->object_gloss);
    }
  }
  void gloss(const Morpheme& piece) {
    const std::size_t i = static_cast<std::size_t>(&piece - m_);
    for (std::size_t h = 0; h < half_count_; ++h)
      if (halves_[h].indefinite == i && !halves_[h].indefinite_label.empty()) return;
    if (piece.role == MorphemeRole::Stem && after_indefinite_subject_) {
      put_third_person(piece.gloss, out_);
    } else {
      out_.piece(piece.gloss);
    }
    after_indefinite_subject_ = false;
  }
  // The blanks between pieces are the spacer's; " |  " and " (to be)" are
  // pieces of their own.
  void text(std::string_view fixed) { out_.piece(fixed); }
  void number(std::string_view, MorphemeList) { out_.piece(english_); }

 private:
  const Half& half_of(const EnglishPart& part) const {
    const std::size_t begin = static_cast<std::size_t>(part.first - m_);
    for (std::size_t h = 0; h < half_count_; ++h)
      if (halves_[h].begin == begin) return halves_[h];
    return halves_[0];
  }

  Spacer& out_;
  const Morpheme* m_;
  const Half* halves_;
  std::size_t half_count_;
  std::string_view english_;
  bool after_indefinite_subject_ = false;
};

bool has_role(const Morpheme* m, const Half& h, MorphemeRole role) {
  for (std::size_t i = h.begin; i < h.end; ++i)
    if (m[i].role == role) return true;
  return false;
}

// The category a reading's part of speech is named by.
std::int32_t category_of(const Morpheme* m, const Half* halves, std::size_t half_count, std::int32_t kind) {
  if (kind >= KindNoun && kind <= KindQuestionWord) return kind;
  if (kind == NominalizedVerb) return Noun;
  if (kind != Compound) return 0;
  const Half& last = halves[half_count - 1];
  if (last.stem == NPOS || has_role(m, last, MorphemeRole::Nominalizer)) return Noun;
  const std::int32_t category = m[last.stem].category;
  return category >= KindNoun && category <= KindQuestionWord ? category : 0;
}

}  // namespace

void WordGrammar::clear() {
  word_ = {};
  entries_.clear();
  morphemes_.clear();
  labels_.clear();
  warnings_.clear();
  ranked_.clear();
  texts_used_ = 0;
}

Reading WordGrammar::reading(std::size_t i) const {
  const Entry& e = entries_[i];
  return Reading{e.kind, word_, e.english, e.warning, {morphemes_.data() + e.first_morpheme, e.morpheme_count}};
}

void WordGrammar::take(const Reading& reading) {
  word_ = reading.word;
  if (reading.kind == NotFound) {
    not_found_.assign(reading.english.data(), reading.english.size());
    return;
  }
  const std::size_t first = morphemes_.size();
  morphemes_.insert(morphemes_.end(), reading.morphemes.begin(), reading.morphemes.end());
  if (texts_used_ == texts_.size()) texts_.emplace_back();
  std::string& text = texts_[texts_used_++];
  text.clear();
  const std::size_t first_warning = warnings_.size();
  if (reading.warning) warnings_.push_back(ORDERING_WARNING);
  entries_.push_back({reading.kind, reading.warning, {}, first, reading.morphemes.count, first_warning,
                      warnings_.size() - first_warning, ReadingGrammar{}});
  if (detail_ == Detail::Grammar) {
    take_grammar(reading, first, text);
  } else {
    text.append(reading.english.data(), reading.english.size());
    entries_.back().english = text;
    entries_.back().grammar.rank = static_cast<int>(entries_.size());
  }
}

void WordGrammar::take_grammar(const Reading& reading, std::size_t first, std::string& text) {
  const std::size_t count = reading.morphemes.count;
  const Morpheme* m = morphemes_.data() + first;
  Writer w{text};
  w.put(reading.english);
  const Written english = since(w, 0);

  Half halves[2];
  const std::size_t half_count = split_halves(m, count, halves);
  for (std::size_t i = 0; i < half_count; ++i) find_indefinite_label(m, reading.kind, halves[i]);

  // Labels.
  pieces_.clear();
  for (std::size_t i = 0; i < count; ++i) {
    Written label;
    if (m[i].role == MorphemeRole::Stem || is_number_part(m[i])) {
      label = content_label(m[i], w);
    } else {
      for (std::size_t h = 0; h < half_count; ++h)
        if (halves[h].prefix == i && !halves[h].indefinite_label.empty()) label = {halves[h].indefinite_label};
      if (label.fixed.empty()) label = {affix_label(m[i].role, m[i].form)};
      if (label.fixed.empty()) label = dotted(first_sense(m[i].gloss), w);
    }
    pieces_.push_back({label.fixed, label.begin, label.own ? label.end : label.begin});
  }
  // A label's text as written so far (the gloss line repeats them).
  auto label_text = [&](std::size_t i) {
    const Piece& p = pieces_[i];
    return p.begin != p.end ? std::string_view(text).substr(p.begin, p.end - p.begin) : p.fixed;
  };

  ReadingGrammar g;
  g.compound = reading.kind == Compound;
  g.category = category_of(m, halves, half_count, reading.kind);
  g.agreement = {};
  if (reading.kind == KindVerb && halves[0].prefix == NPOS)
    g.agreement = halves[0].indefinite_label.empty() ? NO_PREFIX_LABEL : halves[0].indefinite_label;

  // Segments, then the gloss line: a number's stem and the parts after it
  // are one segment, glossed by the product of their values.
  std::size_t at = w.at();
  for (std::size_t i = 0; i < count; ++i) {
    if (i > 0) w.put('-');
    w.put(m[i].form);
    if (m[i].role == MorphemeRole::Stem && m[i].category == Number)
      while (i + 1 < count && is_number_part(m[i + 1])) w.put(m[++i].form);
  }
  const Written segments = since(w, at);
  at = w.at();
  for (std::size_t i = 0; i < count; ++i) {
    if (i > 0) w.put('-');
    std::size_t last = i;
    if (m[i].role == MorphemeRole::Stem && m[i].category == Number)
      while (last + 1 < count && is_number_part(m[last + 1])) ++last;
    std::uint64_t value = 1, part;
    bool numeric = last > i;
    for (std::size_t j = i; j <= last && numeric; ++j)
      numeric = number_value(m[j].gloss, part) && !__builtin_mul_overflow(value, part, &value);
    if (numeric) {
      put_number(value, w);
    } else {
      for (std::size_t j = i; j <= last; ++j) {
        if (j > i) w.put('.');
        // Copied out first: the label may be bytes of this same buffer.
        const Piece p = pieces_[j];
        if (p.begin != p.end) {
          w.text.append(w.text, p.begin, p.end - p.begin);
        } else {
          w.put(p.fixed);
        }
      }
    }
    i = last;
  }
  const Written gloss = since(w, at);

  at = w.at();
  for (std::size_t i = 0; i < count; ++i) {
    if (m[i].role != MorphemeRole::Stem) continue;
    if (w.at() != at) w.put('+');
    w.put(m[i].form);
  }
  const Written lemma = since(w, at);
  Spacer readable(w);
  // The English the pieces see is a copy that stays put while the buffer grows.
  ReadablePieces pieces(readable, m, halves, half_count, reading.english);
  render_english_pieces(reading.kind, {}, MorphemeList{m, count}, pieces);
  const Written readable_text = readable.text();

  // The texts are complete: their views stay valid until clear().
  const std::string_view all = text;
  auto view = [all](const Written& t) { return t.own ? all.substr(t.begin, t.end - t.begin) : t.fixed; };
  g.segments = view(segments);
  g.gloss = view(gloss);
  g.lemma = view(lemma);
  g.readable = view(readable_text);
  g.rank = 0;
  for (std::size_t i = 0; i < count; ++i) labels_.push_back(label_text(i));
  Entry& e = entries_.back();
  e.english = view(english);
  e.grammar = g;
}

void WordGrammar::finish() {
  if (detail_ == Detail::Readings) {
    ranked_.resize(entries_.size());
    for (std::size_t i = 0; i < ranked_.size(); ++i) ranked_[i] = i;
    return;
  }
  order_.resize(entries_.size());
  for (std::size_t i = 0; i < order_.size(); ++i) order_[i] = i;
  std::sort(order_.begin(), order_.end(), [this](std::size_t a, std::size_t b) {
    const Entry& x = entries_[a];
    const Entry& y = entries_[b];
    if (x.warning != y.warning) return y.warning;
    if (x.grammar.compound != y.grammar.compound) return y.grammar.compound;
    if (x.morpheme_count != y.morpheme_count) return x.morpheme_count < y.morpheme_count;
    return a < b;
  });
  ranked_.clear();
  for (const std::size_t i : order_) {
    ReadingGrammar& g = entries_[i].grammar;
    const auto same = std::find_if(ranked_.begin(), ranked_.end(), [&](std::size_t kept) {
      const ReadingGrammar& k = entries_[kept].grammar;
      return k.segments == g.segments && k.gloss == g.gloss;
    });
    if (same != ranked_.end()) {
      g.rank = entries_[*same].grammar.rank;
    } else {
      ranked_.push_back(i);
      g.rank = static_cast<int>(ranked_.size());
    }
  }
}

}  // namespace dralvex
