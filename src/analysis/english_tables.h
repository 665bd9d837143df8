// What the readable English makes of each affix, and the English words
// whose forms no rule gives. One row per fact; the affix rows follow the
// rows of affix_tables.h in the same order.
#ifndef DRALVEX_ANALYSIS_ENGLISH_TABLES_H_
#define DRALVEX_ANALYSIS_ENGLISH_TABLES_H_

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "analysis/affix_tables.h"

namespace dralvex {

// The persons a verb prefix names, as English words.
enum class Person : std::uint8_t { I, We, You, YouAll, HeSheIt, They, HeSheItThey, It, Someone, Who, Nobody };

// How the English verb agrees with a subject.
enum class Agreement : std::uint8_t { Am, Is, Are };

struct PersonWords {
  Person person;
  std::string_view subject;
  std::string_view object;     // also the subject of "in order for ... to"
  std::string_view reflexive;  // the object of -'egh
  Agreement agreement;
};

inline constexpr PersonWords PERSON_WORDS[] = {
    {Person::I, "I", "me", "myself", Agreement::Am},
    {Person::We, "we", "us", "ourselves", Agreement::Are},
    {Person::You, "you", "you", "yourself", Agreement::Are},
    {Person::YouAll, "you all", "you all", "yourselves", Agreement::Are},
    {Person::HeSheIt, "he/she/it", "him/her/it", "himself/herself/itself", Agreement::Is},
    {Person::They, "they", "them", "themselves", Agreement::Are},
    {Person::HeSheItThey, "he/she/it/they", "him/her/it/them", "himself/herself/itself/themselves", Agreement::Is},
    // A verb without a prefix: its subject, the object being unknown.
    {Person::It, "it", "it", "itself", Agreement::Is},
    {Person::Someone, "someone", "someone", "oneself", Agreement::Is},
    // The subject of the clause an agent noun (-wI') is made of.
    {Person::Who, "who", "whom", "themselves", Agreement::Is},
    {Person::Nobody, "", "", "", Agreement::Is},
};

constexpr bool persons_in_order() {
  for (std::size_t i = 0; i < std::size(PERSON_WORDS); ++i)
    if (static_cast<std::size_t>(PERSON_WORDS[i].person) != i) return false;
  return true;
}
static_assert(persons_in_order());

struct PrefixEnglish {
  std::string_view prefix;
  Person subject;
  Person object;             // Nobody where the prefix names none
  bool imperative;
  Person indefinite_object;  // the object with -lu' ("someone sees me"); Nobody
                             // where -lu' cannot stand with the prefix
};

// The verb without a prefix: subject "it", no object stated; with -lu'
// "someone" and no object.
inline constexpr PrefixEnglish NO_PREFIX_ENGLISH = {"", Person::It, Person::Nobody, false, Person::Nobody};

inline constexpr PrefixEnglish PREFIX_ENGLISH[] = {
    {"bI", Person::You, Person::Nobody, false, Person::Nobody},
    {"bo", Person::YouAll, Person::HeSheItThey, false, Person::YouAll},
    {"che", Person::YouAll, Person::We, false, Person::Nobody},
    {"cho", Person::You, Person::I, false, Person::Nobody},
    {"Da", Person::You, Person::HeSheItThey, false, Person::You},
    {"DI", Person::We, Person::They, false, Person::Nobody},
    {"Du", Person::HeSheIt, Person::You, false, Person::Nobody},
    {"gho", Person::You, Person::We, true, Person::Nobody},
    {"HI", Person::You, Person::I, true, Person::Nobody},
    {"jI", Person::I, Person::Nobody, false, Person::Nobody},
    {"ju", Person::You, Person::We, false, Person::Nobody},
    {"lI", Person::HeSheItThey, Person::YouAll, false, Person::Nobody},
    {"lu", Person::They, Person::HeSheIt, false, Person::They},
    {"ma", Person::We, Person::Nobody, false, Person::Nobody},
    {"mu", Person::HeSheItThey, Person::I, false, Person::Nobody},
    {"nI", Person::They, Person::You, false, Person::Nobody},
    {"nu", Person::HeSheItThey, Person::We, false, Person::Nobody},
    {"pe", Person::YouAll, Person::Nobody, true, Person::Nobody},
    {"pI", Person::We, Person::You, false, Person::Nobody},
    {"qa", Person::I, Person::You, false, Person::Nobody},
    {"re", Person::We, Person::YouAll, false, Person::Nobody},
    {"Sa", Person::I, Person::YouAll, false, Person::Nobody},
    {"Su", Person::YouAll, Person::Nobody, false, Person::Nobody},
    {"tI", Person::You, Person::They, true, Person::Nobody},
    {"tu", Person::YouAll, Person::I, false, Person::Nobody},
    {"vI", Person::I, Person::HeSheItThey, false, Person::I},
    {"wI", Person::We, Person::HeSheIt, false, Person::We},
    {"yI", Person::You, Person::HeSheIt, true, Person::Nobody},
};

// The form of the verb phrase inside the one a suffix makes of it.
enum class VerbForm : std::uint8_t { Base, Ing, Participle };

// What a verb suffix does to the English.
enum class VerbPart : std::uint8_t {
  Wrap,         // a verb that takes the phrase: `head` `words` (form) "start using"
  Reflexive,    // the object is the subject's -self
  Reciprocal,   // the object is "each other"
  Cause,        // `head` OBJECT `words` (form): "cause him to eat"
  Indefinite,   // the subject is "someone"
  Adverb,       // `words` after the subject: "I certainly ..."
  Silent,       // no English of its own
  Clause,       // `words` before the clause: "if they stop"
  Purpose,      // "in order (for SUBJECT) to ..."
  Wish,         // "may SUBJECT ..."
  Question,     // "do you ...?"
  Agent,        // a noun: "one who ..."
  Action,       // a noun: "eating"
  Negation,     // "not"
  Refusal,      // "refuse to ...", in an imperative "don't ...!"
  Emphasis,     // "really"
  Undo,         // "un" before the verb
};

struct VerbSuffixEnglish {
  std::string_view suffix;
  VerbPart part;
  std::string_view head;   // the verb of Wrap and Cause
  std::string_view words;
  VerbForm inner;
  bool auxiliary;          // the head inverts in a question and takes "not"
  bool relative = false;   // a Clause whose noun is its subject or object
};

inline constexpr VerbSuffixEnglish VERB_SUFFIX_ENGLISH[] = {
    {"'a'", VerbPart::Question, "", "", VerbForm::Base, false},
    {"'egh", VerbPart::Reflexive, "", "", VerbForm::Base, false},
    {"ba'", VerbPart::Adverb, "", "obviously", VerbForm::Base, false},
    {"be'", VerbPart::Negation, "", "", VerbForm::Base, false},
    {"beH", VerbPart::Wrap, "be", "ready to", VerbForm::Base, true},
    {"bej", VerbPart::Adverb, "", "certainly", VerbForm::Base, false},
    {"bogh", VerbPart::Clause, "", "which", VerbForm::Base, false, true},
    {"choH", VerbPart::Wrap, "start", "", VerbForm::Ing, false},
    {"chu'", VerbPart::Adverb, "", "clearly", VerbForm::Base, false},
    {"chugh", VerbPart::Clause, "", "if", VerbForm::Base, false},
    {"chuq", VerbPart::Reciprocal, "", "", VerbForm::Base, false},
    {"DI'", VerbPart::Clause, "", "when", VerbForm::Base, false},
    {"ghach", VerbPart::Action, "", "", VerbForm::Ing, false},
    {"Ha'", VerbPart::Undo, "", "un", VerbForm::Base, false},
    {"jaj", VerbPart::Wish, "", "may", VerbForm::Base, false},
    {"laH", VerbPart::Wrap, "can", "", VerbForm::Base, true},
    {"law'", VerbPart::Adverb, "", "apparently", VerbForm::Base, false},
    {"lI'", VerbPart::Wrap, "be", "", VerbForm::Ing, true},
    {"lu'", VerbPart::Indefinite, "", "", VerbForm::Base, false},
    {"meH", VerbPart::Purpose, "", "in order", VerbForm::Base, false},
    {"mo'", VerbPart::Clause, "", "because", VerbForm::Base, false},
    {"moH", VerbPart::Cause, "cause", "to", VerbForm::Base, false},
    {"neS", VerbPart::Silent, "", "", VerbForm::Base, false},
    {"nIS", VerbPart::Wrap, "need", "to", VerbForm::Base, false},
    {"pa'", VerbPart::Clause, "", "before", VerbForm::Base, false},
    {"pu'", VerbPart::Wrap, "have", "", VerbForm::Participle, true},
    {"qa'", VerbPart::Wrap, "resume", "", VerbForm::Ing, false},
    {"qang", VerbPart::Wrap, "be", "willing to", VerbForm::Base, true},
    {"Qo'", VerbPart::Refusal, "refuse", "to", VerbForm::Base, false},
    {"qu'", VerbPart::Emphasis, "", "really", VerbForm::Base, false},
    {"rup", VerbPart::Wrap, "be", "ready to", VerbForm::Base, true},
    {"ta'", VerbPart::Wrap, "have", "finished", VerbForm::Ing, true},
    {"taH", VerbPart::Wrap, "be", "", VerbForm::Ing, true},
    {"vIp", VerbPart::Wrap, "be", "afraid to", VerbForm::Base, true},
    {"vIS", VerbPart::Clause, "", "while", VerbForm::Base, false},
    {"wI'", VerbPart::Agent, "", "one", VerbForm::Base, false},
};

// What a noun suffix does to the noun phrase.
enum class NounPart : std::uint8_t {
  Adjective,    // `words` before the noun: "big ship"
  Plural,       // the English plural of the noun
  Determiner,   // `words` before the noun, `plural` when it is plural: "this", "these"
  Preposition,  // `words` before the phrase, with "the" where no determiner is
};

struct NounSuffixEnglish {
  std::string_view suffix;
  NounPart part;
  std::string_view words;
  std::string_view plural;
};

inline constexpr NounSuffixEnglish NOUN_SUFFIX_ENGLISH[] = {
    {"'a'", NounPart::Adjective, "big", ""},         {"'e'", NounPart::Preposition, "as for", ""},
    {"chaj", NounPart::Determiner, "their", ""},     {"Daj", NounPart::Determiner, "his/her", ""},
    {"Daq", NounPart::Preposition, "in", ""},        {"Du'", NounPart::Plural, "", ""},
    {"Hey", NounPart::Adjective, "apparent", ""},    {"Hom", NounPart::Adjective, "small", ""},
    {"lI'", NounPart::Determiner, "your", ""},       {"lIj", NounPart::Determiner, "your", ""},
    {"ma'", NounPart::Determiner, "our", ""},        {"maj", NounPart::Determiner, "our", ""},
    {"mey", NounPart::Plural, "", ""},               {"mo'", NounPart::Preposition, "because of", ""},
    {"na'", NounPart::Adjective, "definite", ""},    {"oy", NounPart::Adjective, "dear", ""},
    {"pu'", NounPart::Plural, "", ""},               {"qoq", NounPart::Adjective, "so-called", ""},
    {"ra'", NounPart::Determiner, "your", ""},       {"raj", NounPart::Determiner, "your", ""},
    {"vaD", NounPart::Preposition, "for", ""},       {"vam", NounPart::Determiner, "this", "these"},
    {"vetlh", NounPart::Determiner, "that", "those"}, {"vo'", NounPart::Preposition, "from", ""},
    {"wI'", NounPart::Determiner, "my", ""},         {"wIj", NounPart::Determiner, "my", ""},
};

template <typename Row, typename English, std::size_t N>
constexpr bool english_follows(const Row (&table)[N], std::string_view Row::*affix, const English (&english)[N],
                               std::string_view English::*english_affix) {
  for (std::size_t i = 0; i < N; ++i)
    if (table[i].*affix != english[i].*english_affix) return false;
  return true;
}
static_assert(english_follows(VERB_SUFFIXES, &SuffixEntry::suffix, VERB_SUFFIX_ENGLISH, &VerbSuffixEnglish::suffix));
static_assert(english_follows(NOUN_SUFFIXES, &SuffixEntry::suffix, NOUN_SUFFIX_ENGLISH, &NounSuffixEnglish::suffix));
static_assert(english_follows(VERB_PREFIXES, &PrefixEntry::prefix, PREFIX_ENGLISH, &PrefixEnglish::prefix));

// English verbs whose forms no rule makes; an empty form is the regular one.
// `base` is the form after "to" where it differs ("can": "be able").
struct IrregularVerb {
  std::string_view verb;
  std::string_view third;
  std::string_view ing;
  std::string_view participle;
  std::string_view base;
};

inline constexpr IrregularVerb IRREGULAR_VERBS[] = {
    {"be", "is", "being", "been", ""},         {"have", "has", "having", "had", ""},
    {"do", "does", "", "done", ""},            {"go", "goes", "", "gone", ""},
    {"can", "can", "being able to", "been able to", "be able to"},
    {"eat", "", "", "eaten", ""},              {"see", "", "", "seen", ""},
    {"take", "", "", "taken", ""},             {"give", "", "", "given", ""},
    {"know", "", "", "known", ""},             {"write", "", "", "written", ""},
    {"speak", "", "", "spoken", ""},           {"break", "", "", "broken", ""},
    {"choose", "", "", "chosen", ""},          {"fall", "", "", "fallen", ""},
    {"fly", "", "", "flown", ""},              {"forget", "", "", "forgotten", ""},
    {"get", "", "", "got", ""},                {"hide", "", "", "hidden", ""},
    {"ride", "", "", "ridden", ""},            {"rise", "", "", "risen", ""},
    {"shake", "", "", "shaken", ""},           {"steal", "", "", "stolen", ""},
    {"swim", "", "", "swum", ""},              {"throw", "", "", "thrown", ""},
    {"wear", "", "", "worn", ""},              {"begin", "", "", "begun", ""},
    {"drink", "", "", "drunk", ""},            {"sing", "", "", "sung", ""},
    {"run", "", "", "run", ""},                {"come", "", "", "come", ""},
    {"become", "", "", "become", ""},          {"make", "", "", "made", ""},
    {"say", "", "", "said", ""},               {"find", "", "", "found", ""},
    {"tell", "", "", "told", ""},              {"think", "", "", "thought", ""},
    {"bring", "", "", "brought", ""},          {"buy", "", "", "bought", ""},
    {"fight", "", "", "fought", ""},           {"catch", "", "", "caught", ""},
    {"teach", "", "", "taught", ""},           {"seek", "", "", "sought", ""},
    {"hold", "", "", "held", ""},              {"keep", "", "", "kept", ""},
    {"sleep", "", "", "slept", ""},            {"feel", "", "", "felt", ""},
    {"leave", "", "", "left", ""},             {"meet", "", "", "met", ""},
    {"send", "", "", "sent", ""},              {"build", "", "", "built", ""},
    {"spend", "", "", "spent", ""},            {"lose", "", "", "lost", ""},
    {"win", "", "", "won", ""},                {"stand", "", "", "stood", ""},
    {"understand", "", "", "understood", ""},  {"sit", "", "", "sat", ""},
    {"hear", "", "", "heard", ""},             {"pay", "", "", "paid", ""},
    {"lay", "", "", "laid", ""},               {"sell", "", "", "sold", ""},
    {"put", "", "", "put", ""},                {"cut", "", "", "cut", ""},
    {"hit", "", "", "hit", ""},                {"let", "", "", "let", ""},
    {"set", "", "", "set", ""},                {"shut", "", "", "shut", ""},
    {"hurt", "", "", "hurt", ""},              {"read", "", "", "read", ""},
    {"lead", "", "", "led", ""},               {"feed", "", "", "fed", ""},
    {"bite", "", "", "bitten", ""},            {"blow", "", "", "blown", ""},
    {"draw", "", "", "drawn", ""},             {"grow", "", "", "grown", ""},
    {"hang", "", "", "hung", ""},              {"shoot", "", "", "shot", ""},
    {"strike", "", "", "struck", ""},          {"tear", "", "", "torn", ""},
    {"wake", "", "", "woken", ""},             {"bear", "", "", "borne", ""},
    {"bend", "", "", "bent", ""},              {"bind", "", "", "bound", ""},
    {"dig", "", "", "dug", ""},                {"forgive", "", "", "forgiven", ""},
    {"freeze", "", "", "frozen", ""},          {"mean", "", "", "meant", ""},
    {"sink", "", "", "sunk", ""},              {"slay", "", "", "slain", ""},
    {"stick", "", "", "stuck", ""},            {"swear", "", "", "sworn", ""},
    {"sweep", "", "", "swept", ""},            {"weep", "", "", "wept", ""},
    {"flee", "", "", "fled", ""},              {"deal", "", "", "dealt", ""},
    {"lie", "", "lying", "lain", ""},          {"die", "", "dying", "", ""},
    {"tie", "", "tying", "", ""},
};

// Verbs of more than one syllable stressed on the last, whose last
// consonant doubles before -ing and -ed ("occurring").
inline constexpr std::string_view DOUBLING_VERBS[] = {
    "occur", "prefer", "refer", "admit", "begin", "forget", "permit", "commit", "omit", "control",
    "regret", "transfer", "compel", "expel", "submit", "equip", "confer", "deter", "incur", "recur",
};

// Verbs whose action, as a noun, is the verb itself ("his/her love").
inline constexpr std::string_view ACTION_NOUNS[] = {
    "love",    "hate",  "use",   "change", "fight",   "attack", "hope",   "fear",  "help",   "need",
    "respect", "rule",  "order", "control", "desire", "honor",  "praise", "trust", "doubt",  "visit",
    "answer",  "search", "defeat", "rest",  "work",   "dream",  "plan",   "promise", "escape", "return",
};

// One English word and another form of it.
struct WordPair {
  std::string_view word;
  std::string_view form;
};

// Nouns whose plural is not made by a rule.
inline constexpr WordPair IRREGULAR_PLURALS[] = {
    {"child", "children"}, {"man", "men"},         {"woman", "women"},     {"person", "people"},
    {"foot", "feet"},      {"tooth", "teeth"},     {"mouse", "mice"},      {"goose", "geese"},
    {"ox", "oxen"},        {"louse", "lice"},      {"life", "lives"},      {"wife", "wives"},
    {"knife", "knives"},   {"leaf", "leaves"},     {"half", "halves"},     {"wolf", "wolves"},
    {"thief", "thieves"},  {"self", "selves"},     {"loaf", "loaves"},     {"sheep", "sheep"},
    {"fish", "fish"},      {"deer", "deer"},       {"species", "species"}, {"series", "series"},
    {"hero", "heroes"},    {"potato", "potatoes"}, {"tomato", "tomatoes"}, {"echo", "echoes"},
    {"crisis", "crises"},  {"analysis", "analyses"}, {"criterion", "criteria"}, {"phenomenon", "phenomena"},
    {"fungus", "fungi"},   {"nucleus", "nuclei"},  {"cactus", "cacti"},    {"datum", "data"},
};

// Stems whose gloss begins with a sense of another part of speech: the
// sense this one means.
struct StemSense {
  std::string_view word;
  std::int32_t category;
  std::string_view sense;
};
inline constexpr StemSense STEM_SENSES[] = {
    {"je", 6, "and"},  // "also, and (joining nouns)": as a conjunction (6), "and"
};

// Pronouns after a preposition or "be": "for me", "is it you?".
inline constexpr WordPair PRONOUN_OBJECTS[] = {
    {"I", "me"}, {"we", "us"}, {"he", "him"}, {"she", "her"}, {"they", "them"},
};

}  // namespace dralvex

#endif  // DRALVEX_ANALYSIS_ENGLISH_TABLES_H_
