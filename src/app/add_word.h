// Menu choice 6: add a word to the lexicon during a run.
#ifndef DRALVEX_APP_ADD_WORD_H_
#define DRALVEX_APP_ADD_WORD_H_

namespace dralvex {

class Console;
class FileSystem;
class Lexicon;
class LexiconFile;

// Shows the category menu, reads a category (a formatted integer), a word
// (the next token) and its definition (the rest of that line) from the one
// input stream, appends the entry and writes the snapshot temp.lex, which
// holds the kept lines of `file` too. At a terminal it asks for each on a
// line of its own and refuses an empty word or definition.
void add_word_dialog(Lexicon& lexicon, const LexiconFile& file, FileSystem& fs, Console& console);

}  // namespace dralvex

#endif  // DRALVEX_APP_ADD_WORD_H_
