#include "analysis/word_grammar.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <iterator>

#include "analysis/affix_labels.h"
#include "lexicon/lexicon.h"

namespace dralvex {

namespace {

constexpr std::size_t ARENA_BLOCK_SIZE = 16384;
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

// Writes into room made large enough beforehand.
struct Writer {
  char* at;

  void put(char c) { *at++ = c; }
  void put(std::string_view text) {
    if (text.empty()) return;
    std::memcpy(at, text.data(), text.size());
    at += text.size();
  }
  // What was written since `start`.
  std::string_view since(const char* start) const { return {start, static_cast<std::size_t>(at - start)}; }
};

// `text` as one element of a gloss line: each run of blanks or hyphens
// becomes ".". A text that needs no change is returned as it is.
std::string_view dotted(std::string_view text, Writer& w) {
  if (std::none_of(text.begin(), text.end(), [](char c) { return c == '-' || is_space(c); })) return text;
  const char* start = w.at;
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
  return w.since(start);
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

std::string_view put_number(std::uint64_t value, Writer& w) {
  const char* start = w.at;
  w.at = std::to_chars(w.at, w.at + 20, value).ptr;
  return w.since(start);
}

// The label of a stem or of a number part: its value where its English
// names a number, else its first sense.
std::string_view content_label(const Morpheme& m, Writer& w) {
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
  std::string_view indefinite_label;  // indefinite_subject_label of the prefix, when it applies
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
  h.indefinite_label = indefinite_subject_label(h.prefix == NPOS ? std::string_view() : m[h.prefix].form);
}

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

char* TextArena::room(std::size_t size) {
  while (current_ < blocks_.size() && blocks_[current_].size - used_ < size) {
    ++current_;
    used_ = 0;
  }
  if (current_ == blocks_.size()) {
    const std::size_t block_size = std::max(size, ARENA_BLOCK_SIZE);
    blocks_.push_back({std::make_unique<char[]>(block_size), block_size});
  }
  return blocks_[current_].bytes.get() + used_;
}

std::string_view TextArena::commit(const char* start, const char* end) {
  used_ = static_cast<std::size_t>(end - blocks_[current_].bytes.get());
  return {start, static_cast<std::size_t>(end - start)};
}

void TextArena::clear() {
  current_ = 0;
  used_ = 0;
}

void WordGrammar::clear() {
  entries_.clear();
  morphemes_.clear();
  labels_.clear();
  ranked_.clear();
  text_.clear();
}

Reading WordGrammar::reading(std::size_t i) const {
  const Entry& e = entries_[i];
  return Reading{e.kind, {}, e.english, e.warning, {morphemes_.data() + e.first_morpheme, e.morpheme_count}};
}

void WordGrammar::take(const Reading& reading) {
  if (reading.kind == NotFound) return;
  const std::size_t first = morphemes_.size();
  const std::size_t count = reading.morphemes.count;
  morphemes_.insert(morphemes_.end(), reading.morphemes.begin(), reading.morphemes.end());
  const Morpheme* m = morphemes_.data() + first;

  readable_english_.write(reading.kind, MorphemeList{m, count}, reading.english, readable_);

  // Room for every text of the reading: each is at most a few times the
  // texts it is made of, and a number takes at most 20 digits.
  std::size_t bound = 2 * reading.english.size() + readable_.size() + 128;
  for (std::size_t i = 0; i < count; ++i)
    bound += 2 * m[i].form.size() + 4 * m[i].gloss.size() + m[i].object_gloss.size() + 100;
  char* const start = text_.room(bound);
  Writer w{start};

  const char* at = w.at;
  w.put(reading.english);
  const std::string_view english = w.since(at);

  Half halves[2];
  const std::size_t half_count = split_halves(m, count, halves);
  for (std::size_t i = 0; i < half_count; ++i) find_indefinite_label(m, reading.kind, halves[i]);

  // Labels.
  for (std::size_t i = 0; i < count; ++i) {
    std::string_view label;
    if (m[i].role == MorphemeRole::Stem || is_number_part(m[i])) {
      label = content_label(m[i], w);
    } else {
      for (std::size_t h = 0; h < half_count; ++h)
        if (halves[h].prefix == i && !halves[h].indefinite_label.empty()) label = halves[h].indefinite_label;
      if (label.empty()) label = affix_label(m[i].role, m[i].form);
      if (label.empty()) label = dotted(first_sense(m[i].gloss), w);
    }
    labels_.push_back(label);
  }
  const std::string_view* labels = labels_.data() + first;

  ReadingGrammar g;
  g.compound = reading.kind == Compound;
  g.category = category_of(m, halves, half_count, reading.kind);
  g.agreement = {};
  if (reading.kind == KindVerb && halves[0].prefix == NPOS)
    g.agreement = halves[0].indefinite_label.empty() ? NO_PREFIX_LABEL : halves[0].indefinite_label;

  // Segments, then the gloss line: a number's stem and the parts after it
  // are one segment, glossed by the product of their values.
  at = w.at;
  for (std::size_t i = 0; i < count; ++i) {
    if (i > 0) w.put('-');
    w.put(m[i].form);
    if (m[i].role == MorphemeRole::Stem && m[i].category == Number)
      while (i + 1 < count && is_number_part(m[i + 1])) w.put(m[++i].form);
  }
  g.segments = w.since(at);
  at = w.at;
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
        w.put(labels[j]);
      }
    }
    i = last;
  }
  g.gloss = w.since(at);

  at = w.at;
  for (std::size_t i = 0; i < count; ++i) {
    if (m[i].role != MorphemeRole::Stem) continue;
    if (w.at != at) w.put('+');
    w.put(m[i].form);
  }
  g.lemma = w.since(at);
  at = w.at;
  w.put(readable_);
  g.readable = w.since(at);
  g.rank = 0;
  g.score = 0;
  text_.commit(start, w.at);
  entries_.push_back({reading.kind, reading.warning, english, first, count, g});
}

void WordGrammar::finish() {
  order_.resize(entries_.size());
  for (std::size_t i = 0; i < order_.size(); ++i) {
    order_[i] = i;
    ReadingGrammar& g = entries_[i].grammar;
    g.score = corpus_log_likelihood(counts_, g.lemma, g.pos()) - (entries_[i].warning ? WARNING_WEIGHT : 0.0);
  }
  // Readings that will be merged are one reading: each takes the best
  // score among them, so structure alone picks the one that stands for
  // them (the lexicon's wejmaH, not wej with maH).
  for (Entry& e : entries_)
    for (const Entry& other : entries_)
      if (other.grammar.segments == e.grammar.segments && other.grammar.gloss == e.grammar.gloss)
        e.grammar.score = std::max(e.grammar.score, other.grammar.score);
  std::sort(order_.begin(), order_.end(), [this](std::size_t a, std::size_t b) {
    const Entry& x = entries_[a];
    const Entry& y = entries_[b];
    if (x.grammar.score != y.grammar.score) return x.grammar.score > y.grammar.score;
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
