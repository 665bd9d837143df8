// The grammar of one word's readings, worked out from their morphemes: the
// label of each morpheme, each reading's lemma, part of speech,
// segmentation, gloss line and readable English, and the readings' ranks.
//
//   segments  the forms joined by "-" (vI-Sop-be'-pu'); the parts of a
//             number (its stem, tens and multiplier) are one segment
//   gloss     a label for each segment joined by "-" (1SG>3-eat-NEG-PFV)
//   readable  the reading's English with its glosses between single blanks
//             (I did not eat him/her/it/them)
//
// A morpheme's label: an affix's from affix_labels.h; a stem's, its entry's
// first sense, blanks trimmed, inner blanks and hyphens as "."; a number
// part's, its value where its English names one ("ten" 10, "twenty" 20), and
// a number segment's the product of its parts' values (wejmaH 30). With -lu'
// among a verb's suffixes the subject is indefinite: the prefixes of
// INDEFINITE_SUBJECT_LABELS name the object, in the label and in the
// English ("someone eats me").
//
// Ranking: readings without the ordering warning first, then a single stem
// before a compound, then fewer morphemes, then the order of the analysis.
// A reading with the segments and gloss of a better one is merged into it:
// it takes that reading's rank and is left out of ranked().
#ifndef DRALVEX_ANALYSIS_WORD_GRAMMAR_H_
#define DRALVEX_ANALYSIS_WORD_GRAMMAR_H_

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/reading_sink.h"
#include "analysis/result_kinds.h"

namespace dralvex {

// Something a reading does that the grammar does not allow or that a
// reader should know: a short stable code for the formats that list codes,
// and the text a person reads.
struct Warning {
  std::string_view code;
  std::string_view text;
};

// The suffixes of a reading stand in an order their types do not allow.
inline constexpr Warning ORDERING_WARNING = {"order", "Incorrect suffix ordering."};

// The warnings of one reading, in the order they were found.
struct WarningList {
  const Warning* first = nullptr;
  std::size_t count = 0;

  const Warning* begin() const { return first; }
  const Warning* end() const { return first + count; }
  bool empty() const { return count == 0; }
};

struct ReadingGrammar {
  std::string_view lemma;  // the stem's word; a compound's two joined by "+"
  std::int32_t category;   // 0 to LAST_POS_CATEGORY, a row of KINDS: a nominalized
                           // verb is a noun, a compound what its last stem makes it
  std::string_view segments;
  std::string_view gloss;
  std::string_view readable;
  // The subject and object of a verb without a prefix, as a label
  // (NO_PREFIX_LABEL, or INDF>3SG with -lu'); empty for any other reading.
  std::string_view agreement;
  bool compound;
  int rank;  // 1 is the best

  std::string_view pos() const { return KINDS[category].pos; }
  std::string_view upos() const { return KINDS[category].upos; }
};

// Collects the readings of a word as their sink, then works out their
// grammar. The morphemes are kept as they are: their views name the word,
// which stays put while it is analysed, and the constant tables or the
// lexicon. The English, which views a buffer of the analysis, is copied.
// Every text is appended to a buffer that grows as it needs; a reading's
// views are taken once its texts are complete, so no size is guessed.
class WordGrammar : public ReadingSink {
 public:
  // Readings keeps the readings alone, in analysis order, without labels,
  // grammar or ranks (every reading ranked as taken): for formats that show
  // no more, at less cost.
  enum class Detail { Readings, Grammar };
  explicit WordGrammar(Detail detail = Detail::Grammar) : detail_(detail) {}

  // Forgets the previous word.
  void clear();
  // Keeps a reading with its grammar and warnings; a NotFound verdict adds
  // none, but its English is kept for verdict().
  void take(const Reading& reading) override;
  // Ranks and merges the readings taken since clear(). What follows may be
  // asked from then on, until the next clear().
  void finish();

  std::size_t size() const { return entries_.size(); }
  // The readings in the order they were taken, with the word analysed.
  Reading reading(std::size_t i) const;
  // The NotFound verdict of a word without readings.
  Reading verdict() const { return Reading{NotFound, word_, not_found_, false, {}}; }
  WarningList warnings(std::size_t i) const {
    return {warnings_.data() + entries_[i].first_warning, entries_[i].warning_count};
  }
  const ReadingGrammar& grammar(std::size_t i) const { return entries_[i].grammar; }
  std::string_view label(std::size_t i, std::size_t morpheme) const {
    return labels_[entries_[i].first_morpheme + morpheme];
  }
  // One reading of each merged group, best first.
  const std::vector<std::size_t>& ranked() const { return ranked_; }

 private:
  struct Entry {
    std::int32_t kind;
    bool warning;
    std::string_view english;
    std::size_t first_morpheme;
    std::size_t morpheme_count;
    std::size_t first_warning;
    std::size_t warning_count;
    ReadingGrammar grammar;
  };
  // A text of the reading being taken: a view of text that stays put, or
  // bytes [begin, end) of its buffer, whose views are taken at its end.
  struct Piece {
    std::string_view fixed;
    std::size_t begin = 0, end = 0;
  };
  class Texts;

  void take_grammar(const Reading& reading, std::size_t first, std::string& text);

  Detail detail_;
  std::string_view word_;
  std::string not_found_;
  std::vector<Entry> entries_;
  std::vector<Morpheme> morphemes_;
  std::vector<std::string_view> labels_;  // one a morpheme
  std::vector<Piece> pieces_;             // scratch: the labels of a reading being taken
  std::vector<Warning> warnings_;
  std::vector<std::size_t> order_;
  std::vector<std::size_t> ranked_;
  // The texts of each reading, one string a reading; a deque, so that a
  // string stays put (and with it the views of its bytes) as more come.
  std::deque<std::string> texts_;
  std::size_t texts_used_ = 0;
};

}  // namespace dralvex

#endif  // DRALVEX_ANALYSIS_WORD_GRAMMAR_H_
