// A reading as a lemma and labels, the form that generation reads and the
// tag-based formats write: the lemma, then the label of every segment that
// is no bare stem, the verb prefix's first and the others in the order of
// the word ("Sop 1SG>3 PFV" for vI-Sop-pu'). A number segment that holds
// tens or a multiplier is labelled by its value ("wej 30" for wejmaH). The
// subject of a verb without a prefix (ReadingGrammar::agreement) is not
// among the labels. In a compound the labels of the second stem follow the
// token "+" where the first stem has labels of its own ("'ISjaH+DoyIchlan
// LOC +" for 'ISjaH-Daq-DoyIchlan); where it has none, every label is the
// second stem's and no "+" is written.
#ifndef DRALVEX_ANALYSIS_READING_LABELS_H_
#define DRALVEX_ANALYSIS_READING_LABELS_H_

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace dralvex {

class WordGrammar;
struct MorphemeList;

inline constexpr std::string_view COMPOUND_MARK = "+";

// Replaces `labels` with those of the reading whose morphemes and gloss
// line are given; the views are into `gloss`.
void reading_labels(MorphemeList morphemes, std::string_view gloss, std::vector<std::string_view>& labels);
// The same for reading `reading` of a finished grammar.
void reading_labels(const WordGrammar& grammar, std::size_t reading, std::vector<std::string_view>& labels);

// The lemma and the labels joined by single blanks.
std::string reading_labels_line(const WordGrammar& grammar, std::size_t reading);

}  // namespace dralvex

#endif  // DRALVEX_ANALYSIS_READING_LABELS_H_
