// The grammar of one word's readings, worked out from their morphemes: the
// label of each morpheme, each reading's lemma, part of speech,
// segmentation, gloss line and readable English, and the readings' ranks.
//
//   segments  the forms joined by "-" (vI-Sop-be'-pu'); the parts of a
//             number (its stem, tens and multiplier) are one segment
//   gloss     a label for each segment joined by "-" (1SG>3-eat-NEG-PFV)
//   readable  the reading in plain English (readable_english.h):
//             I have not eaten him/her/it/them
//
// A morpheme's label: an affix's from affix_labels.h; a stem's, its entry's
// first sense, blanks trimmed, inner blanks and hyphens as "."; a number
// part's, its value where its English names one ("ten" 10, "twenty" 20), and
// a number segment's the product of its parts' values (wejmaH 30). With -lu'
// among a verb's suffixes the subject is indefinite: the prefixes with an
// indefinite label in their row name the object in the label.
//
// Ranking: readings without the ordering warning first, then a single stem
// before a compound, then fewer morphemes, then the order of the analysis.
// A reading with the segments and gloss of a better one is merged into it:
// it takes that reading's rank and is left out of ranked().
#ifndef DRALVEX_ANALYSIS_WORD_GRAMMAR_H_
#define DRALVEX_ANALYSIS_WORD_GRAMMAR_H_

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/added_readings.h"
#include "analysis/grammar_rules.h"
#include "analysis/readable_english.h"
#include "analysis/reading_sink.h"
#include "lexicon/lexicon_grammar.h"

namespace dralvex {

// The parts of speech, by word category (1 to 8); 0 stands for any other.
inline constexpr std::string_view POS_NAMES[] = {"other",  "noun",        "verb",        "pronoun", "adverb",
                                                 "number", "conjunction", "exclamation", "question"};

// A reading's part of speech as the formats name it, and its Universal
// Dependencies tag: the rows of the categories (0 to 8), then those the
// grammar tells apart within them.
struct PartOfSpeech {
  std::string_view name;
  std::string_view upos;
};
enum PartOfSpeechRow : std::int32_t {
  ProperNamePos = 9,        // a noun of class n:name
  AdjectivePos = 10,        // a verb of quality with a noun suffix
  QuestionPronounPos = 11,  // a question word that stands for a noun
};
inline constexpr PartOfSpeech PARTS_OF_SPEECH[] = {
    {"other", "X"},           {"noun", "NOUN"},       {"verb", "VERB"},        {"pronoun", "PRON"},
    {"adverb", "ADV"},        {"number", "NUM"},      {"conjunction", "CCONJ"}, {"exclamation", "INTJ"},
    {"question", "ADV"},      {"name", "PROPN"},      {"adjective", "ADJ"},    {"question", "PRON"},
};
static_assert(std::size(PARTS_OF_SPEECH) == QuestionPronounPos + 1);

// The question words that stand for a noun ("who", "what", "how many");
// the others stand for an adverb.
inline constexpr std::string_view QUESTION_PRONOUNS[] = {"'Iv", "nuq", "'ar"};

// Pronouns with their person and number; the others ('e', net: "that")
// point at what was said.
struct PersonalPronoun {
  std::string_view word;
  int person;
  bool plural;
};
inline constexpr PersonalPronoun PERSONAL_PRONOUNS[] = {
    {"jIH", 1, false}, {"SoH", 2, false}, {"ghaH", 3, false}, {"'oH", 3, false},
    {"maH", 1, true},  {"tlhIH", 2, true}, {"chaH", 3, true},  {"bIH", 3, true},
};

struct ReadingGrammar {
  std::string_view lemma;  // the stem's word; a compound's two joined by "+"
  std::int32_t category;   // an index of POS_NAMES: a nominalized verb is a noun,
                           // a compound what its last stem makes it
  std::string_view segments;
  std::string_view gloss;
  std::string_view readable;
  // The subject and object of a verb without a prefix, as a label
  // (NO_PREFIX_LABEL, or NO_PREFIX_INDEFINITE_LABEL with -lu'); empty for any other reading.
  std::string_view agreement;
  bool compound;
  bool added;               // the grammar added it: the walk does not give it
  bool verbal_noun;         // its last verb suffix is -wI' or -ghach
  std::int32_t part;        // its row of PARTS_OF_SPEECH
  const PersonalPronoun* pronoun;  // a personal pronoun's row, or null
  GrammarWarnings warnings;  // the rules it breaks
  int rank;  // 1 is the best

