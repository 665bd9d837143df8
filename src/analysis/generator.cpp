#include "analysis/generator.h"

#include <algorithm>
#include <iterator>

#include "analysis/affix_labels.h"
#include "analysis/affix_tables.h"
#include "analysis/number_tables.h"
#include "analysis/reading_labels.h"
#include "lexicon/lexicon.h"
#include "lexicon/lexicon_grammar.h"

namespace dralvex {

namespace {

// Labels of one line at most; a word has far fewer affixes.
constexpr std::size_t MAX_LABELS = 16;

bool is_gap(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && is_gap(text.front())) text.remove_prefix(1);
  while (!text.empty() && is_gap(text.back())) text.remove_suffix(1);
  return text;
}

// The pieces of `text` between the bytes that `separates` picks; empty
// pieces kept only when `keep_empty`.
template <typename Separates>
void split(std::string_view text, Separates separates, bool keep_empty, std::vector<std::string_view>& pieces) {
  pieces.clear();
  std::size_t start = 0;
  for (std::size_t i = 0; i <= text.size(); ++i) {
    if (i < text.size() && !separates(text[i])) continue;
    if (keep_empty || i > start) pieces.push_back(text.substr(start, i - start));
    start = i + 1;
  }
}

bool is_decimal(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool is_pos_name(std::string_view text) { return std::find(std::begin(POS_NAMES), std::end(POS_NAMES), text) != std::end(POS_NAMES); }

// The subject of a verb without a prefix, which no affix spells.
bool is_agreement(std::string_view label) { return label == NO_PREFIX_LABEL || label == NO_PREFIX_INDEFINITE_LABEL; }

// Hands each affix row labelled `label` to take(form, before_stem): the
// prefixes (also by the label they have beside the indefinite-subject
// suffix), the suffixes and the closings of number words.
template <typename Take>
void for_each_affix_labelled(std::string_view label, Take take) {
  for (const PrefixEntry& row : VERB_PREFIXES)
    if (row.label == label || row.indefinite_label == label) take(row.prefix, true);
  auto suffixes = [&](const auto& table) {
    for (const SuffixEntry& row : table)
      if (row.label == label || (!row.imperative_label.empty() && row.imperative_label == label))
        take(row.suffix, false);
  };
  suffixes(NOUN_SUFFIXES);
  suffixes(VERB_SUFFIXES);
  for (const ClosingElement& row : CLOSING_ELEMENTS)
    if (row.label == label) take(row.element, false);
}

// Suffixes of one label that the dictionary's word classes choose between:
// -pu' and the possessives in -' for beings capable of language, -Du' for
// parts of the body; the others stand with any noun.
struct ClassSuffix {
  std::string_view suffix;
  std::uint32_t classes;
};
constexpr ClassSuffix CLASS_SUFFIXES[] = {
    {"Du'", BodyPart}, {"pu'", Being}, {"lI'", Being}, {"ma'", Being}, {"ra'", Being}, {"wI'", Being},
};

// 0 for a suffix of one of `classes`, 1 for one of any noun, 2 for one of
// other classes.
int class_fit(std::string_view form, std::uint32_t classes) {
  for (const ClassSuffix& row : CLASS_SUFFIXES)
    if (row.suffix == form) return (row.classes & classes) != 0 ? 0 : 2;
  return 1;
}

}  // namespace

std::uint32_t Generator::stem_classes(std::string_view stem) const {
  std::uint32_t classes = 0;
  for (const int entry : lexicon_.prefix_entries(stem))
    if (lexicon_[entry].word == stem) classes |= lexicon_.classes(entry);
  return classes;
}

Generator::Generator(const Lexicon& lexicon, LexiconWalk walk) : lexicon_(lexicon), analyzer_(lexicon, walk) {
  // After a number's stem: tens, a multiplier, or both.
  for (const std::string_view tens : {std::string_view(), TENS_ELEMENT}) {
    if (!tens.empty()) number_parts_.emplace_back(tens);
    for (const TextPair& multiplier : MULTIPLIERS) number_parts_.push_back(std::string(tens) + std::string(multiplier.key));
  }
}

const GeneratedWord& Generator::generate(std::string_view analysis) {
  result_ = GeneratedWord();
  tries_ = 0;
  const std::string_view line = trimmed(analysis);
  if (line.empty()) return result_;
  if (std::any_of(line.begin(), line.end(), is_gap) || line.find(COMPOUND_MARK) != std::string_view::npos) {
    from_labels(line);
  } else {
    from_segments(line);
  }
  return result_;
}

template <typename Fits>
bool Generator::consider(std::string_view word, Fits fits) {
  ++tries_;
  grammar_.clear();
  analyzer_.analyze(word, grammar_);
  grammar_.finish(&lexicon_);
  // Every reading, those merged into a better one too, best first.
  order_.resize(grammar_.size());
  for (std::size_t i = 0; i < order_.size(); ++i) order_[i] = i;
  std::stable_sort(order_.begin(), order_.end(),
                   [this](std::size_t a, std::size_t b) { return grammar_.grammar(a).rank < grammar_.grammar(b).rank; });
  for (const std::size_t i : order_) {
    if (!fits(i)) continue;
    const WarningList warnings = grammar_.warnings(i);
    const bool warned = !warnings.empty();
    if (result_.formed && warned) return false;  // a warned word is kept already
    result_.formed = true;
    result_.word.assign(word);
    result_.warnings.clear();
    for (const Warning* warning : warnings)
      if (std::find(result_.warnings.begin(), result_.warnings.end(), warning->code) == result_.warnings.end())
        result_.warnings.push_back(warning->code);
    result_.readable.assign(grammar_.grammar(i).readable);
    return !warned;
  }
  return false;
}

void Generator::from_segments(std::string_view segments) {
  std::vector<std::string_view>& pieces = labels_;
  split(segments, [](char c) { return c == '-'; }, true, pieces);
  candidate_.clear();
  for (const std::string_view piece : pieces) {
    if (piece.empty()) return;
    candidate_ += piece;
  }
  consider(candidate_, [&](std::size_t i) { return grammar_.grammar(i).segments == segments; });
}

bool Generator::add_slot(std::string_view label, std::size_t half) {
  const std::size_t first = choices_.size();
  if (is_decimal(label))
    for (const std::string& part : number_parts_) choices_.push_back({part, false});
  for_each_affix_labelled(label, [&](std::string_view form, bool before_stem) {
    const auto from = choices_.begin() + static_cast<std::ptrdiff_t>(first);
    if (std::none_of(from, choices_.end(), [&](const Choice& c) { return c.form == form; }))
      choices_.push_back({form, before_stem});
  });
  if (choices_.size() == first) return false;
  // A label names a prefix or what follows the stem, never both.
  const bool before_stem = choices_[first].before_stem;
  const auto from = choices_.begin() + static_cast<std::ptrdiff_t>(first);
  choices_.erase(std::remove_if(from, choices_.end(), [&](const Choice& c) { return c.before_stem != before_stem; }),
                 choices_.end());
  // The suffix that the stem's word classes call for first, then those for
  // any noun, then those for other classes.
  const std::uint32_t classes = stem_classes(stems_[half]);
  std::stable_sort(from, choices_.end(), [classes](const Choice& a, const Choice& b) {
    return class_fit(a.form, classes) < class_fit(b.form, classes);
  });
  slots_.push_back({label, first, choices_.size() - first, half, before_stem});
  return true;
}

void Generator::from_labels(std::string_view line) {
  split(line, is_gap, false, tokens_);
  lemma_ = tokens_[0];
  split(lemma_, [](char c) { return c == '+'; }, true, stems_);
  if (stems_.size() > 2 || tokens_.size() > MAX_LABELS + 1) return;
  for (const std::string_view stem : stems_)
    if (stem.empty()) return;
  wanted_pos_.clear();
  agreement_.clear();
  choices_.clear();
  slots_.clear();
  // A compound's labels belong to its second stem, unless a "+" among them
  // marks where that stem stands.
  const bool marked = std::find(tokens_.begin() + 1, tokens_.end(), COMPOUND_MARK) != tokens_.end();
  if (marked && stems_.size() == 1) return;
  std::size_t half = marked ? 0 : stems_.size() - 1;
  for (std::size_t t = 1; t < tokens_.size(); ++t) {
    const std::string_view token = tokens_[t];
    if (token == COMPOUND_MARK) {
      if (half == 1) return;
      half = 1;
    } else if (is_pos_name(token)) {
      wanted_pos_.push_back(token);
    } else if (is_agreement(token)) {
      agreement_.push_back(token);
    } else if (!add_slot(token, half)) {
      return;
    }
  }
  // The labels as reading_labels() orders them: each half's prefix first.
  expected_.clear();
  for (std::size_t h = 0; h < stems_.size(); ++h) {
    if (h == 1 && !expected_.empty()) expected_.push_back(COMPOUND_MARK);
    for (const bool before_stem : {true, false})
      for (const Slot& slot : slots_)
        if (slot.half == h && slot.before_stem == before_stem) expected_.push_back(slot.label);
  }
  try_choices();
}

void Generator::try_choices() {
  picked_.assign(slots_.size(), 0);
  for (;;) {
    candidate_.clear();
    for (std::size_t h = 0; h < stems_.size(); ++h) {
      for (const bool before_stem : {true, false}) {
        if (!before_stem) candidate_ += stems_[h];
        for (std::size_t s = 0; s < slots_.size(); ++s)
          if (slots_[s].half == h && slots_[s].before_stem == before_stem)
            candidate_ += choices_[slots_[s].first + picked_[s]].form;
      }
    }
    if (consider(candidate_, [this](std::size_t i) { return fits_labels(i); }) || tries_ >= MAX_TRIES) return;
    std::size_t s = 0;
    for (; s < slots_.size(); ++s) {
      if (++picked_[s] < slots_[s].count) break;
      picked_[s] = 0;
    }
    if (s == slots_.size()) return;
  }
}

bool Generator::fits_labels(std::size_t reading) {
  const ReadingGrammar& g = grammar_.grammar(reading);
  if (g.lemma != lemma_) return false;
  for (const std::string_view pos : wanted_pos_)
    if (g.pos() != pos) return false;
  for (const std::string_view agreement : agreement_)
    if (g.agreement != agreement) return false;
  reading_labels(grammar_, reading, labels_);
  return labels_ == expected_;
}

std::vector<Paradigm> Generator::paradigms(std::string_view lemma) {
  std::vector<Paradigm> paradigms;
  if (lemma.empty()) return paradigms;
  for (const int entry : lexicon_.prefix_entries(lemma)) {
    const LexiconEntry& row = lexicon_[entry];
    if (row.word != lemma) continue;
    Paradigm paradigm{entry, row.category == Verb, {}};
    if (row.category == Verb) {
      paradigm.forms.push_back(form_of(entry, {}, MorphemeRole::Prefix, 0));
      for (const PrefixEntry& prefix : VERB_PREFIXES)
        paradigm.forms.push_back(form_of(entry, prefix.prefix, MorphemeRole::Prefix, 0));
    } else if (row.category == Noun || row.category == Pronoun) {
      for (int type = 1; type <= 5; ++type)
        for (const SuffixEntry& suffix : NOUN_SUFFIXES)
          if (suffix.type == type) paradigm.forms.push_back(form_of(entry, suffix.suffix, MorphemeRole::NounSuffix, type));
    }
    paradigms.push_back(std::move(paradigm));
  }
  return paradigms;
}

ParadigmForm Generator::form_of(int entry, std::string_view affix, MorphemeRole role, int type) {
  result_ = GeneratedWord();
  const std::string_view stem = lexicon_[entry].word;
  candidate_.clear();
  if (role == MorphemeRole::Prefix) candidate_ += affix;
  candidate_ += stem;
  if (role != MorphemeRole::Prefix) candidate_ += affix;
  const std::size_t at = role == MorphemeRole::Prefix ? 0 : 1;  // the affix's morpheme
  std::string_view label;
  consider(candidate_, [&](std::size_t i) {
    const MorphemeList m = grammar_.reading(i).morphemes;
    if (m.count != (affix.empty() ? 1 : 2) || m.first[affix.empty() ? 0 : 1 - at].entry != entry) return false;
    if (!affix.empty() && (m.first[at].role != role || m.first[at].form != affix)) return false;
    label = affix.empty() ? grammar_.grammar(i).agreement : grammar_.label(i, at);
    return true;
  });
  return {affix, label, type, result_};
}

}  // namespace dralvex
