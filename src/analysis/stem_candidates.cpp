#include "analysis/stem_candidates.h"

#include <algorithm>
#include <iterator>

#include "io/text.h"
#include "lexicon/lexicon.h"

namespace dralvex {

void stem_candidates(const Lexicon& lexicon, LexiconWalk walk, std::string_view text, std::size_t prefix_length,
                     std::vector<int>& out) {
  out.clear();
  if (walk == LexiconWalk::Plain) {
    for (int i = 0; i < lexicon.size(); ++i) out.push_back(i);
    return;
  }
  // Both lists come sorted from the index: their union is their merge.
  const Lexicon::EntryList own = lexicon.prefix_entries(text);
  if (prefix_length == 0) {
    out.assign(own.begin(), own.end());
    return;
  }
  const Lexicon::EntryList behind = lexicon.prefix_entries(tail_from(text, prefix_length));
  std::set_union(own.begin(), own.end(), behind.begin(), behind.end(), std::back_inserter(out));
}

}  // namespace dralvex
