// Saving the lexicon from the menu: what the user is told when the lexicon
// file or the add-word snapshot was written or not, and, at a terminal, the
// question that keeps added words from being lost when the menu ends.
#ifndef DRALVEX_APP_LEXICON_SAVING_H_
#define DRALVEX_APP_LEXICON_SAVING_H_

namespace dralvex {

class Console;
class FileSystem;
class Lexicon;
class LexiconFile;

// Menu choice 7: saves `file` and says why when it was not replaced. A save
// that works is silent, except at a terminal, where it says
// "\n Saved N entries to NAME." (N: the entries the file holds). True when
// the file was replaced.
bool save_lexicon_file(LexiconFile& file, const Lexicon& lexicon, FileSystem& fs, Console& console);

// Before the menu ends: at a terminal, when words were added and not saved,
// asks "\n N words were added and not saved. Save them to NAME? (y/n) "
// until the answer starts with y or n (either case) or the input ends, and
// saves on y. NothingSaved when there was nothing to ask (elsewhere, or
// nothing unsaved) or the answer was not y.
enum class OfferOutcome { NothingSaved, Saved, SaveFailed };
OfferOutcome offer_to_save(LexiconFile& file, const Lexicon& lexicon, FileSystem& fs, Console& console);

// The add-word snapshot: writes what a save of `file` would write to
// ./temp.lex (see LexiconFile::write_snapshot), and says so when that fails.
void save_snapshot(const LexiconFile& file, const Lexicon& lexicon, FileSystem& fs, Console& console);

}  // namespace dralvex

#endif  // DRALVEX_APP_LEXICON_SAVING_H_
