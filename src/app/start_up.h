// Start-up: which lexicon file a run reads, the lexicon filled from it, and
// what the user is told about it.
#ifndef DRALVEX_APP_START_UP_H_
#define DRALVEX_APP_START_UP_H_

#include <string>
#include <string_view>

namespace dralvex {

class Console;
class FileSystem;
class Lexicon;
class LexiconFile;
struct Program;

// How start-up reports: the menu and the -k, -t and -e modes print the entry
// count and any notice on standard output; the filter modes, whose standard
// output is their result, print only the notices, on standard error.
enum class StartUpReport { CountAndNotices, NoticesAsErrors };

// Fills the lexicon with the entries of `file` (after the built-in words),
// and reports the entry count, after a notice when the file exists but
// cannot be read, and before one when it did not fit.
void init_lexicon(Lexicon& lexicon, LexiconFile& file, FileSystem& fs, Console& console,
                  StartUpReport report = StartUpReport::CountAndNotices);

// What a run needs of its lexicon file.
enum class LexiconNeed {
  Menu,    // the menu: a -l FILE that is not there yet is made by menu choice 7
  Mode,    // -k, -t, -e: a -l FILE must be read
  Filter,  // -a, -j: the same; no count line, every notice on standard error
};

// Said on standard error when a run has no lexicon file at all.
inline constexpr std::string_view NO_LEXICON_NOTICE =
    "dralvex: no zev.lex here and no installed lexicon; only the 88 built-in words are known\n";

// Fills p.lexicon with the entries of one file: the -l FILE `named` when
// not empty; else p.lexicon_file (./zev.lex) when it is there, readable or
// not; else p.installed_lexicon, only read, so that menu choice 7 then
// creates ./zev.lex. Then reports as init_lexicon does. Returns false when
// `named` must be read and could not be: then "dralvex: cannot read FILE:
// REASON" is all it printed.
bool start_lexicon(Program& p, const std::string& named, LexiconNeed need);

// Gives the lexicon's entries the word classes of p.installed_grammar. A
// missing file leaves them without classes, and so does one that cannot be
// read, after "dralvex: cannot read FILE: REASON; words have no classes" on
// standard error.
void load_word_classes(Program& p);

}  // namespace dralvex

#endif  // DRALVEX_APP_START_UP_H_
