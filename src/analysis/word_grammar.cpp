#include "analysis/word_grammar.h"

#include "analysis/class_preferences.h"
#include "analysis/english_tables.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <iterator>

#include "analysis/affix_labels.h"
#include "analysis/form_index.h"
#include "analysis/form_keys.h"
#include "analysis/leipzig_gloss.h"
#include "io/word_hash.h"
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
  TextBuffer& text;
  std::string& scratch;  // for what is made in a std::string first

  void put(char c) { text.push_back(c); }
  void put(std::string_view bytes) { text.append(bytes); }
  // Bytes [begin, end) written before, once more.
  void put_again(std::size_t begin, std::size_t end) {
    char* to = text.room(end - begin);  // may move the bytes: they are found after it
    std::memcpy(to, text.view().data() + begin, end - begin);
    text.advance(end - begin);
  }
  std::size_t at() const { return text.size(); }
};

// A text that is either `fixed` (it stays put) or the bytes written since `begin`.
struct Written {
  std::string_view fixed;
  std::size_t begin = 0, end = 0;
  bool own = false;
};

Written since(const Writer& w, std::size_t begin) { return {{}, begin, w.at(), true}; }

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
// the product does not fit. Numbers are few among the words of a text.
[[gnu::cold]] bool number_value(std::string_view english, std::uint64_t& value) {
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

[[gnu::cold]] Written put_number(std::uint64_t value, Writer& w) {
  const std::size_t start = w.at();
  char digits[24];
  const char* end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  w.put(std::string_view(digits, static_cast<std::size_t>(end - digits)));
  return since(w, start);
}

// A gloss made an element of a gloss line where it is not one: rare, as
// affixes have labels and the labels of entries are made once.
[[gnu::cold]] Written converted_leipzig(std::string_view gloss, Writer& w) {
  const std::size_t start = w.at();
  w.scratch.clear();
  append_leipzig_gloss(gloss, w.scratch);
  w.put(w.scratch);
  return since(w, start);
}

// A gloss as one element of a gloss line.
Written leipzig(std::string_view gloss, Writer& w) {
  if (is_leipzig_gloss(gloss)) return {gloss};
  return converted_leipzig(gloss, w);
}

void append_leipzig_element(std::string_view gloss, std::string& out) {
  if (is_leipzig_gloss(gloss)) {
    out.append(gloss.data(), gloss.size());
  } else {
    append_leipzig_gloss(gloss, out);
  }
}

// What a verb of quality's gloss starts with ("be big"), left out where it
// stands as an adjective.
constexpr std::string_view QUALITY_COPULA = "be ";

// The label of a stem or of a number part: its value where its English
// names a number, else the first sense of `definition` (its gloss in the
// language of the glosses; in English the sense STEM_SENSES names, where it
// names one); as an adjective, without "be". A stem's is made once per
// entry, and kept in `labels`.
Written content_label(const Morpheme& m, std::string_view definition, bool adjective, EntryTexts& labels,
                      Writer& w) {
  std::uint64_t value;
  const bool numeric = m.role == MorphemeRole::Tens || m.role == MorphemeRole::Multiplier ||
                       (m.role == MorphemeRole::Stem && m.category == Number);
  if (numeric && number_value(m.gloss, value)) return put_number(value, w);
  std::string_view gloss = definition;
  if (adjective && gloss.substr(0, QUALITY_COPULA.size()) == QUALITY_COPULA) gloss.remove_prefix(QUALITY_COPULA.size());
  for (const StemSense& row : STEM_SENSES)
    if (m.role == MorphemeRole::Stem && row.category == m.category && definition.data() == m.gloss.data() &&
        row.word == m.form)
      gloss = row.sense;
  if (m.role != MorphemeRole::Stem || m.entry < 0) return leipzig(gloss, w);
  return {labels.get(static_cast<std::size_t>(m.entry), gloss, append_leipzig_element)};
}

bool is_number_part(const Morpheme& m) {
  return m.role == MorphemeRole::Tens || m.role == MorphemeRole::Multiplier;
}

bool is_verb_suffix_role(MorphemeRole role) {
  return role == MorphemeRole::VerbSuffix || role == MorphemeRole::Rover || role == MorphemeRole::Nominalizer;
}

constexpr auto PREFIX_INDEX = index_of(VERB_PREFIXES, &PrefixEntry::prefix);
constexpr auto VERB_SUFFIX_INDEX = index_of(VERB_SUFFIXES, &SuffixEntry::suffix);
static_assert(all_keyed(VERB_PREFIXES, &PrefixEntry::prefix) && all_keyed(VERB_SUFFIXES, &SuffixEntry::suffix));

bool is_imperative_prefix(std::string_view form) {
  const PrefixEntry* row = row_in(VERB_PREFIXES, PREFIX_INDEX, form);
  return row && row->imperative;
}

// A verb suffix's label after an imperative prefix; empty where it keeps
// its own.
std::string_view imperative_label(std::string_view form) {
  const SuffixEntry* row = row_in(VERB_SUFFIXES, VERB_SUFFIX_INDEX, form);
  return row ? row->imperative_label : std::string_view();
}

// One stem with what belongs to it: a prefix before it, its suffixes after.
struct Half {
  std::size_t begin = 0, end = 0;  // morphemes [begin, end)
  std::size_t prefix = NPOS;
  std::size_t stem = NPOS;
  std::size_t indefinite = NPOS;  // the -lu' that makes the subject indefinite
  std::string_view indefinite_label;  // indefinite_subject_label of the prefix, when it applies
  bool imperative = false;  // its prefix is an imperative one
};

// A compound has two halves; a new one starts at a prefix, or at a stem
// that no prefix stands before.
// A half ends where the next begins, the last at the end.
std::size_t split_halves(const Morpheme* m, std::size_t count, Half (&halves)[2]) {
  std::size_t n = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const MorphemeRole role = m[i].role;
    const bool starts =
        role == MorphemeRole::Prefix || (role == MorphemeRole::Stem && (i == 0 || m[i - 1].role != MorphemeRole::Prefix));
    if (n == 0 || (starts && n < 2)) {
      if (n > 0) halves[n - 1].end = i;
      halves[n] = Half();
      halves[n++].begin = i;
    }
    Half& h = halves[n - 1];
    if (role == MorphemeRole::Prefix) {
      h.prefix = i;
      h.imperative = is_imperative_prefix(m[i].form);
    } else if (role == MorphemeRole::Stem) {
      if (h.stem == NPOS) h.stem = i;
    } else if (role == MorphemeRole::VerbSuffix && m[i].form == INDEFINITE_SUFFIX) {
      h.indefinite = i;
    }
  }
  if (n > 0) halves[n - 1].end = count;
  return n;
}

