#include "analysis/context_rules.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <iterator>

#include "analysis/english_tables.h"
#include "analysis/form_index.h"
#include "lexicon/lexicon_entry.h"

namespace dralvex {

namespace {

constexpr std::size_t NONE = static_cast<std::size_t>(-1);

// Whether a verb reading leaves a third-person object to take: no prefix,
// or one whose object is in the third person.
constexpr auto PREFIX_INDEX = index_of(PREFIX_ENGLISH, &PrefixEnglish::prefix);
static_assert(all_keyed(PREFIX_ENGLISH, &PrefixEnglish::prefix));

bool takes_third_object(const Reading& reading) {
  if (reading.morphemes.count == 0 || reading.morphemes.first->role != MorphemeRole::Prefix) return true;
  const PrefixEnglish* row = row_in(PREFIX_ENGLISH, PREFIX_INDEX, reading.morphemes.first->form);
  return row && (row->object == Person::HeSheIt || row->object == Person::They || row->object == Person::HeSheItThey);
}

bool is_bare(const Reading& reading) { return reading.morphemes.count == 1; }

// A verb of quality stands as an adjective without prefix and with no
// suffix but the emphatic -qu' ("very big"); with others it says something.
bool may_stand_as_adjective(const Reading& reading) {
  const MorphemeList& m = reading.morphemes;
  if (m.count == 0 || m.first->role != MorphemeRole::Stem) return false;
  for (std::size_t i = 1; i < m.count; ++i)
    if (m.first[i].role != MorphemeRole::Rover || m.first[i].form != "qu'") return false;
  return true;
}

// A verb of quality: the dictionary glosses each as "be ...".
bool is_quality_verb(const Reading& reading) {
  for (const Morpheme& m : reading.morphemes)
    if (m.role == MorphemeRole::Stem) return m.category == Verb && m.gloss.substr(0, 3) == "be ";
  return false;
}

constexpr std::size_t RULES = std::size(CONTEXT_RULES);
using Targets = std::array<std::size_t, RULES>;

// The lemmas that rules name, each once: a reading whose lemma is none of
// them is the reading of no such rule, as most are.
struct RuleLemmas {
  std::string_view lemmas[RULES];
  std::size_t count = 0;
};
constexpr RuleLemmas rule_lemmas() {
  RuleLemmas found{};
  for (const ContextRule& rule : CONTEXT_RULES) {
    bool listed = rule.target != Target::Lemma;
    for (std::size_t i = 0; i < found.count; ++i) listed = listed || found.lemmas[i] == rule.lemma;
    if (!listed) found.lemmas[found.count++] = rule.lemma;
  }
  return found;
}
constexpr RuleLemmas RULE_LEMMAS = rule_lemmas();

bool names_rule_lemma(std::string_view lemma) {
  for (std::size_t i = 0; i < RULE_LEMMAS.count; ++i)
    if (lemma == RULE_LEMMAS.lemmas[i]) return true;
  return false;
}

// For each rule, the position in word.ranked() of the reading it names;
// NONE where the word is not one the rule applies to. One pass over the
// readings finds them all.
Targets targets_of(const WordGrammar& word) {
  Targets targets;
  targets.fill(NONE);
  const std::vector<std::size_t>& ranked = word.ranked();
  std::size_t bare_noun = NONE, quality = NONE;
  bool bare_verb = false;
  for (std::size_t p = 0; p < ranked.size(); ++p) {
    const Reading r = word.reading(ranked[p]);
    const ReadingGrammar& g = word.grammar(ranked[p]);
    if (is_bare(r) && r.kind != Compound) {
      if (r.kind == KindNoun && bare_noun == NONE) bare_noun = p;
      bare_verb = bare_verb || r.kind == KindVerb;
    }
    if (quality == NONE && r.kind == KindVerb && is_quality_verb(r) && may_stand_as_adjective(r)) quality = p;
    if (!names_rule_lemma(g.lemma)) continue;
    for (std::size_t i = 0; i < RULES; ++i) {
      const ContextRule& rule = CONTEXT_RULES[i];
      if (rule.target == Target::Lemma && targets[i] == NONE && g.lemma == rule.lemma && g.pos() == rule.select)
        targets[i] = p;
    }
  }
  for (std::size_t i = 0; i < RULES; ++i) {
    switch (CONTEXT_RULES[i].target) {
      case Target::Lemma:
        break;
      case Target::BareHomograph:
        targets[i] = bare_verb ? bare_noun : NONE;
        break;
      case Target::QualityVerb:
        targets[i] = quality;
        break;
    }
  }
  return targets;
}

// Whether a word of one ranked reading can be no rule's target, as most
// words: a bare homograph needs two readings, so only a named lemma or a
// verb of quality standing alone can be one.
bool no_target_alone(const WordGrammar& word) {
  if (word.ranked().size() != 1) return false;
  const std::size_t only = word.ranked().front();
  const Reading r = word.reading(only);
  if (r.kind == KindVerb && is_quality_verb(r) && may_stand_as_adjective(r)) return false;
  return !names_rule_lemma(word.grammar(only).lemma);
}

}  // namespace

Neighbour neighbour_of(const WordGrammar& word) {
  if (word.ranked().empty()) return Neighbour::Other;
  const std::size_t best = word.ranked().front();
  const Reading reading = word.reading(best);
  switch (word.grammar(best).category) {
    case Noun:
      return Neighbour::Noun;
    case Pronoun:
      return Neighbour::Pronoun;
    case Verb:
      return takes_third_object(reading) ? Neighbour::ObjectVerb : Neighbour::Verb;
    case Number:
      return Neighbour::Number;
    default:
      return Neighbour::Other;
  }
}

bool reads_context(const WordGrammar& word) {
  const Targets targets = targets_of(word);
  return std::any_of(targets.begin(), targets.end(), [](std::size_t t) { return t != NONE; });
}

namespace {

// The first rule that matches, given the word's targets, and the position
// of its reading.
const ContextRule* matching_rule(const Targets& targets, Neighbour previous, Neighbour next, std::size_t& position) {
  for (std::size_t i = 0; i < RULES; ++i) {
    const ContextRule& rule = CONTEXT_RULES[i];
    if (!(rule.previous & bit(previous)) || !(rule.next & bit(next)) || targets[i] == NONE) continue;
    position = targets[i];
    return &rule;
  }
  return nullptr;
}

// An action: the position plus one, times four, plus the rule's Action.
constexpr std::size_t ACTIONS = 4;
constexpr std::size_t MAX_MOVED_POSITION = 255 / ACTIONS - 1;

// The action of `rule` on the reading at `position` of `ranked` readings.
ContextAction action_of(const ContextRule& rule, std::size_t position, std::size_t ranked) {
  if (position > MAX_MOVED_POSITION) return NO_CHANGE;
  const bool unchanged = rule.action == Action::Remove ? position + 1 == ranked
                        : rule.action == Action::Select ? position == 0
                                                        : false;
  if (unchanged) return NO_CHANGE;
  return static_cast<ContextAction>((position + 1) * ACTIONS + static_cast<std::size_t>(rule.action));
}

}  // namespace

ContextAction context_action(const WordGrammar& word, Neighbour previous, Neighbour next) {
  std::size_t position = 0;
  const ContextRule* rule = matching_rule(targets_of(word), previous, next, position);
  return rule == nullptr ? NO_CHANGE : action_of(*rule, position, word.ranked().size());
}

bool context_actions(const WordGrammar& word, ContextActions& actions) {
  actions.fill(NO_CHANGE);
  if (word.ranked().empty()) return false;  // a word without a reading, as most unknown words are
  if (no_target_alone(word)) return false;
  const Targets targets = targets_of(word);
  if (std::all_of(targets.begin(), targets.end(), [](std::size_t t) { return t == NONE; })) return false;
  bool changes = false;
  for (std::size_t previous = 0; previous < NEIGHBOURS; ++previous)
    for (std::size_t next = 0; next < NEIGHBOURS; ++next) {
      std::size_t position = 0;
      const ContextRule* rule =
          matching_rule(targets, static_cast<Neighbour>(previous), static_cast<Neighbour>(next), position);
      if (rule == nullptr) continue;
      ContextAction& action = actions[previous * NEIGHBOURS + next];
      action = action_of(*rule, position, word.ranked().size());
      changes = changes || action != NO_CHANGE;
    }
  return changes;
}

void apply_context_action(WordGrammar& word, ContextAction action) {
  if (action == NO_CHANGE) return;
  const std::size_t position = action / ACTIONS - 1;
  const auto what = static_cast<Action>(action % ACTIONS);
  if (what == Action::SelectAdjective) word.name_adjective(word.ranked()[position]);
  word.move_ranked(position, what != Action::Remove);
}

const ContextRule* apply_context_rules(WordGrammar& word, Neighbour previous, Neighbour next) {
  std::size_t position = 0;
  const ContextRule* rule = matching_rule(targets_of(word), previous, next, position);
  apply_context_action(word, context_action(word, previous, next));
  return rule;
}

}  // namespace dralvex
