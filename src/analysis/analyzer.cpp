#include "analysis/analyzer.h"

#include "analysis/affix_parsers.h"
#include "analysis/compound_words.h"
#include "analysis/number_words.h"
#include "analysis/stem_candidates.h"
#include "analysis/word_walk.h"
#include "io/text.h"

namespace dralvex {

namespace {

// A lexicon category is shown as its own kind only when it is one of the
// eight word categories; any other number gives a reading with no English.
std::int32_t kind_of(std::int32_t category) { return category >= KindNoun && category <= KindQuestionWord ? category : 0; }

// How the walk goes on after the unprefixed readings of an entry.
enum class Outcome {
  NextEntry,    // the entry is done
  TryPrefixed,  // the entry goes on to its prefixed reading
  Stop,         // a nominalized verb ended the analysis of the word
};

// The readings of entry `index` as the stem at the start of the word.
Outcome try_unprefixed(WordWalk& w, const StemCandidate& candidate) {
  if (!candidate.at_start) return Outcome::TryPrefixed;
  const int index = candidate.entry;
  const LexiconEntry& entry = w.lexicon[index];
  const std::size_t m = w.word.size();
  const std::size_t l = entry.word.size();
  const std::int32_t c = entry.category;
  w.pieces.clear();
  w.add_stem(index, 0);
  if (m == l && c != Number) {
    w.emit(kind_of(c), false);
    return Outcome::NextEntry;
  }
  if (c == Number) {
    if (parse_number(w.word, w.lexicon, l, index, w.pieces)) w.emit(KindNumber, false);
    return Outcome::NextEntry;
  }
  if (c == Noun || c == Pronoun) {
    const SuffixRun nouns = parse_noun_suffixes(w.word, l, w.pieces);
    if (nouns.letters == m - l) {
      w.emit(c, nouns.out_of_order);
      return Outcome::NextEntry;
    }
    analyze_compound(w, l + nouns.letters, nouns.out_of_order);
  }
  if (c != Verb && c != Pronoun) return Outcome::TryPrefixed;
  w.pieces.resize(1);  // the stem alone
  const SuffixRun verbs = parse_verb_suffixes(w.word, l, w.pieces);
  if (verbs.letters == m - l) {
    w.emit(c, verbs.out_of_order);
    return Outcome::NextEntry;
  }
  if (c == Pronoun || !verbs.nominalized) return Outcome::TryPrefixed;
  const SuffixRun nouns = parse_noun_suffixes(w.word, l + verbs.letters, w.pieces);
  const bool out_of_order = verbs.out_of_order || nouns.out_of_order;
  if (verbs.letters + nouns.letters == m - l) {
    w.emit(NominalizedVerb, out_of_order);
    return Outcome::Stop;
  }
  analyze_compound(w, l + verbs.letters + nouns.letters, out_of_order);
  return Outcome::TryPrefixed;
}

// The entry as a verb stem behind the word's prefix (null when the word
// has none).
void try_prefixed(WordWalk& w, const StemCandidate& candidate, const PrefixEntry* prefix) {
  const int index = candidate.entry;
  if (!candidate.behind_prefix || w.lexicon[index].category != Verb) return;
  const std::size_t prefix_length = prefix->prefix.size();
  const std::size_t l = w.lexicon[index].word.size();
  w.pieces.clear();
  w.add_prefix(*prefix, 0);
  w.add_stem(index, prefix_length);
  const SuffixRun verbs = parse_verb_suffixes(w.word, prefix_length + l, w.pieces);
  if (verbs.letters == w.word.size() - prefix_length - l) w.emit(w.lexicon[index].category, verbs.out_of_order);
}

// Keeps copies of the readings.
class CopyingSink : public ReadingSink {
 public:
  explicit CopyingSink(std::vector<ReadingCopy>& out) : out_(out) {}
  void take(const Reading& reading) override { out_.push_back(copy_of(reading)); }

 private:
  std::vector<ReadingCopy>& out_;
};

}  // namespace

void Analyzer::analyze(std::string_view word, ReadingSink& sink) {
  WordWalk w{lexicon_, walk_, word, pieces_, english_, sink};
  const PrefixEntry* prefix = find_verb_prefix(word);
  // Entries that are neither a prefix of the word nor of its letters behind
  // the prefix give no reading; the indexed walk skips them.
  StemCandidates candidates(lexicon_, walk_, word, prefix ? prefix->prefix.size() : 0);
  for (StemCandidate candidate; candidates.next(candidate);) {
    const Outcome outcome = try_unprefixed(w, candidate);
    if (outcome == Outcome::Stop) return;
    if (outcome == Outcome::TryPrefixed) try_prefixed(w, candidate, prefix);
  }
  if (!w.found) {
    pieces_.clear();
    w.emit(NotFound, false);
  }
}

std::vector<ReadingCopy> Analyzer::analyze(std::string_view word) {
  std::vector<ReadingCopy> readings;
  CopyingSink copies(readings);
  analyze(word, copies);
  return readings;
}

}  // namespace dralvex
