// The modes that run the analysis the other way: -g, the word of each
// analysis read from files or standard input, and --paradigm, the forms of
// lexicon entries as tables.
#ifndef DRALVEX_APP_GENERATION_MODES_H_
#define DRALVEX_APP_GENERATION_MODES_H_

#include <string>
#include <vector>

namespace dralvex {

struct Program;

// Reads each of `files` in turn (standard input for none and for "-"), one
// analysis a line (analysis/generator.h), and writes a line for each: the
// word; the word, a tab, "!" and the codes of its warnings joined by ","
// when its reading has warnings; the analysis as read (blanks around it
// dropped), a tab and "+?" when no word has that analysis. An empty line
// gets an empty line. What is written is flushed before every read, so a
// pipe has each answer before the program waits for more. A line longer
// than MAX_ANALYSIS_BYTES is answered with its first bytes, up to the last
// whole UTF-8 character among them, and "+?". A file
// that cannot be opened or read is reported on standard error and the next
// one taken; the status is then 1, else 0.
int run_generation(Program& p, const std::vector<std::string>& files);

// The longest analysis line read whole.
inline constexpr std::size_t MAX_ANALYSIS_BYTES = 4096;

// The paradigm table of each entry of each word, an empty line between
// two tables. A word that is no entry of the lexicon is told on standard
// error ("dralvex: WORD is no entry of the lexicon") and gives status 1.
int run_paradigm(Program& p, const std::vector<std::string>& words);

}  // namespace dralvex

#endif  // DRALVEX_APP_GENERATION_MODES_H_