// Whether -lu' makes this half's subject indefinite, and with which label:
// a verb behind one of the listed prefixes, or a verb reading without one.
void find_indefinite_label(const Morpheme* m, std::int32_t kind, Half& h) {
  if (h.indefinite == NPOS || h.stem == NPOS || m[h.stem].category != Verb) return;
  if (h.prefix == NPOS && kind != KindVerb) return;
  h.indefinite_label = indefinite_subject_label(h.prefix == NPOS ? std::string_view() : m[h.prefix].form);
}

// An affix's label where a prefix changes it: a prefix's own with -lu',
// a verb suffix's after an imperative prefix; empty where it keeps its own.
std::string_view special_affix_label(const Morpheme* m, std::size_t i, const Half* halves, std::size_t half_count) {
  std::string_view label;
  for (std::size_t h = 0; h < half_count; ++h) {
    if (halves[h].prefix == i && !halves[h].indefinite_label.empty()) label = halves[h].indefinite_label;
    if (is_verb_suffix_role(m[i].role) && halves[h].begin <= i && i < halves[h].end && halves[h].imperative)
      label = imperative_label(m[i].form);
  }
  return label;
}

bool has_role(const Morpheme* m, const Half& h, MorphemeRole role) {
  for (std::size_t i = h.begin; i < h.end; ++i)
    if (m[i].role == role) return true;
  return false;
}

