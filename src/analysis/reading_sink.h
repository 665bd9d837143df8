// Readings as data: what the analysis found for a word, handed to a sink
// that the caller chose. The analysis decides nothing about where a reading
// goes or how it looks.
#ifndef DRALVEX_ANALYSIS_READING_SINK_H_
#define DRALVEX_ANALYSIS_READING_SINK_H_

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/result_kinds.h"

namespace dralvex {

// What a piece of a word is. Each role has a stable lower-case name,
// MORPHEME_ROLE_NAMES, for formats that spell it out.
enum class MorphemeRole : std::uint8_t {
  Prefix,       // "prefix": a verb prefix; gloss is its subject, object_gloss its object
  Stem,         // "stem": a lexicon entry; entry and category name it, gloss is its gloss
  NounSuffix,   // "noun suffix": type 1 to 5
  VerbSuffix,   // "verb suffix": type 1 to 9
  Rover,        // "rover": a verb suffix outside the position classes, type 0
  Nominalizer,  // "nominalizer": ghach or wI', the verb suffix (type 9) that makes a noun
  Tens,         // "tens": maH after a number word, "ten"
  Multiplier,   // "multiplier": vatlh "hundred", SaD "thousand", ...
  Closing,      // "closing": the end of a number or time word, leS "days from now",
                // DIch "ordinal", ...
};

inline constexpr std::string_view MORPHEME_ROLE_NAMES[] = {
    "prefix", "stem", "noun suffix", "verb suffix", "rover", "nominalizer", "tens", "multiplier", "closing"};
static_assert(std::size(MORPHEME_ROLE_NAMES) == static_cast<std::size_t>(MorphemeRole::Closing) + 1);

inline std::string_view morpheme_role_name(MorphemeRole role) {
  return MORPHEME_ROLE_NAMES[static_cast<std::size_t>(role)];
}

// One piece of a reading's word. The texts are views: the form into the
// word, the glosses into the affix tables or the lexicon.
struct Morpheme {
  std::string_view form;          // the letters of the word it stands for
  std::string_view gloss;         // its English
  std::string_view object_gloss;  // a prefix's object as in its table (empty, or ends
                                  // in a blank); empty for the other roles
  MorphemeRole role;
  std::int8_t type;               // a suffix's position class; 0 for the other roles
  std::int32_t entry;             // a stem's lexicon index; -1 for the other roles
  std::int32_t category;          // a stem's lexicon category; 0 for the other roles
  std::uint32_t classes = 0;      // a stem's word classes (WordClass bits of the dictionary
                                  // data); 0 for the other roles and unclassed entries
};

// The morphemes of a reading, in the order of the word: their forms joined
// give the word. A NotFound verdict has none.
struct MorphemeList {
  const Morpheme* first = nullptr;
  std::size_t count = 0;

  const Morpheme* begin() const { return first; }
  const Morpheme* end() const { return first + count; }
};

// One reading of a word, or the verdict that it has none (NotFound).
// The texts are views that stay valid only during the call of take().
struct Reading {
  std::int32_t kind;         // a ResultKind; any other number has an empty line
  std::string_view word;     // the word as analysed
  std::string_view english;  // what follows "word: " in its line, blanks and all
                             // ("*** NOT FOUND ***" for NotFound; empty for
                             // a kind outside 1 to 11)
  bool warning;              // the suffix-ordering warning comes first
  MorphemeList morphemes;
};

class ReadingSink {
 public:
  virtual ~ReadingSink() = default;
  // Receives the readings one by one, in the order of their lines.
  virtual void take(const Reading& reading) = 0;
  // Whether take() looks at a reading's English. The analyzer renders none
  // for a sink that does not, and hands it readings whose english is empty.
  virtual bool reads_english() const { return true; }
  // Whether the readings it takes must carry their morphemes; a sink that
  // reads only their kind, word, English and warning may get none (an
  // empty list), which spares building them.
  virtual bool wants_morphemes() const { return true; }
};

// A reading copied out, so it can be looked at after its word is gone.
struct MorphemeCopy {
  std::string form;
  std::string gloss;
  std::string object_gloss;
  MorphemeRole role;
  int type;
  int entry;
  int category;

  bool operator==(const MorphemeCopy& other) const;
};

struct ReadingCopy {
  std::int32_t kind;
  std::string word;
  std::string english;
  bool warning;
  std::vector<MorphemeCopy> morphemes;

  bool operator==(const ReadingCopy& other) const;
};

ReadingCopy copy_of(const Reading& reading);

// The sign of a kind; empty for a kind outside 1 to 11.
constexpr std::string_view result_tag(std::int32_t kind) { return kind_row(kind).tag; }

}  // namespace dralvex

#endif  // DRALVEX_ANALYSIS_READING_SINK_H_
