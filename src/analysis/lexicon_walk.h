// How the analyzer finds its stems.
#ifndef DRALVEX_ANALYSIS_LEXICON_WALK_H_
#define DRALVEX_ANALYSIS_LEXICON_WALK_H_

namespace dralvex {

// Both give the same readings. The indexed walk visits only the entries
// whose word begins the text; the plain walk tries every lexicon entry and
// is kept as the reference.
enum class LexiconWalk { Indexed, Plain };

}  // namespace dralvex

#endif  // DRALVEX_ANALYSIS_LEXICON_WALK_H_
