// Start-up: which lexicon file a run reads, and what it says about it.
#ifndef DRALVEX_CONSOLE_START_UP_H_
#define DRALVEX_CONSOLE_START_UP_H_

#include <string>
#include <string_view>

namespace dralvex {

struct Program;

// What a run needs of its lexicon file.
enum class LexiconNeed {
  Menu,    // the menu: a -l FILE that is not there yet is made by menu choice 7
  Mode,    // -k, -t, -e: a -l FILE must be read
  Filter,  // -a, -j: the same; no count line, every notice on standard error
};

// Said on standard error when a run has no lexicon file at all.
inline constexpr std::string_view NO_LEXICON_NOTICE =
    "dralvex: no zev.lex here and no installed lexicon; only the 88 built-in words are known\n";

// Fills p.lexicon with the built-in words and the entries of one file: the
// -l FILE `named` when not empty; else p.lexicon_file (./zev.lex) when it
// is there, readable or not; else p.installed_lexicon, only read, so that
// menu choice 7 then creates ./zev.lex. Then reports the entry count and
// the notices of init_lexicon. Returns false when `named` must be read and
// could not be: then "dralvex: cannot read FILE: REASON" is all it printed.
bool start_lexicon(Program& p, const std::string& named, LexiconNeed need);

}  // namespace dralvex

#endif  // DRALVEX_CONSOLE_START_UP_H_
