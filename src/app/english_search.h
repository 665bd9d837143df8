// English search: the lexicon entries whose gloss contains a text.
#ifndef DRALVEX_APP_ENGLISH_SEARCH_H_
#define DRALVEX_APP_ENGLISH_SEARCH_H_

#include <string_view>

namespace dralvex {

struct Program;

// With ASK_USER, asks for term after term until an empty line; otherwise
// searches `text` once. Lists every entry, in table order, whose gloss holds
// the term (case-sensitive, anywhere), as "\n N: word: gloss" and the like.
void english_search(Program& p, std::string_view text);

}  // namespace dralvex

#endif  // DRALVEX_APP_ENGLISH_SEARCH_H_
