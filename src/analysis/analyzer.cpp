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

// The readings of the candidate's entry as the stem at the start of the
// word. Suffix runs that leave letters over may be the first half of a
// compound.
Outcome try_unprefixed(WordWalk& w, const StemCandidate& candidate) {
  if (!candidate.at_start) return Outcome::TryPrefixed;
  const int index = candidate.entry;
  const LexiconEntry& entry = w.lexicon[index];
  const std::size_t m = w.word.size();
  const std::size_t l = entry.word.size();
  const std::int32_t c = entry.category;
  if (m == l && c != Number) {
    w.emit(kind_of(c), false, {nullptr, index, 0, l, l});
    return Outcome::NextEntry;
  }
  if (c == Number) {
    w.pieces.clear();
    w.add_stem(index, 0);
    if (parse_number(w.word, w.lexicon, l, index, w.pieces)) w.emit(KindNumber, false);
    return Outcome::NextEntry;
  }
  if (c == Noun || c == Pronoun) {
    const SuffixSpan nouns = w.places.nouns(l);
    const StemPlaces stem{nullptr, index, 0, l, nouns.end};
    if (nouns.end == m) {
      w.emit(c, nouns.out_of_order, stem);
      return Outcome::NextEntry;
    }
    analyze_compound(w, stem, nouns.out_of_order);
  }
  if (c != Verb && c != Pronoun) return Outcome::TryPrefixed;
  const SuffixSpan verbs = w.places.verbs(l);
  if (verbs.end == m) {
    w.emit(c, verbs.out_of_order, {nullptr, index, 0, m, m});
    return Outcome::NextEntry;
  }
  if (c == Pronoun || !verbs.nominalized) return Outcome::TryPrefixed;
  const SuffixSpan nouns = w.places.nouns(verbs.end);
  const bool out_of_order = verbs.out_of_order || nouns.out_of_order;
  const StemPlaces stem{nullptr, index, 0, verbs.end, nouns.end};
  if (nouns.end == m) {
    w.emit(NominalizedVerb, out_of_order, stem);
    return Outcome::Stop;
  }
  analyze_compound(w, stem, out_of_order);
  return Outcome::TryPrefixed;
}

// The entry as a verb stem behind the word's prefix (null when the word
// has none).
void try_prefixed(WordWalk& w, const StemCandidate& candidate, const PrefixEntry* prefix) {
  const int index = candidate.entry;
  if (!candidate.behind_prefix || w.lexicon[index].category != Verb) return;
  const std::size_t stem_at = prefix->prefix.size();
  const SuffixSpan verbs = w.places.verbs(stem_at + w.lexicon[index].word.size());
  if (verbs.end == w.word.size())
    w.emit(Verb, verbs.out_of_order, {prefix, index, stem_at, verbs.end, verbs.end});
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
  places_.start(word, lexicon_);
  WordWalk w{lexicon_, walk_, word, places_, pieces_, english_, sink, sink.wants_morphemes()};
  const PrefixEntry* prefix = places_.prefix(0);
  // Entries that are neither a prefix of the word nor of its letters behind
  // the prefix give no reading; the indexed walk skips them.
  StemCandidates candidates = w.candidates(0, prefix);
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
