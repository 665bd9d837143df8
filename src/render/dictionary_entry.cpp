/*
 * Builds the text of one lexicon entry and appends it to the caller's string. The heading and
 * numbered senses come from the lexicon's own row; the translations, notes, components and derived
 * words come from the grammar record, where the entry has one. The helpers cut fields into views
 * of the text they are given, without copying, so that text must outlive what they return. Derived
 * words are not stored with an entry: they are found by searching the components of every record.
 */
#include "render/dictionary_entry.h"

#include <vector>

#include "analysis/word_grammar.h"
#include "lexicon/lexicon.h"
#include "lexicon/lexicon_grammar.h"

namespace dralvex {

namespace {

// The order of the rows is the order of the names in the heading. Each word_class is tested as a
// bit mask, so one entry can match several rows.
constexpr WordClassName WORD_CLASS_NAMES[] = {
    {TransitiveVerb, "transitive"},
    {IntransitiveVerb, "intransitive"},
    {QualityVerb, "verb of quality"},
    {AmbitransitiveVerb, "transitive or intransitive"},
    {ProperName, "name"},
    {Being, "being capable of language"},
    {BodyPart, "part of the body"},
    {InherentPlural, "inherent plural"},
    {InherentSingular, "singular of an inherent plural"},
    {PronounClass, "pronoun"},
    {NumberClass, "number"},
    {Place, "place"},
    {Derived, "derived"},
};

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

// The senses of a gloss: its parts between commas and semicolons that stand
// outside brackets.
std::vector<std::string_view> senses_of(std::string_view gloss) {
  std::vector<std::string_view> senses;
  int depth = 0;
  std::size_t start = 0;
  // Runs one step past the end, where a made-up comma closes the last sense: "err, make a mistake"
  // is cut at 3 and at its size, 19.
  for (std::size_t i = 0; i <= gloss.size(); ++i) {
    const char c = i < gloss.size() ? gloss[i] : ',';
    if (c == '(') ++depth;
    // A stray ")" leaves the depth at 0; below that, a later "(" would no longer shield the commas
    // inside it.
    if (c == ')' && depth > 0) --depth;
    if (depth > 0 || (c != ',' && c != ';')) continue;
    const std::string_view sense = trimmed(gloss.substr(start, i - start));
    if (!sense.empty()) senses.push_back(sense);
    start = i + 1;
  }
  return senses;
}

// The word and the part of speech (the data's, before any ":") of each item
// of a components field: "bach:v, -Ha':v, pa':n:1".
struct Component {
  std::string_view word;
  std::string_view pos;
};
std::vector<Component> components_of(std::string_view field) {
  std::vector<Component> components;
  while (!field.empty()) {
    const std::size_t comma = field.find(',');
    const std::string_view item = trimmed(field.substr(0, comma));
    field = comma == std::string_view::npos ? std::string_view() : field.substr(comma + 1);
    const std::size_t colon = item.find(':');
    // An item without a colon has no part of speech to match by, so it is passed over.
    if (colon == std::string_view::npos) continue;
    const std::string_view pos = item.substr(colon + 1);
    // Only the part up to a second colon is kept: "pa':n:1" gives the word "pa'" and "n".
    components.push_back({item.substr(0, colon), pos.substr(0, pos.find(':'))});
  }
  return components;
}

// The data's part of speech of a record: its pos field before any ":".
std::string_view data_pos(const LexiconGrammar& grammar, std::size_t record) {
  const std::string_view pos = grammar.field(record, GrammarField::Pos);
  return pos.substr(0, pos.find(':'));
}

std::string_view category_name(std::int32_t category) {
  // A category outside Noun to QuestionWord takes the name at index 0 rather than reading past the
  // table.
  return POS_NAMES[category >= Noun && category <= QuestionWord ? category : 0];
}

void append_field(std::string& out, std::string_view name, std::string_view value) {
  if (value.empty()) return;
  out += "  ";
  out += name;
  out += ": ";
  out += value;
  out += '\n';
}

}  // namespace

void append_dictionary_entry(std::string& out, const Lexicon& lexicon, int entry, int language, Script script) {
  const LexiconEntry& row = lexicon[entry];
  const LexiconGrammar* grammar = lexicon.grammar();
  const std::int32_t found = lexicon.grammar_record(entry);
  const bool has_record = grammar != nullptr && found != LexiconGrammar::NO_RECORD;
  // Means nothing unless has_record is true; it is first used after the return below that tests
  // this.
  const auto record = static_cast<std::size_t>(found);

  append_in_script(out, row.word, script);
  out += " (";
  out += category_name(row.category);
  bool first_class = true;
  for (const WordClassName& name : WORD_CLASS_NAMES) {
    if ((lexicon.classes(entry) & name.word_class) == 0) continue;
    out += first_class ? "; " : ", ";
    out += name.name;
    first_class = false;
  }
  out += "): ";
  out += row.gloss;
  out += '\n';
  const std::vector<std::string_view> senses = senses_of(row.gloss);
  for (std::size_t i = 0; i < senses.size(); ++i) {
    out += "  " + std::to_string(i + 1) + ". ";
    out += senses[i];
    out += '\n';
  }
  if (!has_record) return;

  // ENGLISH selects every translation, any other language only the one at its own index.
  for (std::size_t l = 0; l < TRANSLATION_COUNT; ++l)
    if (language == ENGLISH || static_cast<std::size_t>(language) == l)
      append_field(out, TRANSLATION_LANGUAGES[l], grammar->translation(record, l));
  append_field(out, "notes", grammar->field(record, GrammarField::Notes));
  append_field(out, "components", grammar->field(record, GrammarField::Components));

  // The entries of the data whose components name this one, by its word
  // and the data's part of speech.
  const std::string_view pos = data_pos(*grammar, record);
  // Reads the components of the whole data on each call, so the cost grows with the data, not with
  // the entry.
  for (std::size_t other = 0; other < grammar->size(); ++other) {
    for (const Component& c : components_of(grammar->field(other, GrammarField::Components))) {
      // Compares the word as the lexicon spells it; the script asked for is applied only on
      // output.
      if (c.word != row.word || c.pos != pos) continue;
      out += "  derived: ";
      append_in_script(out, grammar->field(other, GrammarField::Word), script);
      out += " (";
      out += category_name(grammar->category(other));
      out += "): ";
      out += grammar->field(other, GrammarField::Gloss);
      out += '\n';
      // A record that names this entry twice among its components still gets one line.
      break;
    }
  }
}

}  // namespace dralvex