// Whether the last verb suffix of `h` is -wI' or -ghach.
bool ends_nominalized(const Morpheme* m, const Half& h) {
  for (std::size_t i = h.end; i > h.begin;) {
    --i;
    if (is_verb_suffix_role(m[i].role)) return m[i].role == MorphemeRole::Nominalizer;
  }
  return false;
}

// The category a reading's part of speech is named by; `nominalized`
// tells whether its last half ends_nominalized().
std::int32_t category_of(const Morpheme* m, const Half* halves, std::size_t half_count, std::int32_t kind,
                         bool nominalized) {
  if (nominalized) return Noun;
  if (kind >= KindNoun && kind <= KindQuestionWord) return kind;
  if (kind == NominalizedVerb) return Noun;
  if (kind != Compound) return 0;
  const Half& last = halves[half_count - 1];
  if (last.stem == NPOS || has_role(m, last, MorphemeRole::Nominalizer)) return Noun;
  const std::int32_t category = m[last.stem].category;
  return category >= KindNoun && category <= KindQuestionWord ? category : 0;
}

// The row of PARTS_OF_SPEECH: the category's, or the one the grammar tells
// apart within it by the last stem.
std::int32_t part_of(const Morpheme* m, const Half& last, std::int32_t category, bool nominalized) {
  if (last.stem == NPOS) return category;
  const Morpheme& stem = m[last.stem];
  if (category == Noun && stem.category == Noun && (stem.classes & ProperName)) return ProperNamePos;
  if (stem.category == Verb && !nominalized && has_role(m, last, MorphemeRole::NounSuffix))
    return AdjectivePos;
  if (category == QuestionWord &&
      std::find(std::begin(QUESTION_PRONOUNS), std::end(QUESTION_PRONOUNS), stem.form) != std::end(QUESTION_PRONOUNS))
    return QuestionPronounPos;
  return category;
}

const PersonalPronoun* personal_pronoun(const Morpheme* m, const Half& last) {
  if (last.stem == NPOS || m[last.stem].category != Pronoun) return nullptr;
  for (const PersonalPronoun& row : PERSONAL_PRONOUNS)
    if (row.word == m[last.stem].form) return &row;
  return nullptr;
}

// Hands the readings the grammar adds to their word's grammar.
class AddedSink : public ReadingSink {
 public:
  explicit AddedSink(WordGrammar& grammar) : grammar_(grammar) {}
  void take(const Reading& reading) override { grammar_.take_added(reading); }

 private:
  WordGrammar& grammar_;
};

}  // namespace

bool joins_number(const Morpheme& last, const Morpheme& next) {
  return is_number_part(next) && !(last.form.back() == '\'' && next.form.front() == '\'');
}

void WordGrammar::clear() {
  word_ = {};
  entries_.clear();
  morphemes_.clear();
  labels_.clear();
  warnings_.clear();
  ranked_.clear();
  texts_used_ = 0;
}

void WordGrammar::take(const Reading& reading) {
  word_ = reading.word;
  if (reading.kind == NotFound) {
    not_found_.assign(reading.english.data(), reading.english.size());
    return;
  }
  keep(reading, false);
}

void WordGrammar::take_added(const Reading& reading) { keep(reading, true); }

void WordGrammar::keep(const Reading& reading, bool added) {
  const std::size_t first = morphemes_.size();
  morphemes_.insert(morphemes_.end(), reading.morphemes.begin(), reading.morphemes.end());
  if (texts_used_ == texts_.size()) texts_.emplace_back();
  TextBuffer& text = texts_[texts_used_++];
  text.clear();
  // Made in place: an entry is large, its grammar the most of it.
  Entry& made = entries_.emplace_back();
  made.kind = reading.kind;
  made.warning = reading.warning;
  made.first_morpheme = first;
  made.morpheme_count = reading.morphemes.count;
  made.first_warning = warnings_.size();
  if (detail_ != Detail::Readings) {
    keep_grammar(reading, added, first, text);
  } else {
    text.append(reading.english);
    made.english = text.view();
    made.grammar = ReadingGrammar{};
    made.grammar.rank = static_cast<int>(entries_.size());
  }
  Entry& e = entries_.back();
  if (reading.warning) warnings_.push_back(&ORDERING_WARNING);
  for (const GrammarWarning* warning : e.grammar.warnings) warnings_.push_back(warning);
  e.warning_count = warnings_.size() - e.first_warning;
}

