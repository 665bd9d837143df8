// Glossing labels for the affixes, in the manner of the Leipzig Glossing
// Rules: grammatical categories in upper case from ABBREVIATIONS, person and
// number run together (1SG, 3PL, 3), a lexical meaning in lower case with
// its words joined by "." (so.called). A verb prefix is SUBJECT>OBJECT, or
// the subject alone where it has no object. Each label table has the rows
// of its affix table, in the same order.
#ifndef DRALVEX_ANALYSIS_AFFIX_LABELS_H_
#define DRALVEX_ANALYSIS_AFFIX_LABELS_H_

#include <cstddef>
#include <string_view>

#include "analysis/affix_tables.h"
#include "analysis/reading_sink.h"

namespace dralvex {

struct AffixLabel {
  std::string_view affix;
  std::string_view label;
};

inline constexpr AffixLabel NOUN_SUFFIX_LABELS[] = {
    {"'a'", "AUG"},       {"'e'", "TOP"},      {"chaj", "3PL.POSS"}, {"Daj", "3SG.POSS"}, {"Daq", "LOC"},
    {"Du'", "PL"},        {"Hey", "apparent"}, {"Hom", "DIM"},       {"lI'", "2SG.POSS"}, {"lIj", "2SG.POSS"},
    {"ma'", "1PL.POSS"},  {"maj", "1PL.POSS"}, {"mey", "PL"},        {"mo'", "due.to"},   {"na'", "DEF"},
    {"oy", "ENDEAR"},     {"pu'", "PL"},       {"qoq", "so.called"}, {"ra'", "2PL.POSS"}, {"raj", "2PL.POSS"},
    {"vaD", "BEN"},       {"vam", "PROX"},     {"vetlh", "DIST"},    {"vo'", "ABL"},      {"wI'", "1SG.POSS"},
    {"wIj", "1SG.POSS"},
};

inline constexpr AffixLabel VERB_SUFFIX_LABELS[] = {
    {"'a'", "Q"},         {"'egh", "REFL"},       {"ba'", "obviously"},  {"be'", "NEG"},      {"beH", "ready"},
    {"bej", "certainly"}, {"bogh", "REL"},        {"choH", "change"},    {"chu'", "clearly"}, {"chugh", "COND"},
    {"chuq", "RECP"},     {"DI'", "as.soon.as"},  {"ghach", "NMLZ"},     {"Ha'", "undo"},     {"jaj", "may"},
    {"laH", "can"},       {"law'", "apparently"}, {"lI'", "PROG"},       {"lu'", "INDF"},     {"meH", "PURP"},
    {"mo'", "because"},   {"moH", "CAUS"},        {"neS", "HON"},        {"nIS", "need"},     {"pa'", "before"},
    {"pu'", "PFV"},       {"qa'", "resume"},      {"qang", "willing"},   {"Qo'", "NEG.IMP"},  {"qu'", "EMPH"},
    {"rup", "ready"},     {"ta'", "ACCOMPL"},     {"taH", "CONT"},       {"vIp", "afraid"},   {"vIS", "while"},
    {"wI'", "AGT.NMLZ"},
};

inline constexpr AffixLabel VERB_PREFIX_LABELS[] = {
    {"bI", "2SG"},     {"bo", "2PL>3"},   {"che", "2PL>1PL"}, {"cho", "2SG>1SG"}, {"Da", "2SG>3"},
    {"DI", "1PL>3PL"}, {"Du", "3SG>2SG"}, {"gho", "IMP>1PL"}, {"HI", "IMP>1SG"},  {"jI", "1SG"},
    {"ju", "2SG>1PL"}, {"lI", "3>2PL"},   {"lu", "3PL>3SG"},  {"ma", "1PL"},      {"mu", "3>1SG"},
    {"nI", "3PL>2SG"}, {"nu", "3>1PL"},   {"pe", "IMP.2PL"},  {"pI", "1PL>2SG"},  {"qa", "1SG>2SG"},
    {"re", "1PL>2PL"}, {"Sa", "1SG>2PL"}, {"Su", "2PL"},      {"tI", "IMP>3PL"},  {"tu", "2PL>1SG"},
    {"vI", "1SG>3"},   {"wI", "1PL>3"},   {"yI", "IMP"},
};

// A verb without a prefix: a third-person subject, with a third-person
// object or none; which of the two the word cannot tell, so only the subject
// is stated.
inline constexpr std::string_view NO_PREFIX_LABEL = "3";

// The verb suffix that makes the subject indefinite. With it these prefixes
// name the object ("" is the verb without a prefix); any other prefix keeps
// its own label.
inline constexpr std::string_view INDEFINITE_SUFFIX = "lu'";
inline constexpr AffixLabel INDEFINITE_SUBJECT_LABELS[] = {
    {"vI", "INDF>1SG"}, {"Da", "INDF>2SG"}, {"wI", "INDF>1PL"},
    {"bo", "INDF>2PL"}, {"lu", "INDF>3PL"}, {"", "INDF>3SG"},
};

// The last part of a number or time word. The other number parts are
// labelled by their value ("10", "1000").
inline constexpr AffixLabel CLOSING_LABELS[] = {
    {"leS", "days.from.now"}, {"Hu'", "days.ago"}, {"nem", "years.from.now"},
    {"ben", "years.ago"},     {"DIch", "ORD"},     {"logh", "times"},
};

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

template <typename Row, std::size_t N>
constexpr bool labels_follow(const Row (&table)[N], std::string_view Row::*affix, const AffixLabel (&labels)[N]) {
  for (std::size_t i = 0; i < N; ++i)
    if (table[i].*affix != labels[i].affix || labels[i].label.empty()) return false;
  return true;
}
static_assert(labels_follow(NOUN_SUFFIXES, &SuffixEntry::suffix, NOUN_SUFFIX_LABELS));
static_assert(labels_follow(VERB_SUFFIXES, &SuffixEntry::suffix, VERB_SUFFIX_LABELS));
static_assert(labels_follow(VERB_PREFIXES, &PrefixEntry::prefix, VERB_PREFIX_LABELS));

// The label of the affix `form` in the table that `role` names (prefix,
// noun suffix, verb suffix, rover, nominalizer, closing); empty when the
// table has no such row or the role has no table.
std::string_view affix_label(MorphemeRole role, std::string_view form);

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
