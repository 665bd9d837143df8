/*
 * Finds the lexicon entries whose word begins a text or the letters behind its prefix, either all
 * at once in a vector or one by one through a reader. With the indexed walk both merge two sorted
 * lists. With the plain walk the vector gets every entry unfiltered, while the reader compares the
 * words itself.
 */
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
  // An entry in both lists comes out once: {3, 8} and {5, 8} give 3, 5, 8.
  const Lexicon::EntryList behind = lexicon.prefix_entries(tail_from(text, prefix_length));
  std::set_union(own.begin(), own.end(), behind.begin(), behind.end(), std::back_inserter(out));
}

StemCandidates::StemCandidates(const Lexicon& lexicon, LexiconWalk walk, std::string_view text,
                               std::size_t prefix_length)
    : plain_(walk == LexiconWalk::Plain),
      lexicon_(lexicon),
      text_(text),
      behind_text_(tail_from(text, prefix_length)),
      has_prefix_(prefix_length != 0) {
  // The list pointers stay null and equal, which is how next() falls through to next_plain().
  if (plain_) return;
  const Lexicon::EntryList own = lexicon.prefix_entries(text);
  own_ = own.begin();
  own_end_ = own.end();
  if (!has_prefix_) return;
  const Lexicon::EntryList behind = lexicon.prefix_entries(behind_text_);
  behind_ = behind.begin();
  behind_end_ = behind.end();
}

bool StemCandidates::next_plain(StemCandidate& candidate) {
  for (; next_entry_ < lexicon_.size(); ++next_entry_) {
    const std::string_view word = lexicon_[next_entry_].word;
    const bool at_start = starts_with(text_, word);
    const bool behind = has_prefix_ && starts_with(behind_text_, word);
    if (at_start || behind) {
      // Steps past the entry here because the return skips the loop's own increment; otherwise the
      // next call would give it again.
      candidate = {next_entry_++, at_start, behind};
      return true;
    }
  }
  return false;
}

}  // namespace dralvex
