#include "analysis/affix_parsers.h"

#include "analysis/affix_tables.h"
#include "lexicon/lexicon.h"

namespace dralvex {

namespace {

template <std::size_t N>
const SuffixEntry* first_matching_row(const SuffixEntry (&table)[N], std::string_view letters, std::size_t& row) {
  for (row = 0; row < N; ++row)
    if (starts_with(letters, table[row].suffix)) return &table[row];
  return nullptr;
}

// The rows taken are collected and their glosses joined last suffix first at
// the end, so a long chain costs linear time.
template <std::size_t N>
std::size_t parse_suffixes(AnalysisWorkspace& ws, const SuffixEntry (&table)[N], bool verbs, std::size_t position,
                           std::size_t consumed, std::string& gloss) {
  const std::string_view word = ws.current_word;
  std::vector<std::size_t>& rows = ws.suffix_rows;
  rows.clear();
  int last_type = -1;
  std::size_t row;
  while (const SuffixEntry* taken = first_matching_row(table, tail_from(word, position), row)) {
    const bool rover = verbs && taken->type == 0;
    if (!rover) {
      if (taken->type < last_type) ws.ordering_error = 1;
      last_type = taken->type;
    }
    rows.push_back(row);
    position += taken->suffix.size();
    consumed += taken->suffix.size();
    if (verbs && (row == NOMINALIZER_GHACH || row == NOMINALIZER_WI)) {
      ws.nominalized = 1;
      break;
    }
  }
  gloss.clear();
  for (auto r = rows.rbegin(); r != rows.rend(); ++r) gloss += table[*r].gloss;
  return consumed;
}

}  // namespace

std::size_t parse_noun_suffixes(AnalysisWorkspace& ws, std::size_t stem_length, std::size_t consumed) {
  return parse_suffixes(ws, NOUN_SUFFIXES, false, stem_length + consumed, consumed, ws.noun_suffix_gloss);
}

std::size_t parse_verb_suffixes(AnalysisWorkspace& ws, std::size_t prefix_length, std::size_t stem_length,
                                std::size_t consumed) {
  ws.nominalized = 0;
  return parse_suffixes(ws, VERB_SUFFIXES, true, prefix_length + stem_length + consumed, consumed,
                        ws.verb_suffix_gloss);
}

std::size_t match_verb_prefix(AnalysisWorkspace& ws, std::string_view text) {
  ws.prefix_subject.clear();
  ws.prefix_object.clear();
  for (const std::size_t n : {std::size_t{2}, std::size_t{3}}) {
    if (text.size() < n + 2) return 0;
    const std::string_view candidate = text.substr(0, n);
    for (const PrefixEntry& row : VERB_PREFIXES) {
      if (row.prefix[0] == candidate[0] && row.prefix == candidate) {
        ws.prefix_subject = row.subject_gloss;
        ws.prefix_object = row.object_gloss;
        return n;
      }
    }
  }
  return 0;
}

int prefix_stem_matches(AnalysisWorkspace& ws, const Lexicon& lexicon, std::string_view text,
                        std::size_t prefix_length, int entry_index) {
  ws.stem_scratch = tail_from(text, prefix_length);
  const LexiconEntry& entry = lexicon[entry_index];
  return starts_with(ws.stem_scratch, entry.word) && entry.category == Verb ? 1 : 0;
}

}  // namespace dralvex
