/*
 * Looks up the glossing label of an affix by its role and form, and takes a label string apart
 * into persons, abbreviations and words. The lookups go through indexes built at compile time over
 * the affix and closing tables, and give an empty view where no row fits. Parsing runs from the
 * whole label to its sides to their elements, and the first malformed element fails the whole. The
 * parsed elements view the label's own text, so that text must outlive them.
 */
#include "analysis/affix_labels.h"

#include <iterator>

#include "analysis/form_index.h"
#include "analysis/form_keys.h"
#include "analysis/number_tables.h"

namespace dralvex {

namespace {

static_assert(all_keyed(VERB_PREFIXES, &PrefixEntry::prefix) && all_keyed(NOUN_SUFFIXES, &SuffixEntry::suffix) &&
              all_keyed(VERB_SUFFIXES, &SuffixEntry::suffix) && all_keyed(CLOSING_ELEMENTS, &ClosingElement::element));
// The labels are looked up for every affix of every reading.
constexpr auto PREFIX_INDEX = index_of(VERB_PREFIXES, &PrefixEntry::prefix);
// affix_index.h declares this name and the next in dralvex itself, so including it here would make
// their use in affix_label ambiguous.
constexpr auto NOUN_SUFFIX_INDEX = index_of(NOUN_SUFFIXES, &SuffixEntry::suffix);
constexpr auto VERB_SUFFIX_INDEX = index_of(VERB_SUFFIXES, &SuffixEntry::suffix);
constexpr auto CLOSING_INDEX = index_of(CLOSING_ELEMENTS, &ClosingElement::element);

// The label of the row of `form`; empty where there is none (and for an
// empty form).
template <typename Row, std::size_t N>
std::string_view find_label(const Row (&table)[N], const FormIndex<N>& index, std::string_view form) {
  const Row* row = form.empty() ? nullptr : row_in(table, index, form);
  return row ? row->label : std::string_view();
}

bool is_upper(char c) { return c >= 'A' && c <= 'Z'; }
bool is_lower(char c) { return c >= 'a' && c <= 'z'; }

bool is_abbreviation(std::string_view text) {
  for (const Abbreviation& row : ABBREVIATIONS)
    if (row.abbreviation == text) return true;
  return false;
}

// "1SG", "2PL" or "3": a person, then SG, PL or nothing.
bool parse_person(std::string_view text, LabelElement& element) {
  // The element is written only once the text is known to fit, so after false the caller can go on
  // to try it as an abbreviation or a word.
  if (text.empty() || text[0] < '1' || text[0] > '3') return false;
  const std::string_view number = text.substr(1);
  if (number.empty()) {
    element.number = GrammaticalNumber::None;
  } else if (number == "SG") {
    element.number = GrammaticalNumber::Singular;
  } else if (number == "PL") {
    element.number = GrammaticalNumber::Plural;
  } else {
    return false;
  }
  element.kind = LabelElement::Kind::Person;
  element.person = text[0] - '0';
  return true;
}

bool parse_element(std::string_view text, LabelElement& element) {
  // Resets person and number too, as the element may hold those of an earlier label.
  element = {LabelElement::Kind::Word, text};
  if (text.empty()) return false;
  if (parse_person(text, element)) return true;
  // An upper-case first letter settles the kind: "Neg" is refused, not read as a word.
  if (is_upper(text[0])) {
    element.kind = LabelElement::Kind::Abbreviation;
    return is_abbreviation(text);
  }
  for (const char c : text)
    if (!is_lower(c)) return false;
  return true;
}

bool parse_side(std::string_view text, LabelSide& side) {
  side.count = 0;
  for (;;) {
    const std::size_t dot = text.find('.');
    // Checked before the element is stored, so a fifth one fails instead of writing past the
    // array.
    if (side.count == LabelSide::CAPACITY) return false;
    if (!parse_element(text.substr(0, dot), side.elements[side.count++])) return false;
    if (dot == std::string_view::npos) return true;
    // "so.called" gives "so", then "called", which has no dot and ends the loop. After a trailing
    // dot the rest is empty, which parse_element refuses.
    text.remove_prefix(dot + 1);
  }
}

}  // namespace

std::string_view affix_label(MorphemeRole role, std::string_view form) {
  switch (role) {
    case MorphemeRole::Prefix: return find_label(VERB_PREFIXES, PREFIX_INDEX, form);
    case MorphemeRole::NounSuffix: return find_label(NOUN_SUFFIXES, NOUN_SUFFIX_INDEX, form);
    case MorphemeRole::VerbSuffix:
    case MorphemeRole::Rover:
    case MorphemeRole::Nominalizer: return find_label(VERB_SUFFIXES, VERB_SUFFIX_INDEX, form);
    case MorphemeRole::Closing: return find_label(CLOSING_ELEMENTS, CLOSING_INDEX, form);
    case MorphemeRole::Stem:
    case MorphemeRole::Tens:
    case MorphemeRole::Multiplier: break;
  }
  return {};
}

std::string_view indefinite_subject_label(std::string_view prefix) {
  if (prefix.empty()) return NO_PREFIX_INDEFINITE_LABEL;
  const PrefixEntry* row = row_in(VERB_PREFIXES, PREFIX_INDEX, prefix);
  return row ? row->indefinite_label : std::string_view();
}

// Person and number must both match: "3" has a row of its own, while "1" parses but has none and
// gives null.
const PersonEnglish* person_english(const LabelElement& element) {
  if (element.kind != LabelElement::Kind::Person) return nullptr;
  for (const PersonEnglish& row : PERSON_ENGLISH)
    if (row.person == element.person && row.number == element.number) return &row;
  return nullptr;
}

bool parse_label(std::string_view label, ParsedLabel& parsed) {
  const std::size_t arrow = label.find('>');
  parsed.has_object = arrow != std::string_view::npos;
  // A reused result would otherwise keep the object of an earlier label when this one has none.
  parsed.object.count = 0;
  if (!parse_side(label.substr(0, arrow), parsed.subject)) return false;
  if (!parsed.has_object) return true;
  const std::string_view object = label.substr(arrow + 1);
  return object.find('>') == std::string_view::npos && parse_side(object, parsed.object);
}

}  // namespace dralvex
