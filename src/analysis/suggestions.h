// Suggestions for a word without a reading: nearby spellings that have one.
#ifndef DRALVEX_ANALYSIS_SUGGESTIONS_H_
#define DRALVEX_ANALYSIS_SUGGESTIONS_H_

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/analyzer.h"
#include "analysis/klingon_letters.h"
#include "analysis/reading_sink.h"
#include "analysis/spelling_walk.h"
#include "analysis/suggestion_memory.h"

namespace dralvex {

class Lexicon;

inline constexpr std::size_t MAX_SUGGESTIONS = 5;
// What a word with a reading is suggested.
inline const std::vector<std::string> NO_SUGGESTIONS;
// A longer word is no misspelt Klingon word, and its edits would cost a
// great deal: it gets no suggestion.
inline constexpr std::size_t MAX_SUGGESTED_WORD = 64;

// How a suggestion differs from the word, best first.
enum class Fix : std::uint8_t {
  Orthography,  // letters in their one case, typographic apostrophes and accents as '
  Insertion,    // then one edit of a Klingon letter (ch, gh, ng and tlh are one)
  Deletion,
  Replacement,
  Swap,         // two neighbouring letters
};

// The word with each letter in its one case and ' for the typographic
// apostrophes ’ ‘ ʼ and the accents ` ´. q and Q stay as written: both are
// letters.
std::string orthography_fix(std::string_view word);

// How many words the suggester remembers the suggestions of.
inline constexpr std::size_t REMEMBERED_WORDS = 4096;

// Finds the suggestions of a word: the orthography fix, with q and Q tried
// both ways, then every spelling one edit away from it; those with a
// reading are ranked by their fix, then by whether their best reading is a
// single stem rather than a compound, then in byte order. The spellings are
// walked through a SpellingWalk along with the edits: an edit is given up
// at the first byte no word can go on with, edits behind the point where no
// word can begin as the word does, or whose rest cannot end a word, are
// never made, and only a spelling the walk reads as a whole word is
// analysed. Keeps its scratch between words,
// so a word allocates little once warm, and the suggestions of the
// REMEMBERED_WORDS words used last: a text names the same unknown word
// again and again.
class Suggester {
 public:
  explicit Suggester(const Lexicon& lexicon) : lexicon_(lexicon), analyzer_(lexicon), walk_(lexicon) {}
  Suggester(const Suggester&) = delete;
  Suggester& operator=(const Suggester&) = delete;

  // At most MAX_SUGGESTIONS spellings for `word`, best first; empty when
  // none has a reading, the word is longer than MAX_SUGGESTED_WORD bytes or
  // searching is off. Valid until the next call.
  const std::vector<std::string>& suggest(std::string_view word);

  // Whether suggest() searches at all (it does from construction on).
  void set_searching(bool searching) { searching_ = searching; }

 private:
  // What the analysis of one spelling showed.
  class Verdict : public ReadingSink {
   public:
    void take(const Reading& reading) override;
    bool reads_english() const override { return false; }
    bool wants_morphemes() const override { return false; }
    void clear() { *this = Verdict(); }
    bool found() const { return clean_ || warned_; }
    // Readings without the ordering warning rank first, and among them a
    // single stem before a compound.
    bool best_is_compound() const { return clean_ ? !clean_single_ : !warned_single_; }

   private:
    bool clean_ = false, clean_single_ = false, warned_ = false, warned_single_ = false;
  };
  struct Candidate {
    std::string spelling;
    bool compound = false;
  };

  std::vector<std::string> find(std::string_view word);
  struct Span {
    const SpellingWalk::Place* first;
    std::size_t count;
  };
  // Walks the edits of `fixed`, kind by kind, each from the places after
  // the letters before it, and tries those the walk reads as a whole word;
  // stops after a kind once enough spellings have a reading.
  void try_edits(std::string_view fixed);
  // The places after the first i units of the word.
  Span at_unit(std::size_t i) const {
    return {prefix_places_.data() + places_begin_[i], places_begin_[i + 1] - places_begin_[i]};
  }
  // Whether the rest of the word from unit i on can end a word: an edit
  // whose rest begins before that cannot help.
  bool tail_reached(std::size_t i) const { return i >= tail_unit_; }
  // Whether the places, reading on from unit i of the word, reach a whole
  // word.
  bool completes(Span from, std::size_t i) { return walk_.rest_completes(from.first, from.count, offsets_[i]); }
  // The places `from` lead to after `piece`; they are kept in scratch_.
  Span read_on(Span from, std::string_view piece);
  // A spelling of the kind being walked, to be filled in; its room is
  // reused from word to word.
  std::string& add_pending();
  // Analyses the spellings of a kind added since the last call, in byte
  // order, and keeps those with a reading after the kinds before, single
  // stems first: found_ stays in the order of the ranking. A spelling that
  // is the word itself, too short or found before is passed by, and so is
  // every spelling after the ones that fill the places shown.
  void try_pending();

  const Lexicon& lexicon_;
  Analyzer analyzer_;
  SpellingWalk walk_;
  Verdict verdict_;
  std::string word_;
  std::vector<std::string_view> units_;     // the letters of the fixed word
  std::vector<std::size_t> offsets_;        // where each unit begins, and the end
  SpellingWalk::Places prefix_places_;      // the places after each unit, one list after another
  std::vector<std::size_t> places_begin_;   // unit i's places: [places_begin_[i], places_begin_[i + 1])
  std::size_t tail_unit_ = 0;               // the first unit from which the rest can end a word
  // The letters an insertion or a replacement puts in: bit k of a mask for
  // KLINGON_LETTERS[k].
  static constexpr std::uint32_t ALL_LETTERS = (std::uint32_t{1} << std::size(KLINGON_LETTERS)) - 1;
  const SpellingWalk::Pieces letters_{KLINGON_LETTERS, std::size(KLINGON_LETTERS)};
  SpellingWalk::Places scratch_, more_;
  std::vector<std::string> pending_;  // the first pending_count_ are spellings to try
  std::size_t pending_count_ = 0;
  std::vector<std::string_view> order_;  // of the spellings being tried
  std::vector<Candidate> found_;         // best first
  // Words and their suggestions, for the lexicon of remembered_size_
  // entries; emptied when it grows.
  SuggestionMemory memory_{REMEMBERED_WORDS};
  int remembered_size_ = -1;
  bool searching_ = true;
};

}  // namespace dralvex

#endif  // DRALVEX_ANALYSIS_SUGGESTIONS_H_
