#include "analysis/stem_candidates.h"

#include <algorithm>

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
  lexicon.collect_prefix_entries(text, out);
  if (prefix_length != 0) lexicon.collect_prefix_entries(tail_from(text, prefix_length), out);
  std::sort(out.begin(), out.end());
  out.erase(std::unique(out.begin(), out.end()), out.end());
}

}  // namespace dralvex