void WordGrammar::keep_grammar(const Reading& reading, bool added, std::size_t first, TextBuffer& text) {
  const std::size_t count = reading.morphemes.count;
  const Morpheme* m = morphemes_.data() + first;

  Writer w{text, scratch_};
  w.put(reading.english);
  const Written english = since(w, 0);

  Half halves[2];
  const std::size_t half_count = split_halves(m, count, halves);
  for (std::size_t i = 0; i < half_count; ++i) find_indefinite_label(m, reading.kind, halves[i]);

  Entry& e = entries_.back();
  ReadingGrammar& g = e.grammar;  // built in place: nothing else is kept meanwhile
  g.compound = reading.kind == Compound;
  g.added = added;
  const Half& last_half = halves[half_count == 0 ? 0 : half_count - 1];
  g.verbal_noun = half_count > 0 && ends_nominalized(m, last_half);
  g.category = category_of(m, halves, half_count, reading.kind, g.verbal_noun);
  g.part = half_count > 0 ? part_of(m, last_half, g.category, g.verbal_noun) : g.category;
  g.pronoun = half_count > 0 ? personal_pronoun(m, last_half) : nullptr;

  // Labels: a view that stays put goes straight to labels_; one written
  // into the text (a number's value, a gloss made a label), rare, is kept
  // by its place there until the text is complete.
  const std::size_t first_label = labels_.size();
  own_labels_.clear();
  bool special_affixes = false;  // a prefix of -lu' or an imperative one changes affixes' labels
  for (std::size_t h = 0; h < half_count; ++h)
    special_affixes = special_affixes || halves[h].imperative || !halves[h].indefinite_label.empty();
  bool any_number = false;  // a number's stem, whose segment may take the parts after it
  for (std::size_t i = 0; i < count; ++i) {
    Written label;
    if (m[i].role == MorphemeRole::Stem || is_number_part(m[i])) {
      any_number = any_number || (m[i].role == MorphemeRole::Stem && m[i].category == Number);
      const bool adjective = g.part == AdjectivePos;
      label = content_label(m[i], definition(m[i]), adjective, stem_labels_[adjective ? 1 : 0], w);
    } else {
      if (special_affixes) label = {special_affix_label(m, i, halves, half_count)};
      if (label.fixed.empty()) label = {affix_label(m[i].role, m[i].form)};
      if (label.fixed.empty()) label = leipzig(m[i].gloss, w);
    }
    if (label.own && label.begin != label.end) own_labels_.push_back({i, label.begin, label.end});
    labels_.push_back(label.own ? std::string_view() : label.fixed);
  }

  check_grammar(reading.kind, MorphemeList{m, count}, g.warnings);
  g.agreement = {};
  if (reading.kind == KindVerb && halves[0].prefix == NPOS)
    g.agreement = halves[0].indefinite_label.empty() ? NO_PREFIX_LABEL : halves[0].indefinite_label;

  // Segments, then the gloss line: a number's stem and the parts after it
  // are one segment, glossed by the product of their values. A reading of
  // one morpheme is its form.
  Written segments;
  if (count == 1) segments = {m[0].form};
  std::size_t at = w.at();
  if (count > 1) {
    for (std::size_t i = 0; i < count; ++i) {
      if (i > 0) w.put('-');
      w.put(m[i].form);
      if (m[i].role == MorphemeRole::Stem && m[i].category == Number)
        while (i + 1 < count && joins_number(m[i], m[i + 1])) w.put(m[++i].form);
    }
    segments = since(w, at);
  }
  at = w.at();
  const auto put_label = [this, first_label, &w](std::size_t i) {
    for (const OwnLabel& own : own_labels_)
      if (own.morpheme == i) return w.put_again(own.begin, own.end);
    w.put(labels_[first_label + i]);
  };
  for (std::size_t i = 0; i < count; ++i) {
    if (i > 0) w.put('-');
    if (!any_number) {
      put_label(i);
      continue;
    }
    std::size_t last = i;
    if (m[i].role == MorphemeRole::Stem && m[i].category == Number)
      while (last + 1 < count && joins_number(m[last], m[last + 1])) ++last;
    std::uint64_t value = 1, part;
    bool numeric = last > i;
    for (std::size_t j = i; j <= last && numeric; ++j)
      numeric = number_value(m[j].gloss, part) && !__builtin_mul_overflow(value, part, &value);
    if (numeric) {
      put_number(value, w);
    } else {
      for (std::size_t j = i; j <= last; ++j) {
        if (j > i) w.put('.');
        put_label(j);
      }
    }
    i = last;
  }
  Written gloss = since(w, at);
  if (count == 1 && own_labels_.empty()) gloss = {labels_[first_label]};

  // The lemma: the stem's form, or a compound's stems joined by "+".
  Written lemma;
  std::size_t stems = 0;
  at = w.at();
  for (std::size_t i = 0; i < count; ++i) {
    if (m[i].role != MorphemeRole::Stem) continue;
    if (stems++ == 0) {
      lemma = {m[i].form};
      continue;
    }
    if (stems == 2) w.put(lemma.fixed);
    w.put('+');
    w.put(m[i].form);
  }
  if (stems > 1) lemma = since(w, at);
  at = w.at();
  if (detail_ == Detail::Grammar) readable_english_.write(reading.kind, MorphemeList{m, count}, reading.english, w.text);
  const Written readable = since(w, at);

  // The texts are complete: their views stay valid until clear().
  const std::string_view all = text.view();
  auto view = [all](const Written& t) { return t.own ? all.substr(t.begin, t.end - t.begin) : t.fixed; };
  g.segments = view(segments);
  g.gloss = view(gloss);
  g.lemma = view(lemma);
  g.readable = view(readable);
  g.rank = 0;
  g.score = 0;
  for (const OwnLabel& own : own_labels_) labels_[first_label + own.morpheme] = all.substr(own.begin, own.end - own.begin);
  e.english = view(english);
}

