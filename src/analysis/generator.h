// Generation: an analysis back to its word, the analysis run the other way.
// An analysis is one line in either of two forms:
//   segments  the forms joined by "-", as WordGrammar spells a reading's
//             segments: vI-Sop-pu'
//   labels    a lemma and labels, separated by blanks or tabs, as
//             reading_labels() spells them: Sop 1SG>3 PFV. The label of a
//             verb prefix may stand anywhere, the others stand in the order
//             of the word. A part of speech (POS_NAMES) among them must be
//             the reading's; the subject of a verb without a prefix (3,
//             INDF>3SG) may be given, and must then be the reading's.
// A compound's lemma is its stems joined by "+", and a "+" among the labels
// marks where its second stem stands (reading_labels.h). A line that holds
// a blank, a tab or a "+" is of the labels form.
//
// The word is built from the affix tables and then analysed: it is formed
// only when one of its readings is the analysis asked for (the same
// segments; or the same lemma and labels), so every word generated analyses
// back to that analysis. Where a label belongs to several affixes (PL: -Du',
// -mey, -pu'), the one the stem's word classes call for is tried first
// (-pu' for a being capable of language, -Du' for a part of the body, else
// -mey), then the others in table order, and the first whose reading fits
// is taken; a reading with a warning is taken only when no word fits
// without one, and the codes of its warnings come with the word.
#ifndef DRALVEX_ANALYSIS_GENERATOR_H_
#define DRALVEX_ANALYSIS_GENERATOR_H_

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/analyzer.h"
#include "analysis/lexicon_walk.h"
#include "analysis/word_grammar.h"

namespace dralvex {

class Lexicon;

struct GeneratedWord {
  bool formed = false;
  std::string word;                        // empty when not formed
  std::vector<std::string_view> warnings;  // the codes of its reading's warnings, each once
  std::string readable;                    // its reading's readable English
};

// One form of a paradigm: the stem with one affix, or alone.
struct ParadigmForm {
  std::string_view affix;  // empty for the stem alone
  std::string_view label;  // the affix's label in the reading; for the stem alone the subject's
  int type;                // a noun suffix's type; 0 for a prefix and the stem alone
  GeneratedWord generated;
};

// The forms of one lexicon entry: a verb with no prefix and with each verb
// prefix; a noun or pronoun with each noun suffix, type 1 to 5, each type's
// suffixes in table order. An entry of another category has none.
struct Paradigm {
  int entry;
  bool prefixes;  // the forms are those of the verb prefixes
  std::vector<ParadigmForm> forms;
};

// Generates one word at a time from a lexicon, which must outlive it; one
// generator serves one thread.
class Generator {
 public:
  explicit Generator(const Lexicon& lexicon, LexiconWalk walk = LexiconWalk::Indexed);

  // The word of one analysis; blanks, tabs and a carriage return around it
  // are ignored. Valid until the next call.
  const GeneratedWord& generate(std::string_view analysis);

  // The paradigm of each entry whose word is `lemma`, in lexicon order.
  std::vector<Paradigm> paradigms(std::string_view lemma);

 private:
  struct Choice {
    std::string_view form;
    bool before_stem;  // a verb prefix
  };
  // A label of the line with the affixes it may stand for.
  struct Slot {
    std::string_view label;
    std::size_t first;  // of choices_
    std::size_t count;
    std::size_t half;   // the stem it belongs to: 0, or 1 in a compound
    bool before_stem;
  };

  void from_segments(std::string_view segments);
  void from_labels(std::string_view line);
  bool add_slot(std::string_view label, std::size_t half);
  // Builds each word that the slots' choices make, until one fits.
  void try_choices();
  bool fits_labels(std::size_t reading);
  // The word classes of the entries whose word is `stem`.
  std::uint32_t stem_classes(std::string_view stem) const;
  ParadigmForm form_of(int entry, std::string_view affix, MorphemeRole role, int type);
  // Analyses `word` and keeps its best reading that `fits` in result_,
  // unless result_ holds a word already and this reading has a warning;
  // true when the reading kept has no warning, so the search can stop.
  template <typename Fits>
  bool consider(std::string_view word, Fits fits);

  const Lexicon& lexicon_;
  Analyzer analyzer_;
  WordGrammar grammar_;
  GeneratedWord result_;
  std::size_t tries_ = 0;

  // Words tried for one line at most: a line of many ambiguous labels
  // would otherwise multiply them without end.
  static constexpr std::size_t MAX_TRIES = 256;

  // The line being generated, in the labels form.
  std::vector<std::string_view> tokens_;
  std::string_view lemma_;
  std::vector<std::string_view> stems_;
  std::vector<std::string_view> wanted_pos_;
  std::vector<std::string_view> agreement_;
  std::vector<std::string_view> expected_;  // the labels as reading_labels() orders them
  std::vector<Choice> choices_;
  std::vector<Slot> slots_;
  std::vector<std::size_t> picked_;  // a choice for each slot
  std::vector<std::string_view> labels_;
  std::vector<std::string> number_parts_;  // what may follow a number's stem
  std::string candidate_;
  std::vector<std::size_t> order_;  // of the readings of the word tried
};

}  // namespace dralvex

#endif  // DRALVEX_ANALYSIS_GENERATOR_H_
