#include "analysis/class_preferences.h"

#include "lexicon/lexicon_entry.h"

namespace dralvex {

int class_points(const Lexicon& lexicon, MorphemeList morphemes) {
  int points = 0;
  for (const ClassPreference& row : CLASS_PREFERENCES) {
    if (row.condition != ClassCondition::EveryStem) continue;
    bool every = morphemes.count > 0;
    bool any = false;
    for (const Morpheme& m : morphemes) {
      if (m.role != MorphemeRole::Stem) continue;
      any = true;
      every = every && m.entry >= 0 && (lexicon.classes(m.entry) & row.classes) != 0;
    }
    if (any && every) points += row.points;
  }
  const Morpheme* stem = nullptr;
  std::uint32_t classes = 0;
  for (const Morpheme& m : morphemes) {
    if (m.role == MorphemeRole::Stem) {
      stem = &m;
      classes = m.entry >= 0 ? lexicon.classes(m.entry) : 0;
    } else if (m.role != MorphemeRole::NounSuffix && m.role != MorphemeRole::Nominalizer) {
      continue;  // no row names another role
    }
    for (const ClassPreference& row : CLASS_PREFERENCES) {
      bool holds = false;
      switch (row.condition) {
        case ClassCondition::EveryStem:
          break;
        case ClassCondition::Stem:
          holds = m.role == MorphemeRole::Stem && (classes & row.classes) != 0;
          break;
        case ClassCondition::SuffixOnNoun:
          holds = m.role == MorphemeRole::NounSuffix && m.form == row.suffix && stem &&
                  (stem->category == Noun || stem->category == Pronoun) &&
                  (classes & row.classes) != 0;
          break;
        case ClassCondition::AgentOnVerb:
          holds = m.role == MorphemeRole::Nominalizer && m.form == row.suffix && stem && stem->category == Verb;
          break;
      }
      if (holds) points += row.points;
    }
  }
  return points;
}

}  // namespace dralvex
