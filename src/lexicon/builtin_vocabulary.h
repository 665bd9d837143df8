// The words every lexicon starts with.
#ifndef DRALVEX_LEXICON_BUILTIN_VOCABULARY_H_
#define DRALVEX_LEXICON_BUILTIN_VOCABULARY_H_

#include "lexicon/lexicon.h"

namespace dralvex {

extern const LexiconEntry BUILTIN_VOCABULARY[BUILTIN_WORD_COUNT];

}  // namespace dralvex

#endif  // DRALVEX_LEXICON_BUILTIN_VOCABULARY_H_
