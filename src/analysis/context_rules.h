// Rules over a word's neighbours in running text, in the manner of a
// constraint grammar: each rule names the words it applies to, what the
// word before and the word after must be, and the reading it selects,
// which then ranks first. The neighbours are read by their best reading
// without context, so no rule's result depends on another's.
//
// The rules, CONTEXT_RULES, are data; the first that matches applies.
#ifndef DRALVEX_ANALYSIS_CONTEXT_RULES_H_
#define DRALVEX_ANALYSIS_CONTEXT_RULES_H_

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "analysis/word_grammar.h"

namespace dralvex {

// What a rule reads of a neighbour: its best reading's part of speech, a
// verb also by whether its prefix leaves it a third-person object to take,
// or the end of a clause (a mark, the end of the text).
enum class Neighbour : std::uint8_t { Boundary, Noun, Pronoun, Verb, ObjectVerb, Number, Other };
inline constexpr std::size_t NEIGHBOURS = 7;

// Sets of neighbours, one bit each.
using NeighbourSet = std::uint8_t;
constexpr NeighbourSet bit(Neighbour n) { return static_cast<NeighbourSet>(1u << static_cast<unsigned>(n)); }
inline constexpr NeighbourSet ANY = 0x7F;
inline constexpr NeighbourSet VERBS = bit(Neighbour::Verb) | bit(Neighbour::ObjectVerb);
inline constexpr NeighbourSet NOMINALS = bit(Neighbour::Noun) | bit(Neighbour::Pronoun);
inline constexpr NeighbourSet IN_CLAUSE = ANY & ~bit(Neighbour::Boundary);

// The words a rule applies to.
enum class Target : std::uint8_t {
  Lemma,          // a word with a reading of `lemma` and `select`
  BareHomograph,  // a word with a noun and a verb reading of one stem without affix
  QualityVerb,    // a word with a reading of a verb of quality without prefix, bare or with -qu' alone
};

// What the rule does to the reading it names.
enum class Action : std::uint8_t {
  Remove,           // ranks it last
  Select,           // ranks it first
  SelectAdjective,  // ranks it first as the adjective of the word before (WordGrammar::name_adjective)
};

struct ContextRule {
  std::string_view why;
  Target target;
  std::string_view lemma;  // for Target::Lemma
  NeighbourSet previous;
  NeighbourSet next;
  Action action;
  std::string_view select;  // the part of speech of the reading
};

inline constexpr ContextRule CONTEXT_RULES[] = {
    {"je after a verb qualifies it: the adverb \"also\"", Target::Lemma, "je", VERBS, ANY, Action::Select, "adverb"},
    {"je after a noun or a pronoun joins it to the next: the conjunction \"and\"", Target::Lemma, "je", NOMINALS,
     ANY, Action::Select, "conjunction"},
    {"pagh after a verb, with a clause to follow, joins the two: \"or\"", Target::Lemma, "pagh", VERBS, IN_CLAUSE,
     Action::Select, "conjunction"},
    {"pagh beside another number is a number", Target::Lemma, "pagh", bit(Neighbour::Number), ANY, Action::Select,
     "number"},
    {"pagh before another number or a counted noun is a number", Target::Lemma, "pagh", ANY,
     bit(Neighbour::Number) | bit(Neighbour::Noun), Action::Select, "number"},
    {"pagh at the end of a clause is what the verb has or does: \"nothing\"", Target::Lemma, "pagh", ANY,
     bit(Neighbour::Boundary), Action::Select, "noun"},
    {"pagh elsewhere is no number", Target::Lemma, "pagh", ANY, ANY, Action::Remove, "number"},
    {"a noun/verb homograph without affix after a verb, ending the clause, is its subject", Target::BareHomograph,
     "", VERBS, bit(Neighbour::Boundary), Action::Select, "noun"},
    {"a noun/verb homograph without affix before a verb that takes an object is that object",
     Target::BareHomograph, "", ANY, bit(Neighbour::ObjectVerb), Action::Select, "noun"},
    {"a verb of quality right after a noun is that noun's adjective", Target::QualityVerb, "",
     bit(Neighbour::Noun), ANY, Action::SelectAdjective, "verb"},
};

// What the rules read of a word as a neighbour: its best reading. A word
// without a reading is Other.
Neighbour neighbour_of(const WordGrammar& word);

// Whether some rule applies to `word` in some context: only then can its
// neighbours change its readings' order.
bool reads_context(const WordGrammar& word);

// What the rules do to `word` between `previous` and `next`, as one byte:
// NO_CHANGE where no rule matches or the one that does leaves the readings
// as they are, else the reading it moves and what it does to it. The same
// byte means the same readings in the same order, so it can stand for the
// context in a cache's key.
using ContextAction = std::uint8_t;
inline constexpr ContextAction NO_CHANGE = 0;
ContextAction context_action(const WordGrammar& word, Neighbour previous, Neighbour next);
// context_action() for every pair of neighbours, by previous neighbour
// times NEIGHBOURS plus next, each rule's reading found once; true where
// some pair changes the order.
using ContextActions = std::array<ContextAction, NEIGHBOURS * NEIGHBOURS>;
bool context_actions(const WordGrammar& word, ContextActions& actions);
// Does what the byte says.
void apply_context_action(WordGrammar& word, ContextAction action);

// Applies the first rule that matches `word` between `previous` and
// `next`; returns it, or null where none does.
const ContextRule* apply_context_rules(WordGrammar& word, Neighbour previous, Neighbour next);

}  // namespace dralvex

#endif  // DRALVEX_ANALYSIS_CONTEXT_RULES_H_
