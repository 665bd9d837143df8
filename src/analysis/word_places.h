// What the analysis of one word asks about the places in it, worked out the
// first time it is asked and kept for the rest of the word: the run of noun
// or verb suffixes that starts at a place, the verb prefix there, the
// lexicon entries whose word begins there and the second halves of the
// compounds that begin there. Many stems of a word end at the same place,
// and many first halves of compounds too, so each of these is found once.
#ifndef DRALVEX_ANALYSIS_WORD_PLACES_H_
#define DRALVEX_ANALYSIS_WORD_PLACES_H_

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "analysis/affix_index.h"
#include "analysis/affix_tables.h"
#include "analysis/reading_sink.h"
#include "io/text_buffer.h"
#include "lexicon/lexicon.h"

namespace dralvex {

// A run of suffixes of one table, as many as follow one another from a
// place, the first matching row each time (see parse_noun_suffixes and
// parse_verb_suffixes, which build the same run as pieces).
struct SuffixSpan {
  std::size_t end = 0;        // the place after its last suffix; its start when it has none
  bool out_of_order = false;  // a suffix stands after one of a higher type
  bool nominalized = false;   // verb suffixes: the run ended on ghach or wI'
};

// A stem with its affixes, as places of the word: the verb prefix (or
// none) right before the stem, the stem of entry `entry` at `stem_at`,
// verb suffixes up to `verbs_end`, then noun suffixes up to `nouns_end`.
struct StemPlaces {
  const PrefixEntry* prefix;
  int entry;
  std::size_t stem_at;
  std::size_t verbs_end;
  std::size_t nouns_end;
};

// The second half of a compound and whether its suffixes are out of order.
struct SecondHalf {
  StemPlaces half;
  bool out_of_order;
};

// The places of one word at a time. Places run from 0 to the word's size;
// the lexicon must not change while a word is read. The suffixes and
// prefixes are matched through the affix index on a copy of the letters
// padded with zero bytes; the second halves of compounds are kept for the
// rest of the word, as many first halves end at the same place.
class WordPlaces {
 public:
  // Forgets the word before and reads `word` against `lexicon`.
  void start(std::string_view word, const Lexicon& lexicon);

  SuffixSpan nouns(std::size_t at) { return span(at, false); }
  SuffixSpan verbs(std::size_t at) { return span(at, true); }
  // The verb prefix at `at`, as find_verb_prefix finds it in the letters
  // from there; null when none.
  const PrefixEntry* prefix(std::size_t at) const {
    const int row = VERB_PREFIX_INDEX.first_at(letters_.get() + at);
    // A prefix counts only with at least two letters behind it.
    if (row < 0 || word_.size() - at < VERB_PREFIXES[row].prefix.size() + 2) return nullptr;
    return VERB_PREFIXES + row;
  }
  // Lexicon::prefix_entries of the letters from `at`, a place of the word.
  Lexicon::EntryList entries(std::size_t at) const {
    return lexicon_->prefix_entries({word_.data() + at, word_.size() - at});
  }

  // Appends the pieces of `stem` to `pieces`, in word order. Its suffixes
  // are those the runs read for this word (nouns(), verbs()) took.
  void append(const StemPlaces& stem, std::vector<Morpheme>& pieces) const;
  // Appends the English of the reading of `kind` that `stem` and then, for
  // a compound, `second` make: the same as render_english of its pieces,
  // read as append() reads them. Not for number words, whose English reads
  // their elements.
  void append_english(std::int32_t kind, const StemPlaces& stem, const StemPlaces* second, TextBuffer& english) const;

  // The suffix row that matches at `at`, of the verb table when `verb`;
  // null when none does.
  const SuffixEntry* row(std::size_t at, bool verb) const {
    const char* letters = letters_.get() + at;
    const int row = verb ? VERB_SUFFIX_INDEX.first_at(letters) : NOUN_SUFFIX_INDEX.first_at(letters);
    return row < 0 ? nullptr : (verb ? VERB_SUFFIXES : NOUN_SUFFIXES) + row;
  }

  // The second halves found for the compounds whose remainder begins at
  // `at`, once kept with keep_halves(); empty when none were kept.
  struct Halves {
    const SecondHalf* first;
    const SecondHalf* last;
    const SecondHalf* begin() const { return first; }
    const SecondHalf* end() const { return last; }
  };
  bool halves_known(std::size_t at) const { return places_[at].word == word_number_; }
  Halves halves(std::size_t at) const {
    const Place& p = places_[at];
    const SecondHalf* first = halves_.data() + p.first;
    return {first, first + p.count};
  }
  // Opens the list of `at`'s second halves, empty; add_half() appends to
  // the list opened last.
  void keep_halves(std::size_t at);
  void add_half(const SecondHalf& half);

 private:
  // What is kept of a place: its second halves, halves_[first] on.
  struct Place {
    std::uint32_t word = 0;  // the number of the word they were found for
    std::uint32_t first = 0;
    std::uint32_t count = 0;
  };

  // The run of one table from `at`. Each suffix it takes is kept by its
  // place, for the pieces and the English of a reading the run is part of.
  SuffixSpan span(std::size_t at, bool verb) {
    SuffixSpan run;
    int last_type = -1;
    std::size_t end = at;
    std::uint8_t* const taken_rows = verb ? verb_rows_.get() : noun_rows_.get();
    const SuffixEntry* const table = verb ? VERB_SUFFIXES : NOUN_SUFFIXES;
    while (const SuffixEntry* taken = row(end, verb)) {
      taken_rows[end] = static_cast<std::uint8_t>(taken - table);
      if (!verb || taken->type != ROVER) {
        run.out_of_order |= taken->type < last_type;
        last_type = taken->type;
      }
      end += taken->suffix.size();
      if (taken->flags & NOMINALIZER) {
        run.nominalized = true;
        break;
      }
    }
    run.end = end;
    return run;
  }

  std::string_view word_;
  const Lexicon* lexicon_ = nullptr;
  // Makes room for a word of `size` bytes.
  void grow(std::size_t size);

  std::unique_ptr<char[]> letters_;  // the word's, then zero bytes for the affix index
  // The row a run of the word took at each place (where one took a row).
  std::unique_ptr<std::uint8_t[]> noun_rows_;
  std::unique_ptr<std::uint8_t[]> verb_rows_;
  // The row a run took at `at`, which must be the start of one of its suffixes.
  const SuffixEntry& taken(std::size_t at, bool verb) const {
    return verb ? VERB_SUFFIXES[verb_rows_[at]] : NOUN_SUFFIXES[noun_rows_[at]];
  }
  std::uint32_t word_number_ = 0;
  std::vector<Place> places_;
  std::vector<SecondHalf> halves_;  // of the word, each place's together
  std::size_t open_halves_ = 0;     // the place whose list add_half() extends
};

}  // namespace dralvex

#endif  // DRALVEX_ANALYSIS_WORD_PLACES_H_
