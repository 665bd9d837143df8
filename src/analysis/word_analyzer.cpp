#include "analysis/word_analyzer.h"

#include <algorithm>
#include <iterator>

#include "analysis/affix_parsers.h"
#include "analysis/affix_tables.h"
#include "analysis/compound_words.h"
#include "analysis/number_words.h"
#include "analysis/result_lines.h"
#include "io/text.h"
#include "lexicon/lexicon.h"

namespace dralvex {

namespace {

// A lexicon category is shown as its own kind only when it is one of the
// eight word categories; any other number gives the empty line.
std::int32_t kind_of(std::int32_t category) { return category >= KindNoun && category <= KindQuestionWord ? category : 0; }

// How the walk goes on after the unprefixed readings of an entry.
enum class Outcome {
  NextEntry,    // the entry is done
  TryPrefixed,  // the entry goes on to its prefixed reading
  Stop,         // a nominalized verb ended the analysis of the word
};

// Steps B to F for one entry: the readings of a stem at the start of the word.
Outcome try_unprefixed(Analysis& a, const LexiconEntry& entry) {
  AnalysisWorkspace& ws = a.ws;
  const std::string_view word = ws.current_word;
  const std::size_t m = word.size();
  const std::size_t l = entry.word.size();
  const std::int32_t c = entry.category;
  if (!starts_with(word, entry.word)) return Outcome::TryPrefixed;
  if (m == l && c != Number) {
    add_stem(ws, a.lexicon, ws.current_entry, 0);
    emit_result(a, kind_of(c), ws.current_entry);
    return Outcome::NextEntry;
  }
  if (c == Number) {
    if (gloss_number(ws, a.lexicon, l, ws.current_entry)) emit_result(a, KindNumber, ws.current_entry);
    return Outcome::NextEntry;
  }
  if (c == Noun || c == Pronoun) {
    add_stem(ws, a.lexicon, ws.current_entry, 0);
    ws.consumed_length += parse_noun_suffixes(ws, l + ws.consumed_length);
    if (ws.consumed_length == m - l) {
      emit_result(a, c, ws.current_entry);
      return Outcome::NextEntry;
    }
    analyze_compound(a, ws.current_entry, l, ws.consumed_length);
  }
  if (c != Verb && c != Pronoun) return Outcome::TryPrefixed;
  reset_workspace(ws);
  add_stem(ws, a.lexicon, ws.current_entry, 0);
  ws.consumed_length += parse_verb_suffixes(ws, l + ws.consumed_length);
  if (ws.consumed_length == m - l) {
    emit_result(a, c, ws.current_entry);
    return Outcome::NextEntry;
  }
  if (c == Pronoun || !ws.nominalized) return Outcome::TryPrefixed;
  ws.consumed_length += parse_noun_suffixes(ws, l + ws.consumed_length);
  if (ws.consumed_length == m - l) {
    emit_result(a, NominalizedVerb, ws.current_entry);
    return Outcome::Stop;
  }
  analyze_compound(a, ws.current_entry, l, ws.consumed_length);
  return Outcome::TryPrefixed;
}

// Step G: the entry as a verb stem behind the word's prefix (null when the
// word has none).
void try_prefixed(Analysis& a, const LexiconEntry& entry, const PrefixEntry* prefix) {
  AnalysisWorkspace& ws = a.ws;
  const std::string_view word = ws.current_word;
  if (entry.category == Pronoun || prefix == nullptr) return;
  const std::size_t prefix_length = prefix->prefix.size();
  if (!prefix_stem_matches(a.lexicon, word, prefix_length, ws.current_entry)) return;
  reset_workspace(ws);
  add_prefix(ws, *prefix, 0);
  add_stem(ws, a.lexicon, ws.current_entry, prefix_length);
  const std::size_t l = entry.word.size();
  ws.consumed_length = parse_verb_suffixes(ws, prefix_length + l);
  if (ws.consumed_length == word.size() - prefix_length - l) {
    match_verb_prefix(ws, word);
    emit_result(a, entry.category, ws.current_entry);
  }
}

}  // namespace

void stem_candidates(const Analysis& a, std::string_view text, std::size_t prefix_length, std::vector<int>& out) {
  out.clear();
  if (a.walk == LexiconWalk::Plain) {
    for (int i = 0; i < a.lexicon.size(); ++i) out.push_back(i);
    return;
  }
  // Both lists come sorted from the index: their union is their merge.
  const Lexicon::EntryList own = a.lexicon.prefix_entries(text);
  if (prefix_length == 0) {
    out.assign(own.begin(), own.end());
    return;
  }
  const Lexicon::EntryList behind = a.lexicon.prefix_entries(tail_from(text, prefix_length));
  std::set_union(own.begin(), own.end(), behind.begin(), behind.end(), std::back_inserter(out));
}

void analyze_word(Analysis& a) {
  AnalysisWorkspace& ws = a.ws;
  ws.result_printed = false;
  ws.consumed_length = 0;
  const PrefixEntry* prefix = find_verb_prefix(ws.current_word);
  // Entries that are neither a prefix of the word nor of its letters behind
  // the prefix give no reading; the indexed walk skips them.
  std::vector<int>& candidates = ws.candidates;
  stem_candidates(a, ws.current_word, prefix ? prefix->prefix.size() : 0, candidates);
  for (const int index : candidates) {
    ws.current_entry = index;
    const LexiconEntry& entry = a.lexicon[index];
    reset_workspace(ws);
    const Outcome outcome = try_unprefixed(a, entry);
    if (outcome == Outcome::Stop) return;
    if (outcome == Outcome::TryPrefixed) try_prefixed(a, entry, prefix);
  }
  ws.current_entry = a.lexicon.size();
  if (!ws.result_printed) {
    reset_workspace(ws);  // a failed reading must not warn on the not-found line
    emit_result(a, NotFound, ws.current_entry);
  }
}

}  // namespace dralvex
