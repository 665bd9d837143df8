#include "analysis/context_rules.h"

#include <cstddef>
#include <iterator>

#include "analysis/english_tables.h"
#include "lexicon/lexicon_entry.h"

namespace dralvex {

namespace {

constexpr std::size_t NONE = static_cast<std::size_t>(-1);

// Whether a verb reading leaves a third-person object to take: no prefix,
// or one whose object is in the third person.
bool takes_third_object(const Reading& reading) {
  if (reading.morphemes.count == 0 || reading.morphemes.first->role != MorphemeRole::Prefix) return true;
  for (const PrefixEnglish& row : PREFIX_ENGLISH)
    if (row.prefix == reading.morphemes.first->form)
      return row.object == Person::HeSheIt || row.object == Person::They || row.object == Person::HeSheItThey;
  return false;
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

// The position in word.ranked() of the reading `rule` names; NONE where the
// word is not one the rule applies to.
std::size_t target_of(const WordGrammar& word, const ContextRule& rule) {
  const std::vector<std::size_t>& ranked = word.ranked();
  switch (rule.target) {
    case Target::Lemma:
      for (std::size_t p = 0; p < ranked.size(); ++p) {
        const ReadingGrammar& g = word.grammar(ranked[p]);
        if (g.lemma == rule.lemma && g.pos() == rule.select) return p;
      }
      return NONE;
    case Target::BareHomograph: {
      std::size_t noun = NONE;
      bool verb = false;
      for (std::size_t p = 0; p < ranked.size(); ++p) {
        const Reading r = word.reading(ranked[p]);
        if (!is_bare(r) || r.kind == Compound) continue;
        if (r.kind == KindNoun && noun == NONE) noun = p;
        verb = verb || r.kind == KindVerb;
      }
      return verb ? noun : NONE;
    }
    case Target::QualityVerb:
      for (std::size_t p = 0; p < ranked.size(); ++p) {
        const Reading r = word.reading(ranked[p]);
        if (r.kind == KindVerb && is_quality_verb(r) && may_stand_as_adjective(r)) return p;
      }
      return NONE;
  }
  return NONE;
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
  for (const ContextRule& rule : CONTEXT_RULES)
    if (target_of(word, rule) != NONE) return true;
  return false;
}

namespace {

// The first rule that matches, and the position of its reading.
const ContextRule* matching_rule(const WordGrammar& word, Neighbour previous, Neighbour next, std::size_t& position) {
  for (const ContextRule& rule : CONTEXT_RULES) {
    if (!(rule.previous & bit(previous)) || !(rule.next & bit(next))) continue;
    position = target_of(word, rule);
    if (position != NONE) return &rule;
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
  const ContextRule* rule = matching_rule(word, previous, next, position);
  return rule == nullptr ? NO_CHANGE : action_of(*rule, position, word.ranked().size());
}

bool context_actions(const WordGrammar& word, ContextActions& actions) {
  constexpr std::size_t RULES = std::size(CONTEXT_RULES);
  std::array<std::size_t, RULES> targets;
  bool any = false;
  for (std::size_t r = 0; r < RULES; ++r) {
    targets[r] = target_of(word, CONTEXT_RULES[r]);
    any = any || targets[r] != NONE;
  }
  actions.fill(NO_CHANGE);
  if (!any) return false;
  bool changes = false;
  for (std::size_t previous = 0; previous < NEIGHBOURS; ++previous)
    for (std::size_t next = 0; next < NEIGHBOURS; ++next)
      for (std::size_t r = 0; r < RULES; ++r) {
        const ContextRule& rule = CONTEXT_RULES[r];
        if (!(rule.previous & bit(static_cast<Neighbour>(previous))) || !(rule.next & bit(static_cast<Neighbour>(next))) ||
            targets[r] == NONE)
          continue;
        ContextAction& action = actions[previous * NEIGHBOURS + next];
        action = action_of(rule, targets[r], word.ranked().size());
        changes = changes || action != NO_CHANGE;
        break;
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
  const ContextRule* rule = matching_rule(word, previous, next, position);
  apply_context_action(word, context_action(word, previous, next));
  return rule;
}

}  // namespace dralvex
