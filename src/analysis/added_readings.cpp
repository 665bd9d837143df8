#include "analysis/added_readings.h"

#include <algorithm>
#include <iterator>

#include "analysis/affix_parsers.h"
#include "analysis/affix_tables.h"
#include "analysis/english.h"
#include "analysis/stem_candidates.h"
#include "analysis/word_walk.h"
#include "io/text.h"
#include "lexicon/lexicon.h"

namespace dralvex {

namespace {

// The noun-suffix type that marks a noun's role in the sentence; a verb of
// quality with one of these stands as an adjective used as a noun.
constexpr int SYNTACTIC_NOUN_SUFFIX_TYPE = 5;
constexpr std::string_view EMPHATIC_SUFFIX = "qu'";

// The rows of the noun suffixes of that type.
constexpr std::size_t count_syntactic() {
  std::size_t n = 0;
  for (const SuffixEntry& row : NOUN_SUFFIXES) n += row.type == SYNTACTIC_NOUN_SUFFIX_TYPE;
  return n;
}
// The last two bytes of a text of two or more, as one number.
constexpr unsigned last_two(std::string_view text) {
  return static_cast<unsigned char>(text[text.size() - 2]) << 8 | static_cast<unsigned char>(text.back());
}

struct SyntacticRows {
  std::size_t rows[count_syntactic()] = {};
  unsigned ends[count_syntactic()] = {};  // the last two bytes of each row's suffix
  bool last_bytes[256] = {};  // the bytes they end with: a word ending otherwise has none
};
constexpr SyntacticRows syntactic_rows() {
  SyntacticRows found;
  std::size_t n = 0;
  for (std::size_t i = 0; i < std::size(NOUN_SUFFIXES); ++i)
    if (NOUN_SUFFIXES[i].type == SYNTACTIC_NOUN_SUFFIX_TYPE) {
      found.ends[n] = last_two(NOUN_SUFFIXES[i].suffix);
      found.rows[n++] = i;
      found.last_bytes[static_cast<unsigned char>(NOUN_SUFFIXES[i].suffix.back())] = true;
    }
  return found;
}
static_assert([] {
  for (const SuffixEntry& row : NOUN_SUFFIXES)
    if (row.type == SYNTACTIC_NOUN_SUFFIX_TYPE && row.suffix.size() < 2) return false;
  return true;
}());
constexpr SyntacticRows SYNTACTIC_SUFFIX_ROWS = syntactic_rows();

bool same_reading(MorphemeList a, MorphemeList b) {
  if (a.count != b.count) return false;
  for (std::size_t i = 0; i < a.count; ++i) {
    const Morpheme& x = a.first[i];
    const Morpheme& y = b.first[i];
    if (x.form != y.form || x.role != y.role || x.entry != y.entry) return false;
  }
  return true;
}

Morpheme stem_piece(const Lexicon& lexicon, std::string_view word, int entry, std::size_t position) {
  const LexiconEntry& e = lexicon[entry];
  return {word.substr(position, e.word.size()), e.gloss, {}, MorphemeRole::Stem, 0, entry, e.category,
          lexicon.classes(entry)};
}

// The row of -qu', which an adjective may take before its noun suffix.
constexpr const SuffixEntry* emphatic_row() {
  for (const SuffixEntry& row : VERB_SUFFIXES)
    if (row.suffix == EMPHATIC_SUFFIX) return &row;
  return nullptr;
}
constexpr const SuffixEntry* EMPHATIC_ROW = emphatic_row();

// Whether `text` ends in `end` with something before it; the last bytes
// tell most texts apart at once.
bool ends_with(std::string_view text, std::string_view end) {
  if (text.size() <= end.size() || (!end.empty() && text.back() != end.back())) return false;
  return text.substr(text.size() - end.size()) == end;
}

}  // namespace

bool ReadingAdder::known(MorphemeList reading) const {
  for (const FoundReading& f : *found_)
    if (same_reading(f.morphemes, reading)) return true;
  std::size_t begin = 0;
  for (const std::size_t end : added_ends_) {
    if (same_reading({added_.data() + begin, end - begin}, reading)) return true;
    begin = end;
  }
  return false;
}

void ReadingAdder::emit(std::int32_t kind, bool out_of_order) {
  if (known({pieces_.data(), pieces_.size()})) return;
  added_.insert(added_.end(), pieces_.begin(), pieces_.end());
  added_ends_.push_back(added_.size());
  added_kinds_.push_back({kind, out_of_order});
}

void ReadingAdder::adjectives() {
  // Only a word that ends in a type-5 suffix can be one: the stem is the
  // rest, with -qu' before the suffix or not.
  if (word_.size() < 2 || !SYNTACTIC_SUFFIX_ROWS.last_bytes[static_cast<unsigned char>(word_.back())]) return;
  const SuffixEntry* emphatic = EMPHATIC_ROW;
  const unsigned word_end = last_two(word_);
  for (std::size_t i = 0; i < std::size(SYNTACTIC_SUFFIX_ROWS.rows); ++i) {
    if (SYNTACTIC_SUFFIX_ROWS.ends[i] != word_end) continue;
    const SuffixEntry& row = NOUN_SUFFIXES[SYNTACTIC_SUFFIX_ROWS.rows[i]];
    if (!ends_with(word_, row.suffix)) continue;
    const std::size_t suffix_at = word_.size() - row.suffix.size();
    for (const bool with_emphatic : {false, true}) {
      std::size_t stem_end = suffix_at;
      if (with_emphatic) {
        if (!emphatic || !ends_with(word_.substr(0, stem_end), emphatic->suffix)) continue;
        stem_end -= emphatic->suffix.size();
      }
      const std::string_view stem = word_.substr(0, stem_end);
      for (const int entry : lexicon_->prefix_entries(stem)) {
        const LexiconEntry& e = (*lexicon_)[entry];
        if (e.word.size() != stem.size() || e.category != Verb || !(lexicon_->classes(entry) & QualityVerb)) continue;
        pieces_.clear();
        pieces_.push_back(stem_piece(*lexicon_, word_, entry, 0));
        if (with_emphatic)
          pieces_.push_back(
              affix_piece(word_, MorphemeRole::Rover, stem_end, emphatic->suffix.size(), emphatic->gloss));
        pieces_.push_back(affix_piece(word_, MorphemeRole::NounSuffix, suffix_at, row.suffix.size(), row.gloss, row.type));
        emit(NominalizedVerb, false);
      }
    }
  }
}

void ReadingAdder::pronouns_to_be() {
  // The walk reads a pronoun's verb suffixes only where its noun suffixes
  // did not take the rest of the word: after each reading that they did.
  for (std::size_t r = 0; r < found_->size(); ++r) {
    const MorphemeList reading = (*found_)[r].morphemes;
    if ((*found_)[r].kind != KindPronoun || reading.count < 2 || reading.first[1].role != MorphemeRole::NounSuffix)
      continue;
    const int entry = reading.first[0].entry;
    const std::size_t l = reading.first[0].form.size();
    pieces_.clear();
    pieces_.push_back(stem_piece(*lexicon_, word_, entry, 0));
    const SuffixRun verbs = parse_verb_suffixes(word_, l, pieces_);
    if (l + verbs.letters == word_.size()) emit(KindPronoun, verbs.out_of_order);
  }
}

void ReadingAdder::after_stop(int stop_entry) {
  const PrefixEntry* prefix = find_verb_prefix(word_);
  const std::size_t prefix_length = prefix ? prefix->prefix.size() : 0;
  stem_candidates(*lexicon_, LexiconWalk::Indexed, word_, prefix_length, candidates_);
  const LexiconGrammar* grammar = lexicon_->grammar();
  for (const int entry : candidates_) {
    if (entry <= stop_entry) continue;
    const LexiconEntry& e = (*lexicon_)[entry];
    const std::size_t l = e.word.size();
    const bool at_start = starts_with(word_, e.word);
    if (at_start && (e.category == Noun || e.category == Pronoun)) {
      pieces_.clear();
      pieces_.push_back(stem_piece(*lexicon_, word_, entry, 0));
      const SuffixRun nouns = parse_noun_suffixes(word_, l, pieces_);
      if (l + nouns.letters == word_.size()) emit(e.category, nouns.out_of_order);
      continue;
    }
    if (e.category != Verb) continue;
    const std::int32_t record = lexicon_->grammar_record(entry);
    const bool derived =
        std::any_of(std::begin(DERIVED_VERB_ENDINGS), std::end(DERIVED_VERB_ENDINGS),
                    [&e](std::string_view end) { return ends_with(e.word, end); }) ||
        (grammar && record != LexiconGrammar::NO_RECORD &&
         !grammar->field(static_cast<std::size_t>(record), GrammarField::Components).empty());
    if (!derived) continue;
    if (at_start) {
      pieces_.clear();
      pieces_.push_back(stem_piece(*lexicon_, word_, entry, 0));
      const SuffixRun verbs = parse_verb_suffixes(word_, l, pieces_);
      if (l + verbs.letters == word_.size()) {
        emit(KindVerb, verbs.out_of_order);
      } else if (verbs.nominalized) {
        const SuffixRun nouns = parse_noun_suffixes(word_, l + verbs.letters, pieces_);
        if (l + verbs.letters + nouns.letters == word_.size())
          emit(NominalizedVerb, verbs.out_of_order || nouns.out_of_order);
      }
    }
    if (prefix && prefix_stem_matches(*lexicon_, word_, prefix_length, entry)) {
      pieces_.clear();
      pieces_.push_back({word_.substr(0, prefix_length), prefix->subject_gloss, prefix->object_gloss,
                         MorphemeRole::Prefix, 0, -1, 0});
      pieces_.push_back(stem_piece(*lexicon_, word_, entry, prefix_length));
      const SuffixRun verbs = parse_verb_suffixes(word_, prefix_length + l, pieces_);
      if (prefix_length + l + verbs.letters == word_.size()) emit(e.category, verbs.out_of_order);
    }
  }
}

void ReadingAdder::add(const Lexicon& lexicon, std::string_view word, const std::vector<FoundReading>& found,
                       ReadingSink& sink) {
  lexicon_ = &lexicon;
  word_ = word;
  found_ = &found;
  added_.clear();
  added_ends_.clear();
  added_kinds_.clear();
  adjectives();
  pronouns_to_be();
  // Only a nominalized verb with noun suffixes stops the walk, and only its
  // stem's later entries go untried.
  for (const FoundReading& reading : found) {
    if (reading.kind != NominalizedVerb) continue;
    const auto stem = std::find_if(reading.morphemes.begin(), reading.morphemes.end(),
                                   [](const Morpheme& m) { return m.role == MorphemeRole::Stem; });
    if (stem != reading.morphemes.end()) after_stop(stem->entry);
    break;
  }
  // Handed on once the search is over: the sink may keep them where the
  // found readings are.
  std::size_t begin = 0;
  for (std::size_t i = 0; i < added_ends_.size(); ++i) {
    const MorphemeList list{added_.data() + begin, added_ends_[i] - begin};
    begin = added_ends_[i];
    english_.clear();
    render_english(added_kinds_[i].kind, word_, list, english_);
    sink.take(Reading{added_kinds_[i].kind, word_, english_, added_kinds_[i].out_of_order, list});
  }
}

}  // namespace dralvex
