// The forms of English words that the readable English needs: a gloss's
// first sense, a verb's inflections and a noun's plural. Each appends to
// `out`; a phrase is inflected on its first word ("make use of": "makes use
// of") and pluralized on its head ("period of time": "periods of time").
// A first word that is not all lower-case letters is left as it is.
#ifndef DRALVEX_ANALYSIS_ENGLISH_WORDS_H_
#define DRALVEX_ANALYSIS_ENGLISH_WORDS_H_

#include <string>
#include <string_view>

#include "io/text_buffer.h"

namespace dralvex {

// A stem's gloss as one plain sense: up to its first comma or semicolon
// outside parentheses, with what stands in parentheses (notes, "(no
// object)") and question marks dropped, blanks trimmed. A gloss that is all
// note ("(pl)") keeps its first sense as it is.
void append_sense(std::string_view gloss, std::string& out);

enum class Inflection { Base, Infinitive, Third, Ing, Participle };

// `phrase` with its first word in the form asked for: Base as given,
// Infinitive the form after "to" ("can": "be able to"), Third the third
// person singular ("eats", "goes", "is"), Ing ("eating", "occurring"),
// Participle ("eaten", "stopped").
void append_inflected(std::string_view phrase, Inflection inflection, TextBuffer& out);

// `phrase` with its head in the plural: the word before " of " where there
// is one, else the last word ("children", "eras", "ships").
void append_plural(std::string_view phrase, TextBuffer& out);

// A pronoun's form after a preposition or "be" ("I": "me"); any other word
// as it is.
std::string_view pronoun_object(std::string_view pronoun);

// Whether the action of `verb`, as a noun, is the verb itself ("love").
bool is_action_noun(std::string_view verb);

}  // namespace dralvex

#endif  // DRALVEX_ANALYSIS_ENGLISH_WORDS_H_
