#include "analysis/grammar_rules.h"

#include <algorithm>
#include <iterator>

#include "analysis/form_keys.h"
#include "lexicon/lexicon_entry.h"
#include "lexicon/lexicon_grammar.h"

namespace dralvex {

namespace {

// The suffix that gives a verb an object it had not: with it an
// intransitive verb takes an object prefix.
constexpr std::string_view CAUSATIVE_SUFFIX = "moH";

bool is_verb_suffix_role(MorphemeRole role) {
  return role == MorphemeRole::VerbSuffix || role == MorphemeRole::Rover || role == MorphemeRole::Nominalizer;
}

constexpr auto PREFIX_RULE_KEYS = keys_of(PREFIX_RULES, &PrefixRule::suffix);
constexpr auto EXCLUSIVE_KEYS = keys_of(EXCLUSIVE_SUFFIXES, &ExclusiveSuffixes::first);
static_assert(all_keyed(PREFIX_RULES, &PrefixRule::suffix) && all_keyed(EXCLUSIVE_SUFFIXES, &ExclusiveSuffixes::first));

template <std::size_t N>
bool listed(const std::string_view (&rows)[N], std::string_view form) {
  return std::find(std::begin(rows), std::end(rows), form) != std::end(rows);
}

class Collector {
 public:
  explicit Collector(GrammarWarnings& out) : out_(out) {}
  void add(const GrammarWarning& warning) {
    if (std::find(out_.begin(), out_.end(), &warning) != out_.end() || out_.count == MAX_GRAMMAR_WARNINGS) return;
    out_.items[out_.count++] = &warning;
  }

 private:
  GrammarWarnings& out_;
};

// One stem with its prefix and suffixes: morphemes [begin, end).
struct Half {
  std::size_t begin, end;
  const Morpheme* prefix;
  const Morpheme* stem;
};

// The halves of a reading: a new one starts at a prefix, or at a stem that
// no prefix stands before.
// A half ends where the next begins, the last at the end.
std::size_t split(const Morpheme* m, std::size_t count, Half (&halves)[2]) {
  std::size_t n = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const MorphemeRole role = m[i].role;
    const bool starts =
        role == MorphemeRole::Prefix || (role == MorphemeRole::Stem && (i == 0 || m[i - 1].role != MorphemeRole::Prefix));
    if (n == 0 || (starts && n < 2)) {
      if (n > 0) halves[n - 1].end = i;
      halves[n++] = {i, i, nullptr, nullptr};
    }
    Half& h = halves[n - 1];
    if (role == MorphemeRole::Prefix) h.prefix = &m[i];
    if (role == MorphemeRole::Stem && h.stem == nullptr) h.stem = &m[i];
  }
  if (n > 0) halves[n - 1].end = count;
  return n;
}

void check_types(const Morpheme* m, const Half& h, Collector& out) {
  // Noun suffixes are types 1 to 5, verb suffixes 1 to 9: a bit for each.
  unsigned noun_types = 0, verb_types = 0;
  for (std::size_t i = h.begin; i < h.end; ++i) {
    const bool noun = m[i].role == MorphemeRole::NounSuffix;
    if (!noun && (m[i].role == MorphemeRole::Rover || !is_verb_suffix_role(m[i].role))) continue;
    unsigned& seen = noun ? noun_types : verb_types;
    const unsigned bit = 1u << static_cast<unsigned>(m[i].type & 31);
    if (seen & bit) out.add(TYPE_TWICE);
    seen |= bit;
  }
}

// What a suffix that a row names brings: most suffixes are named by none,
// so these are out of line, and the loop over a verb's suffixes stays small.
[[gnu::cold]] bool prefix_allowed(const PrefixRule& rule, std::string_view prefix) {
  return std::find(std::begin(rule.allowed), std::end(rule.allowed), prefix) != std::end(rule.allowed);
}

[[gnu::cold]] void check_exclusive(const Morpheme* m, const Half& h, const ExclusiveSuffixes& pair, Collector& out) {
  for (std::size_t j = h.begin; j < h.end; ++j)
    if (is_verb_suffix_role(m[j].role) && m[j].form == pair.second) out.add(*pair.warning);
}

void check_verb(const Morpheme* m, const Half& h, Collector& out) {
  const std::string_view prefix = h.prefix ? h.prefix->form : std::string_view();
  bool causative = false;
  for (std::size_t i = h.begin; i < h.end; ++i) {
    if (!is_verb_suffix_role(m[i].role)) continue;
    const std::string_view form = m[i].form;
    causative = causative || form == CAUSATIVE_SUFFIX;
    // The rows are found by their keys (form_keys.h).
    const std::uint64_t key = read_key(form);
    for (std::size_t r = 0; r < std::size(PREFIX_RULES); ++r) {
      const PrefixRule& rule = PREFIX_RULES[r];
      if (PREFIX_RULE_KEYS.keys[r] == key && !prefix_allowed(rule, prefix)) out.add(*rule.warning);
    }
    if (m[i].role == MorphemeRole::Rover && listed(STEM_BOUND_SUFFIXES, form) && i > h.begin &&
        m[i - 1].role != MorphemeRole::Stem)
      out.add(HA_PLACE);
    for (std::size_t r = 0; r < std::size(EXCLUSIVE_SUFFIXES); ++r) {
      const ExclusiveSuffixes& pair = EXCLUSIVE_SUFFIXES[r];
      if (EXCLUSIVE_KEYS.keys[r] == key) check_exclusive(m, h, pair, out);
    }
  }
  if (h.prefix == nullptr || h.prefix->object_gloss.empty() || listed(OBJECT_OPTIONAL_PREFIXES, prefix) || causative)
    return;
  const std::uint32_t classes = h.stem->classes;
  if ((classes & OBJECTLESS_VERB_CLASSES) && !(classes & (TransitiveVerb | AmbitransitiveVerb)))
    out.add(OBJECT_INTRANSITIVE);
}

}  // namespace

Severity GrammarWarnings::severity() const {
  Severity worst = Severity::None;
  for (const GrammarWarning* w : *this) worst = std::max(worst, w->severity);
  return worst;
}

void check_grammar(std::int32_t kind, MorphemeList morphemes, GrammarWarnings& warnings) {
  warnings.count = 0;
  if (kind == NotFound || kind == KindNumber) return;
  Collector out(warnings);
  Half halves[2];
  const std::size_t n = split(morphemes.first, morphemes.count, halves);
  for (std::size_t i = 0; i < n; ++i) {
    check_types(morphemes.first, halves[i], out);
    if (halves[i].stem && halves[i].stem->category == Verb) check_verb(morphemes.first, halves[i], out);
  }
}

}  // namespace dralvex
