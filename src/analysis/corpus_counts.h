// How often each lemma, with its part of speech, is the only reading of a
// word of the corpus that ships with the program (data/corpus.txt, example
// sentences of the dictionary's data). The build counts them: it runs the
// analysis over the corpus (tools/count_corpus.cpp) and compiles the table
// it writes into the library, so the program reads no file for them.
#ifndef DRALVEX_ANALYSIS_CORPUS_COUNTS_H_
#define DRALVEX_ANALYSIS_CORPUS_COUNTS_H_

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace dralvex {

struct LemmaCount {
  std::string_view lemma;  // as ReadingGrammar names it
  std::string_view pos;    // its part of speech's name
  std::uint32_t count;
};

// The rows sorted by lemma, then part of speech; `words` is their counts'
// sum.
struct CorpusCounts {
  const LemmaCount* rows;
  std::size_t size;
  std::uint32_t words;
};

// The table the build made.
CorpusCounts corpus_counts();

// The natural logarithm of a reading's likelihood by its lemma and part of
// speech, smoothed so that one the corpus never shows keeps a chance: its
// count (0 where the corpus has none) plus one, over the words counted plus
// the rows plus one. Always below 0; a count's increase raises it. The rows
// are found by a hash of the two texts, and each logarithm is taken once.
class CorpusLikelihoods {
 public:
  explicit CorpusLikelihoods(CorpusCounts counts);
  double log_likelihood(std::string_view lemma, std::string_view pos) const;

 private:
  CorpusCounts counts_;
  std::vector<std::uint32_t> slots_;  // a row's index plus one, 0 for none; a power of two of them
  std::vector<double> logs_;          // by row
  double unseen_;
};

}  // namespace dralvex

#endif  // DRALVEX_ANALYSIS_CORPUS_COUNTS_H_
