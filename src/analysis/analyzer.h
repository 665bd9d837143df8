// The analyzer: every way the lexicon and the affix tables explain a word
// completely, each handed to a sink as one reading.
#ifndef DRALVEX_ANALYSIS_ANALYZER_H_
#define DRALVEX_ANALYSIS_ANALYZER_H_

#include <string>
#include <string_view>
#include <vector>

#include "analysis/lexicon_walk.h"
#include "analysis/reading_sink.h"
#include "analysis/word_places.h"
#include "io/text_buffer.h"

namespace dralvex {

class Lexicon;

// Analyses one word at a time against a lexicon, which must outlive it and
// not change while a word is analysed. Its buffers are reused from word to
// word, so a word costs no allocation once they have grown; one analyzer
// serves one thread.
class Analyzer {
 public:
  explicit Analyzer(const Lexicon& lexicon, LexiconWalk walk = LexiconWalk::Indexed)
      : lexicon_(lexicon), walk_(walk) {}

  // Hands the readings of `word` to `sink`, in the order of their result
  // lines: for each lexicon entry in table order, its readings as a stem at
  // the start of the word, then behind the word's verb prefix. A word with
  // no reading gets one NotFound reading. The readings' texts are valid only
  // during each take(). A sink that wants no morphemes gets readings
  // without them.
  void analyze(std::string_view word, ReadingSink& sink);

  // The same readings, copied.
  std::vector<ReadingCopy> analyze(std::string_view word);

  const Lexicon& lexicon() const { return lexicon_; }

 private:
  const Lexicon& lexicon_;
  LexiconWalk walk_;
  WordPlaces places_;              // of the word being analysed
  std::vector<Morpheme> pieces_;  // the reading being built
  TextBuffer english_;            // of the reading being handed on
};

}  // namespace dralvex

#endif  // DRALVEX_ANALYSIS_ANALYZER_H_
