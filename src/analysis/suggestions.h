// Suggestions for a word without a reading: nearby spellings that have one.
#ifndef DRALVEX_ANALYSIS_SUGGESTIONS_H_
#define DRALVEX_ANALYSIS_SUGGESTIONS_H_

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "analysis/analyzer.h"
#include "analysis/reading_sink.h"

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

// Finds the suggestions of a word: the orthography fix, with q and Q tried
// both ways, then every spelling one edit away from it, each analysed;
// those with a reading are ranked by their fix, then by whether their
// best reading is a single stem rather than a compound, then in byte order.
// Keeps its scratch between words, so a word allocates little once warm,
// and the suggestions of the last few thousand words: a text names the same
// unknown word again and again.
class Suggester {
 public:
  explicit Suggester(const Lexicon& lexicon) : lexicon_(lexicon), analyzer_(lexicon) {}
  Suggester(const Suggester&) = delete;
  Suggester& operator=(const Suggester&) = delete;

  // At most MAX_SUGGESTIONS spellings for `word`, best first; empty when
  // none has a reading or the word is longer than MAX_SUGGESTED_WORD bytes.
  // Valid until the next call.
  const std::vector<std::string>& suggest(std::string_view word);

 private:
  // What the analysis of one spelling showed.
  class Verdict : public ReadingSink {
   public:
    void take(const Reading& reading) override;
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
    Fix fix;
    bool compound = false;
  };

  void find(std::string_view word, std::vector<std::string>& out);
  void add(std::string spelling, Fix fix);
  void add_edits(std::string_view word);
  // Analyses the candidates from `first` on, each spelling once, and keeps
  // those with a reading.
  void keep_found(std::size_t first);

  const Lexicon& lexicon_;
  Analyzer analyzer_;
  Verdict verdict_;
  std::string word_;
  std::vector<Candidate> candidates_;
  std::vector<Candidate> found_;
  std::unordered_set<std::string> tried_;  // the spellings analysed for this word
  // Words and their suggestions, for the lexicon of cached_size_ entries;
  // emptied when it grows or the map is full, so memory stays bounded.
  std::unordered_map<std::string, std::vector<std::string>> cache_;
  int cached_size_ = -1;
};

}  // namespace dralvex

#endif  // DRALVEX_ANALYSIS_SUGGESTIONS_H_
