// The noun suffixes, verb suffixes and verb prefixes the analysis knows:
// one row per affix, holding every fact about it (its form, its English,
// its position class, its glossing label, its meaning in the charts of menu
// choice 4 and its flags). Row order is data: rows are tried first to last.
// The labels follow affix_labels.h's grammar.
#ifndef DRALVEX_ANALYSIS_AFFIX_TABLES_H_
#define DRALVEX_ANALYSIS_AFFIX_TABLES_H_

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string_view>

namespace dralvex {

// What sets a suffix apart from the others of its table.
enum AffixFlag : std::uint8_t {
  NO_FLAGS = 0,
  NOMINALIZER = 1,         // a verb suffix that makes a noun; no suffix follows it
  INDEFINITE_SUBJECT = 2,  // a verb suffix that makes the subject indefinite
};

// The position class of a verb-suffix rover, which may stand anywhere.
inline constexpr int ROVER = 0;

struct SuffixEntry {
  std::string_view suffix;
  std::string_view gloss;          // its English in a reading
  int type;                        // position class; 0 (ROVER) marks a verb-suffix rover
  std::string_view label;          // its glossing label
  std::string_view chart_meaning;  // its meaning in the suffix chart
  std::uint8_t flags = NO_FLAGS;   // AffixFlag bits
  // The label after an imperative prefix, where it differs from `label`.
  std::string_view imperative_label = {};
};

struct PrefixEntry {
  std::string_view prefix;
  std::string_view subject_gloss;
  std::string_view object_gloss;  // empty, or ends in one blank
  std::string_view label;         // SUBJECT>OBJECT, or the subject alone
  // With the indefinite-subject suffix: the label that names the prefix's
  // subject as the object instead; empty where the prefix keeps its label.
  std::string_view indefinite_label = {};
  bool imperative = false;  // the subject is the one ordered: the second person
};

inline constexpr SuffixEntry NOUN_SUFFIXES[] = {
    {"'a'", "big", 1, "AUG", "augmentative"},
    {"'e'", "(top)", 5, "TOP", "topic"},
    {"chaj", "their", 4, "3PL.POSS", "their"},
    {"Daj", "his/her", 4, "3SG.POSS", "his/her"},
    {"Daq", "in", 5, "LOC", "locative"},
    {"Du'", "(pl)", 2, "PL", "plural (body part)"},
    {"Hey", "apparent", 3, "apparent", "apparent"},
    {"Hom", "small", 1, "DIM", "diminutive"},
    {"lI'", "your", 4, "2SG.POSS", "your (language)"},
    {"lIj", "your", 4, "2SG.POSS", "your"},
    {"ma'", "our", 4, "1PL.POSS", "our (language)"},
    {"maj", "our", 4, "1PL.POSS", "our"},
    {"mey", "(pl)", 2, "PL", "plural (general)"},
    {"mo'", "due to", 5, "due.to", "due to"},
    {"na'", "definite", 3, "DEF", "definite"},
    {"oy", "dear", 1, "ENDEAR", "endearment"},
    {"pu'", "(pl)", 2, "PL", "plural (language)"},
    {"qoq", "so-called", 3, "so.called", "so-called"},
    {"ra'", "your", 4, "2PL.POSS", "your (pl) (language)"},
    {"raj", "your", 4, "2PL.POSS", "your (pl)"},
    {"vaD", "for", 5, "BEN", "for"},
    {"vam", "this", 4, "PROX", "this"},
    {"vetlh", "that", 4, "DIST", "that"},
    {"vo'", "from", 5, "ABL", "from"},
    {"wI'", "my", 4, "1SG.POSS", "my (language)"},
    {"wIj", "my", 4, "1SG.POSS", "my"},
};

inline constexpr SuffixEntry VERB_SUFFIXES[] = {
    {"'a'", "(yes/no)?", 9, "Q", "interrogative"},
    {"'egh", "oneself", 1, "REFL", "oneself"},
    {"ba'", "obviously", 6, "obviously", "obviously"},
    {"be'", "not", 0, "NEG", "not"},
    {"beH", "ready", 2, "ready", "ready, set up (devices)"},
    {"bej", "certainly", 6, "certainly", "certainly, undoubtedly"},
    {"bogh", "which", 9, "REL", "which (relative-clause)"},
    {"choH", "change", 3, "change", "change"},
    {"chu'", "clearly", 6, "clearly", "clearly, perfectly"},
    {"chugh", "if", 9, "COND", "if"},
    {"chuq", "one another", 1, "RECP", "one another"},
    {"DI'", "as soon as", 9, "as.soon.as", "as soon as, when"},
    {"ghach", "(nominalizer)", 9, "NMLZ", "nominalizer", NOMINALIZER},
    {"Ha'", "not", 0, "undo", "undo"},
    {"jaj", "may", 9, "may", "may"},
    {"laH", "can", 5, "can", "can, able"},
    {"law'", "apparently", 6, "apparently", "seems, apparently"},
    {"lI'", "in progress", 7, "PROG", "in progress"},
    {"lu'", "one", 5, "INDF", "indefinite subject", INDEFINITE_SUBJECT},
    {"meH", "for", 9, "PURP", "for (purpose-clause)"},
    {"mo'", "because of", 9, "because", "because"},
    {"moH", "cause to", 4, "CAUS", "cause"},
    {"neS", "honorific", 8, "HON", "honorific"},
    {"nIS", "need to", 2, "need", "need"},
    {"pa'", "before", 9, "before", "before"},
    {"pu'", "did", 7, "PFV", "perfective"},
    {"qa'", "do again", 3, "resume", "do again,resume"},
    {"qang", "willing to", 2, "willing", "willing"},
    {"Qo'", "don't!", 0, "refuse", "don't!,won't", NO_FLAGS, "NEG.IMP"},
    {"qu'", "really", 0, "EMPH", "emphatic"},
    {"rup", "ready to", 2, "ready", "ready,prepared"},
    {"ta'", "did", 7, "ACCOMPL", "accomplished, done"},
    {"taH", "on-going", 7, "CONT", "continuous"},
    {"vIp", "afraid to", 2, "afraid", "afraid"},
    {"vIS", "while", 9, "while", "while"},
    {"wI'", "one/thing which is/does", 9, "AGT.NMLZ", "one/thing who is/does", NOMINALIZER},
};

inline constexpr PrefixEntry VERB_PREFIXES[] = {
    {"bI", "you", "", "2SG"},
    {"bo", "you(pl)", "him/her/it/them ", "2PL>3", "INDF>2PL"},
    {"che", "you(pl)", "us ", "2PL>1PL"},
    {"cho", "you", "me ", "2SG>1SG"},
    {"Da", "you", "him/her/it/them ", "2SG>3", "INDF>2SG"},
    {"DI", "we", "them ", "1PL>3PL"},
    {"Du", "he/she/it", "you ", "3SG>2SG"},
    {"gho", "you(imp:sg/pl)", "us ", "IMP.2>1PL", "", true},
    {"HI", "you(imp:sg/pl)", "me ", "IMP.2>1SG", "", true},
    {"jI", "I", "", "1SG"},
    {"ju", "you", "us ", "2SG>1PL"},
    {"lI", "he/she/it/they", "you(pl) ", "3>2PL"},
    {"lu", "they", "him/her/it ", "3PL>3SG", "INDF>3PL"},
    {"ma", "we", "", "1PL"},
    {"mu", "he/she/it/they", "me ", "3>1SG"},
    {"nI", "they", "you ", "3PL>2SG"},
    {"nu", "he/she/it/they", "us ", "3>1PL"},
    {"pe", "you(imp:pl)", "", "IMP.2PL", "", true},
    {"pI", "we", "you ", "1PL>2SG"},
    {"qa", "I", "you ", "1SG>2SG"},
    {"re", "we", "you(pl) ", "1PL>2PL"},
    {"Sa", "I", "you(pl) ", "1SG>2PL"},
    {"Su", "you(pl)", "", "2PL"},
    {"tI", "you(imp:sg/pl)", "them ", "IMP.2>3PL", "", true},
    {"tu", "you(pl)", "me ", "2PL>1SG"},
    {"vI", "I", "him/her/it/them ", "1SG>3", "INDF>1SG"},
    {"wI", "we", "him/her/it ", "1PL>3", "INDF>1PL"},
    {"yI", "you(imp:sg/pl)", "(no.object)/him/her/it ", "IMP.2>3SG", "", true},
};

// A verb without a prefix: a third-person subject, with a third-person
// object or none; which of the two the word cannot tell, so only the subject
// is stated. With the indefinite-subject suffix the subject is indefinite
// and the object a third person singular.
inline constexpr std::string_view NO_PREFIX_LABEL = "3";
inline constexpr std::string_view NO_PREFIX_INDEFINITE_LABEL = "INDF>3SG";

// The form of the verb suffix flagged INDEFINITE_SUBJECT.
constexpr std::string_view indefinite_suffix() {
  for (const SuffixEntry& row : VERB_SUFFIXES)
    if (row.flags & INDEFINITE_SUBJECT) return row.suffix;
  return {};
}
inline constexpr std::string_view INDEFINITE_SUFFIX = indefinite_suffix();
static_assert(!INDEFINITE_SUFFIX.empty());

}  // namespace dralvex

#endif  // DRALVEX_ANALYSIS_AFFIX_TABLES_H_
