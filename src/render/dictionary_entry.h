// A lexicon entry as a learner's dictionary shows it: the word, its part
// of speech and word classes, its senses, then what the dictionary data has
// of it: the translations, the notes, the entries it is made of, and the
// entries made of it (those whose components name it).
//
//   bachHa' (verb; transitive, derived): err, make a mistake
//     1. err
//     2. make a mistake
//     de: irren, einen Fehler machen
//     ...
//     notes: See KGT p.145 for an explanation of this verb.
//     components: bach:v, -Ha':v
//     derived: ...
//
// Each derived entry is a line "  derived: WORD (part of speech): gloss". A
// line whose field the data leaves empty is left out; an entry without a
// record of the data has its heading and senses alone. The Klingon words
// (the heading's word, the derived words) are in the script asked for.
#ifndef DRALVEX_RENDER_DICTIONARY_ENTRY_H_
#define DRALVEX_RENDER_DICTIONARY_ENTRY_H_

#include <cstdint>
#include <string>
#include <string_view>

#include "analysis/klingon_letters.h"

namespace dralvex {

class Lexicon;

// The names of the word classes, as the heading shows them.
struct WordClassName {
  std::uint32_t word_class;
  std::string_view name;
};

// Appends entry `entry` of `lexicon`, with the translations of every
// language of the data, or, where `language` is one of them, of that one.
void append_dictionary_entry(std::string& out, const Lexicon& lexicon, int entry, int language, Script script);

}  // namespace dralvex

#endif  // DRALVEX_RENDER_DICTIONARY_ENTRY_H_
