// The grammar of one word's readings, worked out from their morphemes: the
// label of each morpheme, each reading's lemma, part of speech,
// segmentation, gloss line and readable English, and the readings' ranks.
//
//   segments  the forms joined by "-" (vI-Sop-be'-pu'); the parts of a
//             number (its stem, tens and multiplier) are one segment, but
//             for a doubled apostrophe, which shows the join (wa'-'uy')
//   gloss     a label for each segment joined by "-" (1SG>3-eat-NEG-PFV)
//   readable  the reading in plain English (readable_english.h):
//             I have not eaten him/her/it/them
//
// A morpheme's label: an affix's from affix_labels.h (-Qo' by its
// imperative label after an imperative prefix); a stem's, its entry's gloss
// in Leipzig form (leipzig_gloss.h), a verb of quality's without "be" where
// it stands as an adjective; a number
// part's, its value where its English names one ("ten" 10, "twenty" 20), and
// a number segment's the product of its parts' values (wejmaH 30). With -lu'
// among a verb's suffixes the subject is indefinite: the prefixes with an
// indefinite label in their row name the object in the label.
//
// Ranking: by score, then a single stem before a compound, then fewer
// morphemes, then the order of the analysis. A reading's score is the
// natural logarithm of its likelihood by its lemma and part of speech in
// the corpus (corpus_counts.h), plus CLASS_WEIGHT for each point the
// dictionary's classes give it (class_preferences.h, with the lexicon
// finish() is given), less WARNING_WEIGHT for a hard warning (the ordering
// warning among them) or SOFT_WARNING_WEIGHT for a soft one: a reading
// without a warning comes before any with one, and the classes weigh more
// than the corpus.
// A reading with the segments and gloss of a better one is merged into it:
// it takes that reading's rank and is left out of ranked().
#ifndef DRALVEX_ANALYSIS_WORD_GRAMMAR_H_
#define DRALVEX_ANALYSIS_WORD_GRAMMAR_H_

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/added_readings.h"
#include "analysis/corpus_counts.h"
#include "analysis/entry_texts.h"
#include "analysis/grammar_rules.h"
#include "analysis/readable_english.h"
#include "analysis/reading_sink.h"
#include "lexicon/lexicon_grammar.h"
#include "analysis/result_kinds.h"
#include "io/text_buffer.h"

namespace dralvex {

// The parts of speech, by word category (1 to 8); 0 stands for any other:
// the names of the rows of KINDS.
constexpr std::array<std::string_view, LAST_POS_CATEGORY + 1> pos_names() {
  std::array<std::string_view, LAST_POS_CATEGORY + 1> names{};
  for (std::int32_t category = 0; category <= LAST_POS_CATEGORY; ++category) names[category] = KINDS[category].pos;
  return names;
}
inline constexpr std::array<std::string_view, LAST_POS_CATEGORY + 1> POS_NAMES = pos_names();

// A reading's part of speech as the formats name it, and its Universal
// Dependencies tag: the rows of the categories (0 to 8, as KINDS has
// them), then those the grammar tells apart within them.
struct PartOfSpeech {
  std::string_view name;
  std::string_view upos;
};
enum PartOfSpeechRow : std::int32_t {
  ProperNamePos = 9,        // a noun of class n:name
  AdjectivePos = 10,        // a verb of quality with a noun suffix
  QuestionPronounPos = 11,  // a question word that stands for a noun
};
inline constexpr PartOfSpeech FINER_PARTS_OF_SPEECH[] = {
    {"name", "PROPN"}, {"adjective", "ADJ"}, {"question", "PRON"},
};
constexpr std::array<PartOfSpeech, QuestionPronounPos + 1> parts_of_speech() {
  std::array<PartOfSpeech, QuestionPronounPos + 1> parts{};
  for (std::int32_t category = 0; category <= LAST_POS_CATEGORY; ++category)
    parts[category] = {KINDS[category].pos, KINDS[category].upos};
  for (std::size_t i = 0; i < std::size(FINER_PARTS_OF_SPEECH); ++i)
    parts[LAST_POS_CATEGORY + 1 + i] = FINER_PARTS_OF_SPEECH[i];
  return parts;
}
inline constexpr std::array<PartOfSpeech, QuestionPronounPos + 1> PARTS_OF_SPEECH = parts_of_speech();
static_assert(std::size(FINER_PARTS_OF_SPEECH) == QuestionPronounPos - LAST_POS_CATEGORY);

// Something a reading does that a reader should know: the suffix ordering
// of the analysis, or a rule of grammar_rules.h it breaks. Each has a short
// stable code and a text.
using Warning = GrammarWarning;
inline constexpr Warning ORDERING_WARNING = {"order", "Incorrect suffix ordering.", Severity::Hard};

// The warnings of one reading: the ordering warning first, then the
// broken rules in their order.
struct WarningList {
  const Warning* const* first = nullptr;
  std::size_t count = 0;

  const Warning* const* begin() const { return first; }
  const Warning* const* end() const { return first + count; }
  bool empty() const { return count == 0; }
};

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

// What a warning takes off a reading's score: a hard one more than a soft
// one, and either more than any difference the classes make. A point of the
// classes (class_preferences.h) weighs more than any difference of corpus
// likelihoods.
inline constexpr double WARNING_WEIGHT = 1000;
inline constexpr double SOFT_WARNING_WEIGHT = 100;
inline constexpr double CLASS_WEIGHT = 10;

struct ReadingGrammar {
  std::string_view lemma;  // the stem's word; a compound's two joined by "+"
  std::int32_t category;   // a row of KINDS (0 to 8), POS_NAMES: a nominalized verb is a noun,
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
  double score;  // the reading's likelihood (see the ranking above); higher is better
  int rank;      // 1 is the best

