/*
 * Scores a reading by the dictionary classes of its stems and the suffixes that follow them. The
 * preference table is split at compile time into one row list per condition, and a single pass
 * over the morphemes consults the lists that fit each role. The pass remembers the last stem and
 * its classes, so a suffix is judged by the nearest stem before it. Points for a property of all
 * stems can be added only after the pass.
 */
#include "analysis/class_preferences.h"

#include <cstddef>
#include <iterator>

#include "analysis/form_keys.h"
#include "lexicon/lexicon_entry.h"

namespace dralvex {

namespace {

constexpr std::size_t ROWS = std::size(CLASS_PREFERENCES);
constexpr auto SUFFIX_KEYS = keys_of(CLASS_PREFERENCES, &ClassPreference::suffix);
static_assert(all_keyed(CLASS_PREFERENCES, &ClassPreference::suffix));

// The rows of each condition, in table order: a morpheme meets only those
// of its role.
struct ConditionRows {
  std::size_t rows[ROWS];
  std::size_t count;
};
// Keeps indices into CLASS_PREFERENCES, not copies, so the same index also serves SUFFIX_KEYS.
constexpr ConditionRows rows_of(ClassCondition condition) {
  ConditionRows found{};
  for (std::size_t i = 0; i < ROWS; ++i)
    if (CLASS_PREFERENCES[i].condition == condition) found.rows[found.count++] = i;
  return found;
}
constexpr ConditionRows EVERY_STEM_ROWS = rows_of(ClassCondition::EveryStem);
constexpr ConditionRows STEM_ROWS = rows_of(ClassCondition::Stem);
constexpr ConditionRows SUFFIX_ON_NOUN_ROWS = rows_of(ClassCondition::SuffixOnNoun);
constexpr ConditionRows AGENT_ON_VERB_ROWS = rows_of(ClassCondition::AgentOnVerb);

}  // namespace

int class_points(const Lexicon& lexicon, MorphemeList morphemes) {
  int points = 0;
  // Whether every stem so far has each EveryStem row's classes.
  bool every[ROWS];
  // Indexed by place in EVERY_STEM_ROWS, not by table row.
  for (std::size_t i = 0; i < EVERY_STEM_ROWS.count; ++i) every[i] = true;
  bool any_stem = false;
  const Morpheme* stem = nullptr;  // the last stem so far
  std::uint32_t classes = 0;       // its classes
  for (const Morpheme& m : morphemes) {
    switch (m.role) {
      case MorphemeRole::Stem:
        stem = &m;
        any_stem = true;
        // A negative entry has no lexicon record: its classes are 0, and it also rules out the
        // EveryStem points for the whole reading.
        classes = m.entry >= 0 ? lexicon.classes(m.entry) : 0;
        for (std::size_t i = 0; i < EVERY_STEM_ROWS.count; ++i)
          every[i] = every[i] && m.entry >= 0 && (classes & CLASS_PREFERENCES[EVERY_STEM_ROWS.rows[i]].classes) != 0;
        // Added once per stem, so a compound of two derived stems gets 3 + 3.
        for (std::size_t i = 0; i < STEM_ROWS.count; ++i) {
          const ClassPreference& row = CLASS_PREFERENCES[STEM_ROWS.rows[i]];
          if (classes & row.classes) points += row.points;
        }
        break;
      case MorphemeRole::NounSuffix: {
        // After a nominalized verb the last stem is still the verb, so its noun suffixes earn
        // nothing here.
        if (!stem || (stem->category != Noun && stem->category != Pronoun)) break;
        const std::uint64_t key = read_key(m.form);
        for (std::size_t i = 0; i < SUFFIX_ON_NOUN_ROWS.count; ++i) {
          const std::size_t r = SUFFIX_ON_NOUN_ROWS.rows[i];
          if (SUFFIX_KEYS.keys[r] == key && (classes & CLASS_PREFERENCES[r].classes) != 0)
            points += CLASS_PREFERENCES[r].points;
        }
        break;
      }
      case MorphemeRole::Nominalizer: {
        if (!stem || stem->category != Verb) break;
        const std::uint64_t key = read_key(m.form);
        for (std::size_t i = 0; i < AGENT_ON_VERB_ROWS.count; ++i) {
          const std::size_t r = AGENT_ON_VERB_ROWS.rows[i];
          if (SUFFIX_KEYS.keys[r] == key) points += CLASS_PREFERENCES[r].points;
        }
        break;
      }
      default:
        break;  // no row names another role
    }
  }
  // Without a stem the flags would still be true from their initial value and earn points for
  // nothing.
  if (any_stem)
    for (std::size_t i = 0; i < EVERY_STEM_ROWS.count; ++i)
      if (every[i]) points += CLASS_PREFERENCES[EVERY_STEM_ROWS.rows[i]].points;
  return points;
}

}  // namespace dralvex
