// The lexicon entries that can be the stem at the start of a text.
#ifndef DRALVEX_ANALYSIS_STEM_CANDIDATES_H_
#define DRALVEX_ANALYSIS_STEM_CANDIDATES_H_

#include <cstddef>
#include <string_view>
#include <vector>

#include "analysis/lexicon_walk.h"
#include "lexicon/lexicon.h"

namespace dralvex {

// Fills `out` with the entries, in increasing index order, that a stem at
// the start of `text` can be: those whose word is a prefix of `text`, and,
// when prefix_length is not 0, those whose word is a prefix of the letters
// behind it. With the plain walk, simply every entry.
void stem_candidates(const Lexicon& lexicon, LexiconWalk walk, std::string_view text, std::size_t prefix_length,
                     std::vector<int>& out);

// An entry a stem can be, and where it can stand.
struct StemCandidate {
  int entry;
  bool at_start;       // its word begins the text
  bool behind_prefix;  // its word begins the letters behind the prefix
};

// The same entries, each with the places its word fits, read one by one:
// for the indexed walk, the two lists the index gave for the text and for
// the letters behind its prefix, merged as they are read. The plain walk
// compares every entry's word at both places instead, and keeps those that
// fit one. The lexicon must not change while it is read.
class StemCandidates {
 public:
  // The plain walk over `lexicon`, or the indexed one found afresh.
  StemCandidates(const Lexicon& lexicon, LexiconWalk walk, std::string_view text, std::size_t prefix_length);
  // The indexed walk over lists found before: `own` for the text, `behind`
  // for the letters behind its prefix (empty when it has none).
  StemCandidates(const Lexicon& lexicon, Lexicon::EntryList own, Lexicon::EntryList behind)
      : own_(own.begin()), own_end_(own.end()), behind_(behind.begin()), behind_end_(behind.end()), plain_(false),
        lexicon_(lexicon), has_prefix_(false) {}

  // The next candidate in increasing index order; false after the last.
  bool next(StemCandidate& candidate) {
    // Most words: no prefix, or its list read. The plain walk has no lists.
    if (behind_ == behind_end_) {
      if (own_ != own_end_) {
        candidate = {*own_++, true, false};
        return true;
      }
      return plain_ && next_plain(candidate);
    }
    if (own_ == own_end_ || *behind_ < *own_) {
      candidate = {*behind_++, false, true};
      return true;
    }
    const int entry = *own_++;
    const bool behind = *behind_ == entry;
    if (behind) ++behind_;
    candidate = {entry, true, behind};
    return true;
  }

 private:
  bool next_plain(StemCandidate& candidate);

  const int* own_ = nullptr;  // the entries whose word begins the text, still to read
  const int* own_end_ = nullptr;
  const int* behind_ = nullptr;  // those whose word begins the letters behind the prefix
  const int* behind_end_ = nullptr;
  // The plain walk: every entry from next_entry_ on is still to compare.
  bool plain_;
  const Lexicon& lexicon_;
  std::string_view text_, behind_text_;
  bool has_prefix_;
  int next_entry_ = 0;
};

}  // namespace dralvex

#endif  // DRALVEX_ANALYSIS_STEM_CANDIDATES_H_
