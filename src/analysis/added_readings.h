// Readings the grammar adds to those of the analyzer's walk, which stays as
// it is (its readings are the result records):
//   - a verb of quality (class v:is), with -qu' or not, and one type-5 noun
//     suffix, as an adjective: tIn-Daq "in the big (one)";
//   - a pronoun used as "to be" with verb suffixes where its noun suffixes
//     took the same letters: SoH-'a' "is it you?";
//   - once a nominalized verb ended the walk (the entries after it are not
//     tried), each later entry that is a noun, with its noun suffixes
//     (qa'-wI'-vaD "for my spirit", toy'wI'-pu' "servants"), or a verb that
//     ends in -Ha', -moH, -wI' or -ghach or that the dictionary lists with
//     components, with its suffixes (muSHa'-ghach-Daj "his/her love").
// A reading the walk gave already is not added again.
#ifndef DRALVEX_ANALYSIS_ADDED_READINGS_H_
#define DRALVEX_ANALYSIS_ADDED_READINGS_H_

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/reading_sink.h"

namespace dralvex {

class Lexicon;

// The endings of a derived verb whose entry takes further suffixes.
inline constexpr std::string_view DERIVED_VERB_ENDINGS[] = {"Ha'", "moH", "wI'", "ghach"};

// A reading the walk gave.
struct FoundReading {
  std::int32_t kind;
  MorphemeList morphemes;
};

// Finds the added readings of one word at a time; its buffers are reused
// from word to word.
class ReadingAdder {
 public:
  // Hands to `sink` the added readings of `word` in `lexicon`, given the
  // readings the walk found for it there (`found`, their morphemes viewing the same `word`),
  // once `found` is no longer looked at. The readings' texts are valid only
  // during each take().
  void add(const Lexicon& lexicon, std::string_view word, const std::vector<FoundReading>& found,
           ReadingSink& sink);

 private:
  bool known(MorphemeList reading) const;
  void emit(std::int32_t kind, bool out_of_order);
  void adjectives();
  void pronouns_to_be();
  void after_stop(int stop_entry);

  const Lexicon* lexicon_ = nullptr;
  std::string_view word_;
  const std::vector<FoundReading>* found_ = nullptr;
  std::vector<Morpheme> pieces_;      // the reading being built
  std::vector<Morpheme> added_;       // the added readings' morphemes, one after another
  std::vector<std::size_t> added_ends_;  // where each added reading ends in added_
  struct AddedKind {
    std::int32_t kind;
    bool out_of_order;
  };
  std::vector<AddedKind> added_kinds_;  // of each added reading
  std::vector<int> candidates_;
  std::string english_;
};

}  // namespace dralvex

#endif  // DRALVEX_ANALYSIS_ADDED_READINGS_H_
