// What the dictionary's word classes say of a reading's likelihood: points
// that rank a reading before another whose letters are the same, one row
// of CLASS_PREFERENCES each.
//
//   common      stems of common words only (klcp1), so that two common
//               words make no compound likelier than one
//   derived     a stem the dictionary lists whole though it is made of
//               others (deriv): toy'wI' "servant", not toy' with -wI', so
//               more than a common verb and its agent together
//   being-my    -wI' or -wIj after a noun of a being is "my" (qa'wI'vaD "for
//               my spirit"), rather than the agent of a verb of its letters
//   agent       -wI' after a verb is the agent ("one who ...")
//   being-for   -vaD after a noun of a being: "for the emperor" (ta'vaD)
//   pronoun-size  -'a' or -Hom on a pronoun ("big you") is all but unheard
//               of; the pronoun as "to be" is likelier (SoH'a' "is it you?")
//
// An entry without a record of the dictionary has no class, so no row
// that needs one applies to it.
#ifndef DRALVEX_ANALYSIS_CLASS_PREFERENCES_H_
#define DRALVEX_ANALYSIS_CLASS_PREFERENCES_H_

#include <cstdint>
#include <string_view>

#include "analysis/reading_sink.h"
#include "lexicon/lexicon.h"

namespace dralvex {

enum class ClassCondition : std::uint8_t {
  EveryStem,      // every stem has `classes`: once a reading
  Stem,           // a stem with `classes`: once a stem
  SuffixOnNoun,   // a noun suffix `suffix` after a noun or pronoun stem with `classes`
  AgentOnVerb,    // the nominalizer `suffix` after a verb stem
};

struct ClassPreference {
  std::string_view code;
  ClassCondition condition;
  std::uint32_t classes;  // WordClass bits, one of which the stem has; 0: any
  std::string_view suffix;
  int points;
};

inline constexpr ClassPreference CLASS_PREFERENCES[] = {
    {"common", ClassCondition::EveryStem, CommonWord, "", 1},
    {"derived", ClassCondition::Stem, Derived, "", 3},
    {"being-my", ClassCondition::SuffixOnNoun, Being, "wI'", 2},
    {"being-my", ClassCondition::SuffixOnNoun, Being, "wIj", 2},
    {"agent", ClassCondition::AgentOnVerb, 0, "wI'", 1},
    {"being-for", ClassCondition::SuffixOnNoun, Being, "vaD", 2},
    {"pronoun-size", ClassCondition::SuffixOnNoun, PronounClass, "'a'", -2},
    {"pronoun-size", ClassCondition::SuffixOnNoun, PronounClass, "Hom", -2},
};

// The points of a reading made of `morphemes` by the classes of `lexicon`.
int class_points(const Lexicon& lexicon, MorphemeList morphemes);

}  // namespace dralvex

#endif  // DRALVEX_ANALYSIS_CLASS_PREFERENCES_H_