  std::string_view pos() const { return PARTS_OF_SPEECH[part].name; }
  std::string_view upos() const { return PARTS_OF_SPEECH[part].upos; }
};

// Whether the number part `next` belongs to the segment of a number whose
// letters so far end with `last`: a number part does, unless the two meet
// at a doubled apostrophe, which shows the join (wa''uy' is wa'-'uy').
bool joins_number(const Morpheme& last, const Morpheme& next);

// Bytes for the texts of one word, in blocks that never move, so a view
// stays valid until clear().
class TextArena {
 public:
  // A place for at least `size` bytes; commit() says how many were written.
  char* room(std::size_t size);
  std::string_view commit(const char* start, const char* end);
  void clear();

 private:
  struct Block {
    std::unique_ptr<char[]> bytes;
    std::size_t size;
  };
  std::vector<Block> blocks_;
  std::size_t current_ = 0;  // the block being filled
  std::size_t used_ = 0;     // of the current block
};

// Collects the readings of a word as their sink, then works out their
// grammar. The morphemes are kept as they are: their views name the word,
// which stays put while it is analysed, and the constant tables or the
// lexicon. The English, which views a buffer of the analysis, is copied.
class WordGrammar : public ReadingSink {
 public:
  // The language of the stems' labels from now on: ENGLISH (the lexicon's
  // glosses, as at first) or an index of TRANSLATION_LANGUAGES, whose
  // definitions `lexicon` gives (an entry without one keeps its English).
  // The readable English stays English.
  void set_language(const Lexicon& lexicon, int language);
  // Forgets the previous word.
  void clear();
  // Keeps a reading with its grammar; a NotFound verdict adds none.
  void take(const Reading& reading) override;
  // The same for a reading the grammar adds.
  void take_added(const Reading& reading);
  // Ranks and merges the readings taken since clear(), after adding those
  // the grammar adds (added_readings.h) when a lexicon is given: the one
  // the readings were found in. What follows may be asked from then on,
  // until the next clear().
  void finish(const Lexicon* lexicon = nullptr);

  std::size_t size() const { return entries_.size(); }
  // The readings in the order they were taken.
  Reading reading(std::size_t i) const;
  const ReadingGrammar& grammar(std::size_t i) const { return entries_[i].grammar; }
  std::string_view label(std::size_t i, std::size_t morpheme) const {
    return labels_[entries_[i].first_morpheme + morpheme];
  }
  // One reading of each merged group, best first.
  const std::vector<std::size_t>& ranked() const { return ranked_; }

 private:
  void keep(const Reading& reading, bool added);
  // The gloss of morpheme `m` in the language of the labels.
  std::string_view definition(const Morpheme& m) const;

  struct Entry {
    std::int32_t kind;
    bool warning;
    std::string_view english;
    std::size_t first_morpheme;
    std::size_t morpheme_count;
    ReadingGrammar grammar;
  };

  std::vector<Entry> entries_;
  std::vector<Morpheme> morphemes_;
  std::vector<std::string_view> labels_;  // one a morpheme
  std::vector<std::size_t> order_;
  std::vector<std::size_t> ranked_;
  TextArena text_;
  std::string_view word_;  // as the readings give it
  ReadingAdder adder_;
  std::vector<FoundReading> found_;
  ReadableEnglish readable_english_;
  std::string readable_;  // of the reading being taken
  const Lexicon* glossary_ = nullptr;  // of the translations; null for English
  int language_ = ENGLISH;
};

}  // namespace dralvex

#endif  // DRALVEX_ANALYSIS_WORD_GRAMMAR_H_