namespace {

// Whether two texts are the same bytes, compared inline: most readings
// of a word differ in their length or their first bytes.
bool same_text(std::string_view a, std::string_view b) {
  return a.size() == b.size() && same_word_bytes(a.data(), b.data(), a.size());
}

double severity_weight(Severity severity) {
  return severity == Severity::Hard ? WARNING_WEIGHT : severity == Severity::Soft ? SOFT_WARNING_WEIGHT : 0.0;
}

}  // namespace

void WordGrammar::set_language(const Lexicon& lexicon, int language) {
  glossary_ = language == ENGLISH ? nullptr : &lexicon;
  language_ = language;
}

std::string_view WordGrammar::definition(const Morpheme& m) const {
  if (glossary_ == nullptr || m.role != MorphemeRole::Stem || m.entry < 0 || m.entry >= glossary_->size()) return m.gloss;
  // Only a stem of that lexicon has its entry's translation: the morpheme
  // views the entry's own gloss.
  if ((*glossary_)[m.entry].gloss.data() != m.gloss.data()) return m.gloss;
  return glossary_->definition(m.entry, language_);
}

void WordGrammar::finish(const Lexicon* lexicon) {
  if (detail_ == Detail::Readings) {
    ranked_.resize(entries_.size());
    for (std::size_t i = 0; i < ranked_.size(); ++i) ranked_[i] = i;
    return;
  }
  if (lexicon != nullptr && !word_.empty()) {
    found_.clear();
    for (const Entry& e : entries_) found_.push_back({e.kind, {morphemes_.data() + e.first_morpheme, e.morpheme_count}});
    AddedSink added(*this);
    adder_.add(*lexicon, word_, found_, added);
  }
  order_.resize(entries_.size());
  // The ordering warning weighs as much as a broken rule.
  const auto severity = [](const Entry& e) { return e.warning ? Severity::Hard : e.grammar.warnings.severity(); };
  for (std::size_t i = 0; i < order_.size(); ++i) {
    order_[i] = i;
    ReadingGrammar& g = entries_[i].grammar;
    const Entry& e = entries_[i];
    g.score = likelihoods_.log_likelihood(g.lemma, g.pos()) - severity_weight(severity(e));
    if (lexicon != nullptr)
      g.score += CLASS_WEIGHT * class_points(*lexicon, {morphemes_.data() + e.first_morpheme, e.morpheme_count});
  }
  ranked_.clear();
  if (entries_.size() == 1) {  // most words: nothing to merge or order
    ranked_.push_back(0);
    entries_[0].grammar.rank = 1;
    return;
  }
  // Readings that will be merged are one reading: each takes the best
  // score among them, so structure alone picks the one that stands for
  // them (the lexicon's wejmaH, not wej with maH).
  for (Entry& e : entries_)
    for (const Entry& other : entries_)
      if (&other != &e && same_text(other.grammar.segments, e.grammar.segments) &&
          same_text(other.grammar.gloss, e.grammar.gloss))
        e.grammar.score = std::max(e.grammar.score, other.grammar.score);
  std::sort(order_.begin(), order_.end(), [this](std::size_t a, std::size_t b) {
    const Entry& x = entries_[a];
    const Entry& y = entries_[b];
    if (x.grammar.score != y.grammar.score) return x.grammar.score > y.grammar.score;
    if (x.grammar.compound != y.grammar.compound) return y.grammar.compound;
    if (x.morpheme_count != y.morpheme_count) return x.morpheme_count < y.morpheme_count;
    return a < b;
  });
  for (const std::size_t i : order_) {
    ReadingGrammar& g = entries_[i].grammar;
    const auto same = std::find_if(ranked_.begin(), ranked_.end(), [&](std::size_t kept) {
      const ReadingGrammar& k = entries_[kept].grammar;
      return same_text(k.segments, g.segments) && same_text(k.gloss, g.gloss);
    });
    if (same != ranked_.end()) {
      g.rank = entries_[*same].grammar.rank;
    } else {
      ranked_.push_back(i);
      g.rank = static_cast<int>(ranked_.size());
    }
  }
}

