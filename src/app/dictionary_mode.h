// -d WORD...: the dictionary's entries of each word (render/dictionary_entry.h).
#ifndef DRALVEX_APP_DICTIONARY_MODE_H_
#define DRALVEX_APP_DICTIONARY_MODE_H_

#include <string>
#include <vector>

namespace dralvex {

struct Program;

// For each word: every lexicon entry whose word it is, an empty line
// between two. A word that is no entry is analysed: a line "WORD: segments
// gloss" for each of its readings in rank order, then the entries of their
// stems, each once. A word with neither is told on standard error
// ("dralvex: WORD is no entry of the lexicon and has no reading") and
// gives status 1.
int run_dictionary(Program& p, const std::vector<std::string>& words);

}  // namespace dralvex

#endif  // DRALVEX_APP_DICTIONARY_MODE_H_
