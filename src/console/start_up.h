// Start-up: the lexicon filled from its file, and what the user is told
// about it.
#ifndef DRALVEX_CONSOLE_START_UP_H_
#define DRALVEX_CONSOLE_START_UP_H_

namespace dralvex {

class Console;
class FileSystem;
class Lexicon;
class LexiconFile;

// How start-up reports: the menu and the -k, -t and -e modes print the entry
// count and any notice on standard output; the filter modes, whose standard
// output is their result, print only the notices, on standard error.
enum class StartUpReport { CountAndNotices, NoticesAsErrors };

// Fills the lexicon with the entries of `file` (after the built-in words),
// and reports the entry count, after a notice when the file exists but
// cannot be read, and before one when it did not fit.
void init_lexicon(Lexicon& lexicon, LexiconFile& file, FileSystem& fs, Console& console,
                  StartUpReport report = StartUpReport::CountAndNotices);

}  // namespace dralvex

#endif  // DRALVEX_CONSOLE_START_UP_H_
