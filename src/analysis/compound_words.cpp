#include "analysis/compound_words.h"

#include <string_view>

#include "analysis/affix_tables.h"
#include "analysis/stem_candidates.h"
#include "analysis/word_walk.h"

namespace dralvex {

namespace {

// The second stem unprefixed, by its category: a noun with noun suffixes,
// or a verb that is nominalized, noun suffixes after it.
bool second_stem(WordWalk& w, const StemCandidate& candidate, std::size_t remainder_start, SecondHalf& found) {
  if (!candidate.at_start) return false;
  const int index = candidate.entry;
  const LexiconEntry& entry = w.lexicon[index];
  const std::size_t suffixes_at = remainder_start + entry.word.size();
  const std::size_t m = w.word.size();
  if (entry.category == Noun) {
    const SuffixSpan nouns = w.places.nouns(suffixes_at);
    if (nouns.end != m) return false;
    found = {{nullptr, index, remainder_start, suffixes_at, m}, nouns.out_of_order};
    return true;
  }
  if (entry.category != Verb) return false;
  const SuffixSpan verbs = w.places.verbs(suffixes_at);
  if (!verbs.nominalized) return false;
  const SuffixSpan nouns = w.places.nouns(verbs.end);
  if (nouns.end != m) return false;
  found = {{nullptr, index, remainder_start, verbs.end, m}, verbs.out_of_order || nouns.out_of_order};
  return true;
}

// The second stem as a verb behind the remainder's own prefix.
bool prefixed_second_stem(WordWalk& w, const StemCandidate& candidate, std::size_t remainder_start,
                          const PrefixEntry* prefix, SecondHalf& found) {
  const int index = candidate.entry;
  if (!candidate.behind_prefix || w.lexicon[index].category != Verb) return false;
  const std::size_t stem_at = remainder_start + prefix->prefix.size();
  const SuffixSpan verbs = w.places.verbs(stem_at + w.lexicon[index].word.size());
  if (verbs.end != w.word.size()) return false;
  found = {{prefix, index, stem_at, verbs.end, verbs.end}, verbs.out_of_order};
  return true;
}

}  // namespace

// Each entry's first reading as a second stem, in entry order.
void find_halves(WordWalk& w, std::size_t at) {
  w.places.keep_halves(at);
  const PrefixEntry* prefix = w.places.prefix(at);
  StemCandidates candidates = w.candidates(at, prefix);
  for (StemCandidate candidate; candidates.next(candidate);) {
    SecondHalf found;
    if (second_stem(w, candidate, at, found) || prefixed_second_stem(w, candidate, at, prefix, found))
      w.places.add_half(found);
  }
}

}  // namespace dralvex
