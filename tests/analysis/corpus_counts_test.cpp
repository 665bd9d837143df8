#include "analysis/corpus_counts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace dralvex {
namespace {

// The likelihood of a row is its count plus one over the words, the rows
// and one; a lemma or part of speech the table lacks has a count of 0.
TEST(CorpusLikelihoods, EachRowByLemmaAndPartOfSpeechAndTheRestUnseen) {
  constexpr LemmaCount ROWS[] = {{"'ach", "conjunction", 23}, {"Sop", "noun", 1}, {"Sop", "verb", 40}, {"je", "adverb", 0}};
  const CorpusCounts counts{ROWS, std::size(ROWS), 64};
  const CorpusLikelihoods likelihoods(counts);
  const double all = 64.0 + 4.0 + 1.0;
  const struct {
    std::string lemma, pos;
    double count;
  } cases[] = {{"'ach", "conjunction", 23}, {"Sop", "noun", 1}, {"Sop", "verb", 40}, {"je", "adverb", 0},
               {"Sop", "adverb", 0},        {"So", "verb", 0},  {"", "", 0},           {"Sopverb", "", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lemma + " " + c.pos);
    EXPECT_EQ(likelihoods.log_likelihood(c.lemma, c.pos), std::log((c.count + 1.0) / all));
  }
  // The table the build made: every row is found.
  const CorpusCounts built = corpus_counts();
  const CorpusLikelihoods from_build(built);
  const double built_all = static_cast<double>(built.words) + static_cast<double>(built.size) + 1.0;
  for (std::size_t i = 0; i < built.size; ++i)
    EXPECT_EQ(from_build.log_likelihood(built.rows[i].lemma, built.rows[i].pos),
              std::log((static_cast<double>(built.rows[i].count) + 1.0) / built_all));
}

}  // namespace
}  // namespace dralvex
