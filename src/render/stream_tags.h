// A reading as the field's stream formats tag it (Apertium, VISL CG-3):
// each stem of it (a compound has two) with its lemma, its part of speech
// as a short tag and the parts of its labels in lower case, each label cut
// at ">" and "." (1SG>3 PFV gives 1sg 3 pfv; 3SG.POSS gives 3sg poss):
//   vI-Sop-pu'         Sop: v 1sg 3 pfv
//   'ISjaH-Daq-DoyIchlan  'ISjaH: n loc, then DoyIchlan: n
// A compound's labels go with the stem they follow, as reading_labels()
// marks them; a verb prefix with the stem after it.
#ifndef DRALVEX_RENDER_STREAM_TAGS_H_
#define DRALVEX_RENDER_STREAM_TAGS_H_

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace dralvex {

class WordAnalysis;

// The short tags of the parts of speech; any other name is its own tag.
struct PosTag {
  std::string_view pos;
  std::string_view tag;
};
inline constexpr PosTag POS_TAGS[] = {
    {"noun", "n"},        {"verb", "v"},          {"pronoun", "prn"}, {"adverb", "adv"}, {"number", "num"},
    {"conjunction", "cnj"}, {"exclamation", "ij"}, {"question", "itg"}, {"name", "np"},  {"other", "x"},
};

std::string_view pos_tag(std::string_view pos);

struct TaggedStem {
  std::string_view lemma;
  std::vector<std::string> tags;  // the part of speech first
};

// Replaces `stems` with those of reading `reading` of `analysis`.
void tagged_stems(const WordAnalysis& analysis, std::size_t reading, std::vector<TaggedStem>& stems);

}  // namespace dralvex

#endif  // DRALVEX_RENDER_STREAM_TAGS_H_
