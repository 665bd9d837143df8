// The rules the affixes obey, checked on one reading: each broken rule is a
// warning with a short stable code. A reading that breaks one is kept, and
// ranked after the readings that break none; a Soft warning (a prefix with
// an object on a verb the dictionary calls intransitive, which the
// dictionary's classes do not always tell right) after those with no
// warning but before those with a Hard one.
//
//   type-twice           two suffixes of one type (the rovers excepted)
//   lu-prefix            -lu' with a prefix other than vI-, Da-, wI-, bo-, lu- or none
//   refl-object          -'egh or -chuq with a prefix that names an object;
//                        -chuq also needs a plural subject
//   nmlz-prefix          a verb prefix on a verb ending in -wI' or -ghach
//   ha-place             -Ha' not right after the verb stem
//   qo-be                -Qo' and -be' on one verb
//   object-intransitive  a prefix with an object on a verb of class v:i, v:i_c
//                        or v:is (Soft)
//
// Rules that need a class read the stem's classes, so they apply only to
// stems whose lexicon entry has a record of the dictionary data.
#ifndef DRALVEX_ANALYSIS_GRAMMAR_RULES_H_
#define DRALVEX_ANALYSIS_GRAMMAR_RULES_H_

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "analysis/reading_sink.h"

namespace dralvex {

enum class Severity : std::uint8_t { None, Soft, Hard };

struct GrammarWarning {
  std::string_view code;
  std::string_view text;
  Severity severity;
};

inline constexpr GrammarWarning TYPE_TWICE = {"type-twice", "Two suffixes of one type.", Severity::Hard};
inline constexpr GrammarWarning LU_PREFIX = {"lu-prefix", "-lu' with a prefix that names the subject.",
                                             Severity::Hard};
inline constexpr GrammarWarning REFL_OBJECT = {"refl-object",
                                               "-'egh or -chuq with a prefix that names an object.", Severity::Hard};
inline constexpr GrammarWarning RECP_SINGULAR = {"refl-object", "-chuq with a singular subject.", Severity::Hard};
inline constexpr GrammarWarning NMLZ_PREFIX = {"nmlz-prefix", "A verb prefix on a verb made a noun by -wI' or -ghach.",
                                               Severity::Hard};
inline constexpr GrammarWarning HA_PLACE = {"ha-place", "-Ha' not right after the verb.", Severity::Hard};
inline constexpr GrammarWarning QO_BE = {"qo-be", "-Qo' and -be' on one verb.", Severity::Hard};
inline constexpr GrammarWarning OBJECT_INTRANSITIVE = {
    "object-intransitive", "A prefix with an object on a verb that takes none.", Severity::Soft};

// A suffix that allows only some prefixes. "" is the verb without one,
// which every row allows, so the unused places (empty) change nothing.
struct PrefixRule {
  std::string_view suffix;
  const GrammarWarning* warning;
  std::string_view allowed[8];
};

inline constexpr PrefixRule PREFIX_RULES[] = {
    {"lu'", &LU_PREFIX, {"", "vI", "Da", "wI", "bo", "lu"}},
    {"'egh", &REFL_OBJECT, {"", "jI", "bI", "ma", "Su", "yI", "pe"}},
    {"chuq", &REFL_OBJECT, {"", "jI", "bI", "ma", "Su", "yI", "pe"}},
    {"chuq", &RECP_SINGULAR, {"", "ma", "Su", "pe"}},
    {"ghach", &NMLZ_PREFIX, {""}},
    {"wI'", &NMLZ_PREFIX, {""}},
};

// Two suffixes that cannot stand on one verb.
struct ExclusiveSuffixes {
  std::string_view first, second;
  const GrammarWarning* warning;
};
inline constexpr ExclusiveSuffixes EXCLUSIVE_SUFFIXES[] = {{"Qo'", "be'", &QO_BE}};

// Suffixes that stand right after the verb stem.
inline constexpr std::string_view STEM_BOUND_SUFFIXES[] = {"Ha'"};

// The prefix that may stand with no object (yI-, the imperative of one
// person with or without an object) names none for object-intransitive.
inline constexpr std::string_view OBJECT_OPTIONAL_PREFIXES[] = {"yI"};

// At most one warning of each row, a reading's warnings fit here.
inline constexpr std::size_t MAX_GRAMMAR_WARNINGS = 16;

struct GrammarWarnings {
  const GrammarWarning* items[MAX_GRAMMAR_WARNINGS];
  std::size_t count = 0;

  const GrammarWarning* const* begin() const { return items; }
  const GrammarWarning* const* end() const { return items + count; }
  bool empty() const { return count == 0; }
  Severity severity() const;
};

// The rules a reading of `kind` made of `morphemes` breaks, in the order of
// the list above, in `warnings` (what it held before is dropped).
void check_grammar(std::int32_t kind, MorphemeList morphemes, GrammarWarnings& warnings);

}  // namespace dralvex

#endif  // DRALVEX_ANALYSIS_GRAMMAR_RULES_H_
