// The words every lexicon starts with.
#ifndef DRALVEX_LEXICON_BUILTIN_VOCABULARY_H_
#define DRALVEX_LEXICON_BUILTIN_VOCABULARY_H_

#include "lexicon/lexicon_entry.h"

namespace dralvex {

inline constexpr int BUILTIN_WORD_COUNT = 88;

extern const LexiconEntry BUILTIN_VOCABULARY[BUILTIN_WORD_COUNT];

}  // namespace dralvex

#endif  // DRALVEX_LEXICON_BUILTIN_VOCABULARY_H_