void WordGrammar::name_adjective(std::size_t i) {
  Entry& e = entries_[i];
  const Morpheme* m = morphemes_.data() + e.first_morpheme;
  if (texts_used_ == texts_.size()) texts_.emplace_back();
  TextBuffer& text = texts_[texts_used_++];
  text.clear();
  Writer w{text, scratch_};
  const Written stem = content_label(m[0], definition(m[0]), true, stem_labels_[1], w);
  const std::size_t gloss_at = w.at();
  for (std::size_t k = 0; k < e.morpheme_count; ++k) {
    if (k > 0) w.put('-');
    if (k == 0) {
      if (stem.own) {
        w.put_again(stem.begin, stem.end);
      } else {
        w.put(stem.fixed);
      }
    } else {
      w.put(labels_[e.first_morpheme + k]);
    }
  }
  const Written gloss = since(w, gloss_at);
  const std::size_t readable_at = w.at();
  if (detail_ == Detail::Grammar) readable_english_.write_adjective(MorphemeList{m, e.morpheme_count}, w.text);
  const Written readable = since(w, readable_at);

  const std::string_view all = text.view();
  auto view = [all](const Written& t) { return t.own ? all.substr(t.begin, t.end - t.begin) : t.fixed; };
  labels_[e.first_morpheme] = view(stem);
  e.grammar.gloss = view(gloss);
  e.grammar.readable = view(readable);
  e.grammar.part = AdjectivePos;
  e.grammar.agreement = {};
}

void WordGrammar::move_ranked(std::size_t position, bool to_front) {
  const std::size_t moved = ranked_[position];
  ranked_.erase(ranked_.begin() + static_cast<std::ptrdiff_t>(position));
  ranked_.insert(to_front ? ranked_.begin() : ranked_.end(), moved);
  // Every reading has the rank of its group, whose old rank was the old
  // position plus one.
  new_rank_.assign(ranked_.size() + 1, 0);
  for (std::size_t p = 0; p < ranked_.size(); ++p)
    new_rank_[static_cast<std::size_t>(entries_[ranked_[p]].grammar.rank)] = static_cast<int>(p + 1);
  for (Entry& e : entries_) e.grammar.rank = new_rank_[static_cast<std::size_t>(e.grammar.rank)];
}

}  // namespace dralvex
