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

void stem_candidates(const Lexicon& lexicon, LexiconWalk walk, std::string_view text, std::size_t prefix_length,
                     std::vector<StemCandidate>& out) {
  out.clear();
  const std::string_view behind_text = tail_from(text, prefix_length);
  if (walk == LexiconWalk::Plain) {
    for (int i = 0; i < lexicon.size(); ++i) {
      const std::string_view word = lexicon[i].word;
      const bool at_start = starts_with(text, word);
      const bool behind = prefix_length != 0 && starts_with(behind_text, word);
      if (at_start || behind) out.push_back({i, at_start, behind});
    }
    return;
  }
  const Lexicon::EntryList own = lexicon.prefix_entries(text);
  const Lexicon::EntryList behind = prefix_length == 0 ? Lexicon::EntryList{} : lexicon.prefix_entries(behind_text);
  const int* a = own.begin();
  const int* b = behind.begin();
  while (a != own.end() || b != behind.end()) {
    const bool from_own = a != own.end() && (b == behind.end() || *a <= *b);
    const bool from_behind = b != behind.end() && (a == own.end() || *b <= *a);
    out.push_back({from_own ? *a : *b, from_own, from_behind});
    if (from_own) ++a;
    if (from_behind) ++b;
  }
}

}  // namespace dralvex
