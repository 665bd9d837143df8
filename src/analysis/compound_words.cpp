#include "analysis/compound_words.h"

#include <string_view>

#include "analysis/affix_parsers.h"
#include "analysis/stem_candidates.h"
#include "analysis/word_walk.h"
#include "io/text.h"

namespace dralvex {

namespace {

// The second stem unprefixed, by its category; true when it gave a reading.
bool try_second_stem(WordWalk& w, const StemCandidate& candidate, std::size_t remainder_start, bool warned) {
  if (!candidate.at_start) return false;
  const int index = candidate.entry;
  const LexiconEntry& entry = w.lexicon[index];
  const std::string_view remainder = tail_from(w.word, remainder_start);
  const std::size_t suffixes_at = remainder_start + entry.word.size();
  const std::size_t rest = remainder.size() - entry.word.size();  // the letters the suffixes must explain
  w.add_stem(index, remainder_start);
  if (entry.category == Noun) {
    const SuffixRun nouns = parse_noun_suffixes(w.word, suffixes_at, w.pieces);
    if (nouns.letters != rest) return false;
    w.emit(Compound, warned || nouns.out_of_order);
    return true;
  }
  if (entry.category != Verb) return false;
  // A verb second stem must be nominalized; noun suffixes may follow.
  const SuffixRun verbs = parse_verb_suffixes(w.word, suffixes_at, w.pieces);
  if (!verbs.nominalized) return false;
  const SuffixRun nouns = parse_noun_suffixes(w.word, suffixes_at + verbs.letters, w.pieces);
  if (verbs.letters + nouns.letters != rest) return false;
  w.emit(Compound, warned || verbs.out_of_order || nouns.out_of_order);
  return true;
}

// The second stem as a verb behind the remainder's own prefix.
bool try_prefixed_second_stem(WordWalk& w, const StemCandidate& candidate, std::size_t remainder_start,
                              const PrefixEntry* prefix, bool warned) {
  const int index = candidate.entry;
  if (!candidate.behind_prefix || w.lexicon[index].category != Verb) return false;
  const std::string_view remainder = tail_from(w.word, remainder_start);
  const std::size_t prefix_length = prefix->prefix.size();
  const std::size_t stem_length = w.lexicon[index].word.size();
  w.add_prefix(*prefix, remainder_start);
  w.add_stem(index, remainder_start + prefix_length);
  const SuffixRun verbs = parse_verb_suffixes(w.word, remainder_start + prefix_length + stem_length, w.pieces);
  if (verbs.letters != remainder.size() - prefix_length - stem_length) return false;
  w.emit(Compound, warned || verbs.out_of_order);
  return true;
}

}  // namespace

void analyze_compound(WordWalk& w, std::size_t remainder_start, bool first_half_out_of_order) {
  const std::string_view remainder = tail_from(w.word, remainder_start);
  const PrefixEntry* prefix = find_verb_prefix(remainder);
  StemCandidates candidates(w.lexicon, w.walk, remainder, prefix ? prefix->prefix.size() : 0);
  const std::size_t first_half = w.pieces.size();
  // The first half's ordering warning goes with the first compound reading
  // only; the later ones warn for their second half alone.
  bool warned = first_half_out_of_order;
  for (StemCandidate candidate; candidates.next(candidate);) {
    bool emitted = try_second_stem(w, candidate, remainder_start, warned);
    w.pieces.resize(first_half);
    if (!emitted) {
      emitted = try_prefixed_second_stem(w, candidate, remainder_start, prefix, warned);
      w.pieces.resize(first_half);
    }
    if (emitted) warned = false;
  }
}

}  // namespace dralvex
