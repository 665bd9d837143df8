// The grammar of one word's readings, worked out from their morphemes: the
// label of each morpheme, each reading's lemma, part of speech,
// segmentation, gloss line and readable English, and the readings' ranks.
//
//   segments  the forms joined by "-" (vI-Sop-be'-pu'); the parts of a
//             number (its stem, tens and multiplier) are one segment
//   gloss     a label for each segment joined by "-" (1SG>3-eat-NEG-PFV)
//   readable  the reading in plain English (readable_english.h):
//             I have not eaten him/her/it/them
//
// A morpheme's label: an affix's from affix_labels.h; a stem's, its entry's
// first sense, blanks trimmed, inner blanks and hyphens as "."; a number
// part's, its value where its English names one ("ten" 10, "twenty" 20), and
// a number segment's the product of its parts' values (wejmaH 30). With -lu'
// among a verb's suffixes the subject is indefinite: the prefixes with an
// indefinite label in their row name the object in the label.
//
// Ranking: by score, then a single stem before a compound, then fewer
// morphemes, then the order of the analysis. A reading's score is the
// natural logarithm of its likelihood by its lemma and part of speech in
// the corpus (corpus_counts.h), less WARNING_WEIGHT for the ordering
// warning, so a reading without the warning comes before any with it.
// A reading with the segments and gloss of a better one is merged into it:
// it takes that reading's rank and is left out of ranked().
#ifndef DRALVEX_ANALYSIS_WORD_GRAMMAR_H_
#define DRALVEX_ANALYSIS_WORD_GRAMMAR_H_

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/corpus_counts.h"
#include "analysis/readable_english.h"
#include "analysis/reading_sink.h"

namespace dralvex {

// The parts of speech, by word category (1 to 8); 0 stands for any other.
inline constexpr std::string_view POS_NAMES[] = {"other",  "noun",        "verb",        "pronoun", "adverb",
                                                 "number", "conjunction", "exclamation", "question"};

// Larger than any difference of corpus likelihoods.
inline constexpr double WARNING_WEIGHT = 1000;

struct ReadingGrammar {
  std::string_view lemma;  // the stem's word; a compound's two joined by "+"
  std::int32_t category;   // an index of POS_NAMES: a nominalized verb is a noun,
                           // a compound what its last stem makes it
  std::string_view segments;
  std::string_view gloss;
  std::string_view readable;
  // The subject and object of a verb without a prefix, as a label
  // (NO_PREFIX_LABEL, or NO_PREFIX_INDEFINITE_LABEL with -lu'); empty for any other reading.
  std::string_view agreement;
  bool compound;
  double score;  // the reading's likelihood (see the ranking above); higher is better
  int rank;      // 1 is the best

  std::string_view pos() const { return POS_NAMES[category]; }
};

// Bytes for the texts of one word, in blocks that never move, so a view
// stays valid until clear().
class TextArena {
 public:
  // A place for at least `size` bytes; commit() says how many were written.
  char* room(std::size_t size);
  std::string_view commit(const char* start, const char* end);
  void clear();

 private:
  struct Block {
    std::unique_ptr<char[]> bytes;
    std::size_t size;
  };
  std::vector<Block> blocks_;
  std::size_t current_ = 0;  // the block being filled
  std::size_t used_ = 0;     // of the current block
};

// Collects the readings of a word as their sink, then works out their
// grammar. The morphemes are kept as they are: their views name the word,
// which stays put while it is analysed, and the constant tables or the
// lexicon. The English, which views a buffer of the analysis, is copied.
class WordGrammar : public ReadingSink {
 public:
  // Forgets the previous word.
  void clear();
  // Keeps a reading with its grammar; a NotFound verdict adds none.
  void take(const Reading& reading) override;
  // Ranks and merges the readings taken since clear(). What follows may be
  // asked from then on, until the next clear().
  void finish();

  std::size_t size() const { return entries_.size(); }
  // The readings in the order they were taken.
  Reading reading(std::size_t i) const;
  const ReadingGrammar& grammar(std::size_t i) const { return entries_[i].grammar; }
  std::string_view label(std::size_t i, std::size_t morpheme) const {
    return labels_[entries_[i].first_morpheme + morpheme];
  }
  // One reading of each merged group, best first.
  const std::vector<std::size_t>& ranked() const { return ranked_; }
  // Moves ranked()[position] to the front, or to the back, and renumbers
  // the ranks to match (context_rules.h).
  void move_ranked(std::size_t position, bool to_front);

 private:
  struct Entry {
    std::int32_t kind;
    bool warning;
    std::string_view english;
    std::size_t first_morpheme;
    std::size_t morpheme_count;
    ReadingGrammar grammar;
  };

  std::vector<Entry> entries_;
  std::vector<Morpheme> morphemes_;
  std::vector<std::string_view> labels_;  // one a morpheme
  std::vector<std::size_t> order_;
  std::vector<std::size_t> ranked_;
  std::vector<int> new_rank_;  // by old rank, in move_ranked()
  TextArena text_;
  CorpusCounts counts_ = corpus_counts();
  ReadableEnglish readable_english_;
  std::string readable_;  // of the reading being taken
};

}  // namespace dralvex

#endif  // DRALVEX_ANALYSIS_WORD_GRAMMAR_H_
