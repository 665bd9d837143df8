// Glossing labels for the affixes, in the manner of the Leipzig Glossing
// Rules: grammatical categories in upper case from ABBREVIATIONS, person and
// number run together (1SG, 3PL, 3), a lexical meaning in lower case with
// its words joined by "." (so.called). A verb prefix is SUBJECT>OBJECT, or
// the subject alone where it has no object. The labels themselves are in
// the affix rows (affix_tables.h) and the closing rows (number_tables.h).
#ifndef DRALVEX_ANALYSIS_AFFIX_LABELS_H_
#define DRALVEX_ANALYSIS_AFFIX_LABELS_H_

#include <cstddef>
#include <string_view>

#include "analysis/affix_tables.h"
#include "analysis/reading_sink.h"

namespace dralvex {

struct Abbreviation {
  std::string_view abbreviation;
  std::string_view meaning;
};

// Every upper-case element a label may hold, apart from person and number.
inline constexpr Abbreviation ABBREVIATIONS[] = {
    {"ABL", "ablative"},      {"ACCOMPL", "accomplished"}, {"AGT", "agent"},      {"AUG", "augmentative"},
    {"BEN", "benefactive"},   {"CAUS", "causative"},       {"COND", "conditional"}, {"CONT", "continuous"},
    {"DEF", "definite"},      {"DIM", "diminutive"},       {"DIST", "distal"},    {"EMPH", "emphatic"},
    {"ENDEAR", "endearment"}, {"HON", "honorific"},        {"IMP", "imperative"}, {"INDF", "indefinite"},
    {"LOC", "locative"},      {"NEG", "negation"},         {"NMLZ", "nominalizer"}, {"ORD", "ordinal"},
    {"PFV", "perfective"},    {"PL", "plural"},            {"POSS", "possessive"}, {"PROG", "progressive"},
    {"PROX", "proximal"},     {"PURP", "purposive"},       {"Q", "question"},     {"RECP", "reciprocal"},
    {"REFL", "reflexive"},    {"REL", "relative clause"},  {"SG", "singular"},    {"TOP", "topic"},
};

// The label of the affix `form` in the table that `role` names (prefix,
// noun suffix, verb suffix, rover, nominalizer, closing); empty when the
// table has no such row or the role has no table.
std::string_view affix_label(MorphemeRole role, std::string_view form);

// The label of a verb with the indefinite-subject suffix behind the prefix
// `prefix` ("" for none), which names the object; empty where the prefix
// keeps its own label.
std::string_view indefinite_subject_label(std::string_view prefix);

// A label taken apart. Person is 1 to 3 and GrammaticalNumber::None where only the
// person is given ("3").
enum class GrammaticalNumber : unsigned char { None, Singular, Plural };

struct LabelElement {
  enum class Kind : unsigned char { Person, Abbreviation, Word };
  Kind kind;
  std::string_view text;
  int person = 0;  // for Kind::Person
  GrammaticalNumber number = GrammaticalNumber::None;
};

struct LabelSide {
  static constexpr std::size_t CAPACITY = 4;
  LabelElement elements[CAPACITY];
  std::size_t count = 0;

  const LabelElement* begin() const { return elements; }
  const LabelElement* end() const { return elements + count; }
};

struct ParsedLabel {
  LabelSide subject;  // all of a label without ">"
  LabelSide object;
  bool has_object = false;
};

// The English of a subject or object that a label names by person and
// number, as the prefix table spells it.
struct PersonEnglish {
  int person;
  GrammaticalNumber number;
  std::string_view subject;
  std::string_view object;
};
inline constexpr PersonEnglish PERSON_ENGLISH[] = {
    {1, GrammaticalNumber::Singular, "I", "me"},          {1, GrammaticalNumber::Plural, "we", "us"},
    {2, GrammaticalNumber::Singular, "you", "you"},       {2, GrammaticalNumber::Plural, "you(pl)", "you(pl)"},
    {3, GrammaticalNumber::Singular, "he/she/it", "him/her/it"}, {3, GrammaticalNumber::Plural, "they", "them"},
    {3, GrammaticalNumber::None, "he/she/it/they", "him/her/it/them"},
};
inline constexpr std::string_view INDEFINITE_SUBJECT_ENGLISH = "someone";

// The row of PERSON_ENGLISH for a person element, or null.
const PersonEnglish* person_english(const LabelElement& element);

// Splits `label` at ">" and "." into its elements. False when it is not
// well formed: an empty element, an upper-case element that is neither
// person and number nor one of ABBREVIATIONS, a lower-case element with
// another byte than a letter, more than one ">" or more elements than a
// side holds.
bool parse_label(std::string_view label, ParsedLabel& parsed);

}  // namespace dralvex

#endif  // DRALVEX_ANALYSIS_AFFIX_LABELS_H_
