// Saving the lexicon from the menu: what the user is told when the lexicon
// file or the add-word snapshot was not written.
#ifndef DRALVEX_APP_LEXICON_SAVING_H_
#define DRALVEX_APP_LEXICON_SAVING_H_

namespace dralvex {

class Console;
class FileSystem;
class Lexicon;
class LexiconFile;

// Menu choice 7: saves `file` and says why when it was not replaced; a
// save that works is silent. True when the file was replaced.
bool save_lexicon_file(LexiconFile& file, const Lexicon& lexicon, FileSystem& fs, Console& console);

// The add-word snapshot: writes file.format() to ./temp.lex, with no check,
// and says so when that fails.
void save_snapshot(const LexiconFile& file, const Lexicon& lexicon, FileSystem& fs, Console& console);

}  // namespace dralvex

#endif  // DRALVEX_APP_LEXICON_SAVING_H_