  std::string_view pos() const { return PARTS_OF_SPEECH[part].name; }
  std::string_view upos() const { return PARTS_OF_SPEECH[part].upos; }
};

// Whether the number part `next` belongs to the segment of a number whose
// letters so far end with `last`: a number part does, unless the two meet
// at a doubled apostrophe, which shows the join (wa''uy' is wa'-'uy').
bool joins_number(const Morpheme& last, const Morpheme& next);

// Collects the readings of a word as their sink, then works out their
// grammar. The morphemes are kept as they are: their views name the word,
// which stays put while it is analysed, and the constant tables or the
// lexicon; a reading's lemma, segments and gloss may be such views too
// (a stem's form, its label). The English, which views a buffer of the
// analysis, is copied.
// Every text is appended to a buffer that grows as it needs; a reading's
// views are taken once its texts are complete, so no size is guessed.
class WordGrammar : public ReadingSink {
 public:
  // Readings keeps the readings alone, in analysis order, without labels,
  // grammar, added readings or ranks (every reading ranked as taken): for
  // formats that show no more, at less cost. Labels works out all the
  // grammar but the readable English, which it leaves empty: for formats
  // that do not show it.
  enum class Detail { Readings, Labels, Grammar };
  explicit WordGrammar(Detail detail = Detail::Grammar) : detail_(detail) {}

  // The language of the stems' labels from now on: ENGLISH (the lexicon's
  // glosses, as at first) or an index of TRANSLATION_LANGUAGES, whose
  // definitions `lexicon` gives (an entry without one keeps its English).
  // The readable English stays English.
  void set_language(const Lexicon& lexicon, int language);
  // Forgets the previous word.
  void clear();
  // Keeps a reading with its grammar and warnings; a NotFound verdict adds
  // none, but its English is kept for verdict().
  void take(const Reading& reading) override;
  // The same for a reading the grammar adds.
  void take_added(const Reading& reading);
  // Ranks and merges the readings taken since clear(), after adding those
  // the grammar adds (added_readings.h) when a lexicon is given: the one
  // the readings were found in. What follows may be asked from then on,
  // until the next clear().
  void finish(const Lexicon* lexicon = nullptr);

  std::size_t size() const { return entries_.size(); }
  // The readings in the order they were taken, with the word analysed.
  Reading reading(std::size_t i) const {
    const Entry& e = entries_[i];
    return Reading{e.kind, word_, e.english, e.warning, {morphemes_.data() + e.first_morpheme, e.morpheme_count}};
  }
  // The NotFound verdict of a word without readings.
  Reading verdict() const { return Reading{NotFound, word_, not_found_, false, {}}; }
  WarningList warnings(std::size_t i) const {
    return {warnings_.data() + entries_[i].first_warning, entries_[i].warning_count};
  }
  const ReadingGrammar& grammar(std::size_t i) const { return entries_[i].grammar; }
  std::string_view label(std::size_t i, std::size_t morpheme) const {
    return labels_[entries_[i].first_morpheme + morpheme];
  }
  // One reading of each merged group, best first.
  const std::vector<std::size_t>& ranked() const { return ranked_; }
  // Moves ranked()[position] to the front, or to the back, and renumbers
  // the ranks to match (context_rules.h).
  void move_ranked(std::size_t position, bool to_front);
  // Makes reading `i`, a verb of quality without prefix and with no suffix
  // but -qu', the adjective of the noun before it (context_rules.h): part
  // of speech "adjective", its stem's label and the gloss line without
  // "be", the readable English the quality alone ("big", "really big"), and
  // no subject to agree with.
  void name_adjective(std::size_t i);

 private:
  void keep(const Reading& reading, bool added);
  // The gloss of morpheme `m` in the language of the labels.
  std::string_view definition(const Morpheme& m) const;
  void keep_grammar(const Reading& reading, bool added, std::size_t first, TextBuffer& text);

  struct Entry {
    // Its numbers are left as they come, not zeroed: keep() sets them all,
    // and a warning list is made empty.
    Entry() {}

    std::int32_t kind;
    bool warning;
    std::string_view english;
    std::size_t first_morpheme;
    std::size_t morpheme_count;
    std::size_t first_warning;
    std::size_t warning_count;
    ReadingGrammar grammar;
  };
  // The label of the reading's morpheme `morpheme` written into its text:
  // bytes [begin, end) of its buffer, whose view is taken at its end.
  struct OwnLabel {
    std::size_t morpheme, begin, end;
  };

  Detail detail_;
  std::string not_found_;
  std::vector<Entry> entries_;
  std::vector<Morpheme> morphemes_;
  std::vector<std::string_view> labels_;  // one a morpheme
  std::vector<OwnLabel> own_labels_;      // scratch: of the reading being taken
  std::vector<const Warning*> warnings_;
  std::vector<std::size_t> order_;
  std::vector<std::size_t> ranked_;
  std::vector<int> new_rank_;  // by old rank, in move_ranked()
  // The texts of each reading, one buffer a reading, whose views are taken
  // once they are complete; a deque, so that a buffer stays put (and with
  // it those views) as more come.
  std::deque<TextBuffer> texts_;
  std::size_t texts_used_ = 0;
  std::string_view word_;  // as the readings give it
  ReadingAdder adder_;
  std::vector<FoundReading> found_;
  CorpusLikelihoods likelihoods_{corpus_counts()};
  ReadableEnglish readable_english_;
  std::string scratch_;  // a label made in a std::string first
  EntryTexts stem_labels_[2];  // the stems' labels, as they stand and as adjectives
  const Lexicon* glossary_ = nullptr;  // of the translations; null for English
  int language_ = ENGLISH;
};

}  // namespace dralvex

#endif  // DRALVEX_ANALYSIS_WORD_GRAMMAR_H_
