#include "analysis/compound_words.h"

#include <string>
#include <string_view>

#include "analysis/affix_parsers.h"
#include "analysis/affix_tables.h"
#include "analysis/result_lines.h"
#include "analysis/word_analyzer.h"
#include "io/text.h"
#include "lexicon/lexicon.h"

namespace dralvex {

namespace {

void move_into(std::string& to, std::string& from) {
  to += from;
  from.clear();
}

void start_candidate(AnalysisWorkspace& ws) {
  ws.noun_suffix_gloss.clear();
  ws.verb_suffix_gloss.clear();
  ws.prefix_subject.clear();
  ws.prefix_object.clear();
  ws.compound_second.clear();
  ws.morphemes.assign(ws.compound_first_morphemes.begin(), ws.compound_first_morphemes.end());
}

// The second stem unprefixed, by its category; true when it gave a line.
bool try_second_stem(Analysis& a, int index, std::size_t remainder_start, std::string_view remainder) {
  AnalysisWorkspace& ws = a.ws;
  const LexiconEntry& entry = a.lexicon[index];
  const std::size_t l2 = entry.word.size();
  if (!starts_with(remainder, entry.word)) return false;
  start_candidate(ws);
  add_stem(ws, a.lexicon, index, remainder_start);
  const std::size_t suffixes_at = remainder_start + l2;
  const std::size_t rest = remainder.size() - l2;  // the letters the suffixes must explain
  if (entry.category == Noun) {
    if (rest == 0) {
      ws.compound_second = entry.gloss;
      emit_result(a, Compound, index);
      return true;
    }
    if (parse_noun_suffixes(ws, suffixes_at) != rest) return false;
    ws.compound_second = ws.noun_suffix_gloss;
    ws.compound_second += entry.gloss;
    emit_result(a, Compound, index);
    return true;
  }
  if (entry.category != Verb) return false;
  const std::size_t verb_letters = parse_verb_suffixes(ws, suffixes_at);
  if (!ws.nominalized) return false;
  if (verb_letters == rest) {
    ws.compound_second = ws.verb_suffix_gloss;
    ws.compound_second += entry.gloss;
    emit_result(a, Compound, index);
    return true;
  }
  if (verb_letters + parse_noun_suffixes(ws, suffixes_at + verb_letters) != rest) return false;
  ws.compound_second = ws.verb_suffix_gloss;
  ws.compound_second += ws.noun_suffix_gloss;
  ws.compound_second += entry.gloss;
  emit_result(a, Compound, index);
  return true;
}

// The second stem as a verb behind the remainder's own prefix.
bool try_prefixed_second_stem(Analysis& a, int index, std::size_t remainder_start, std::string_view remainder,
                              const PrefixEntry* prefix, bool noted_error) {
  AnalysisWorkspace& ws = a.ws;
  if (prefix == nullptr) return false;
  const std::size_t prefix_length = prefix->prefix.size();
  if (!prefix_stem_matches(a.lexicon, remainder, prefix_length, index)) return false;
  const LexiconEntry& entry = a.lexicon[index];
  const std::size_t l2 = entry.word.size();
  start_candidate(ws);
  ws.ordering_error = noted_error;
  add_prefix(ws, *prefix, remainder_start);
  add_stem(ws, a.lexicon, index, remainder_start + prefix_length);
  const std::size_t taken = parse_verb_suffixes(ws, remainder_start + prefix_length + l2);
  if (taken != remainder.size() - prefix_length - l2) return false;
  match_verb_prefix(ws, remainder);
  ws.compound_second = ws.prefix_subject;
  ws.compound_second += ws.verb_suffix_gloss;
  ws.compound_second += entry.gloss;
  ws.compound_second += ws.prefix_object;
  emit_result(a, Compound, index);
  return true;
}

}  // namespace

void analyze_compound(Analysis& a, int entry_index, std::size_t stem_length, std::size_t consumed) {
  AnalysisWorkspace& ws = a.ws;
  const std::size_t remainder_start = stem_length + consumed;
  // A view is enough: current_word does not change during the call.
  const std::string_view remainder = tail_from(ws.current_word, remainder_start);
  const PrefixEntry* prefix = find_verb_prefix(remainder);
  std::vector<int>& candidates = ws.compound_candidates;
  stem_candidates(a, remainder, prefix ? prefix->prefix.size() : 0, candidates);
  // Without a candidate no line can follow, and what the first half would
  // consume is cleared by the caller's next reading anyway.
  if (candidates.empty()) return;

  ws.compound_first_morphemes.assign(ws.morphemes.begin(), ws.morphemes.end());
  ws.compound_first.clear();
  move_into(ws.compound_first, ws.prefix_subject);
  move_into(ws.compound_first, ws.prefix_object);
  move_into(ws.compound_first, ws.noun_suffix_gloss);
  move_into(ws.compound_first, ws.verb_suffix_gloss);
  ws.compound_first += a.lexicon[entry_index].gloss;
  ws.compound_first += " | ";

  for (const int index : candidates) {
    const bool noted_error = ws.ordering_error;
    const bool emitted = try_second_stem(a, index, remainder_start, remainder) ||
                         try_prefixed_second_stem(a, index, remainder_start, remainder, prefix, noted_error);
    if (!emitted) ws.ordering_error = noted_error;
  }
}

}  // namespace dralvex
