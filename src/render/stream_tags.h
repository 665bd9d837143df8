// A reading as the field's stream formats tag it (Apertium, VISL CG-3):
// each stem of it (a compound has two) with its lemma, its part of speech
// as a short tag and the parts of its labels in lower case, each label cut
// at ">" and "." (1SG>3 PFV gives 1sg 3 pfv; 3SG.POSS gives 3sg poss):
//   vI-Sop-pu'         Sop: v 1sg 3 pfv
//   'ISjaH-Daq-DoyIchlan  'ISjaH: n loc, then DoyIchlan: n
// A compound's labels go with the stem they follow, as reading_labels()
// marks them; a verb prefix with the stem after it.
// StreamTags keeps its scratch from reading to reading, so once it has
// grown a reading costs no allocation.
#ifndef DRALVEX_RENDER_STREAM_TAGS_H_
#define DRALVEX_RENDER_STREAM_TAGS_H_

#include <cstddef>
#include <cstdint>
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

class StreamTags {
 public:
  // Takes the stems of reading `reading` of `analysis`, in the word's order.
  void take(const WordAnalysis& analysis, std::size_t reading);

  std::size_t stems() const { return stems_.size(); }
  std::string_view lemma(std::size_t stem) const { return stems_[stem].lemma; }
  // Calls `tag` with each tag of stem `stem`, its part of speech first;
  // the views are valid until the next take().
  template <typename Tag>
  void each_tag(std::size_t stem, Tag tag) const {
    const Stem& s = stems_[stem];
    tag(s.pos);
    for (std::uint32_t p = s.first_part; p < s.end_part; ++p)
      tag(std::string_view(parts_).substr(part_starts_[p], part_starts_[p + 1] - part_starts_[p]));
  }

 private:
  struct Stem {
    std::string_view lemma;
    std::string_view pos;
    std::uint32_t first_part, end_part;  // its parts of labels
  };
  void add_label_parts(std::string_view label);

  std::vector<Stem> stems_;
  std::vector<std::string_view> labels_;
  std::string parts_;                       // every part of the reading's labels, in lower case
  std::vector<std::uint32_t> part_starts_;  // where each part begins in parts_, and where the last ends
};

}  // namespace dralvex

#endif  // DRALVEX_RENDER_STREAM_TAGS_H_
