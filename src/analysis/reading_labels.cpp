#include "analysis/reading_labels.h"

#include "analysis/word_grammar.h"

namespace dralvex {

namespace {

// The gloss line's element at `at`, and `at` moved past it and its "-".
std::string_view next_element(std::string_view gloss, std::size_t& at) {
  const std::size_t dash = gloss.find('-', at);
  const std::size_t end = dash == std::string_view::npos ? gloss.size() : dash;
  const std::string_view element = gloss.substr(at, end - at);
  at = end == gloss.size() ? end : end + 1;
  return element;
}

}  // namespace

void reading_labels(MorphemeList morphemes, std::string_view gloss, std::vector<std::string_view>& labels) {
  labels.clear();
  // The gloss line has an element a segment; a number's parts share the
  // segment of its stem.
  std::size_t at = 0;
  std::size_t half_start = 0;  // where the labels of the current stem begin
  std::size_t prefixes = 0;    // of the current stem
  bool stem_seen = false;
  for (std::size_t i = 0; i < morphemes.count; ++i) {
    const Morpheme& m = morphemes.first[i];
    // A compound's second stem starts at its prefix, or at the stem itself.
    const bool prefixed = i > 0 && morphemes.first[i - 1].role == MorphemeRole::Prefix;
    if (stem_seen && (m.role == MorphemeRole::Prefix || (m.role == MorphemeRole::Stem && !prefixed))) {
      if (!labels.empty()) labels.push_back(COMPOUND_MARK);
      half_start = labels.size();
      prefixes = 0;
      stem_seen = false;
    }
    std::size_t last = i;
    while (last + 1 < morphemes.count && m.role == MorphemeRole::Stem &&
           joins_number(morphemes.first[last], morphemes.first[last + 1]))
      ++last;
    const std::string_view element = next_element(gloss, at);
    if (m.role == MorphemeRole::Prefix) {
      labels.insert(labels.begin() + static_cast<std::ptrdiff_t>(half_start + prefixes++), element);
    } else if (m.role != MorphemeRole::Stem || last > i) {
      labels.push_back(element);
    }
    if (m.role == MorphemeRole::Stem) stem_seen = true;
    i = last;
  }
}

void reading_labels(const WordGrammar& grammar, std::size_t reading, std::vector<std::string_view>& labels) {
  reading_labels(grammar.reading(reading).morphemes, grammar.grammar(reading).gloss, labels);
}

std::string reading_labels_line(const WordGrammar& grammar, std::size_t reading) {
  std::vector<std::string_view> labels;
  reading_labels(grammar, reading, labels);
  std::string line(grammar.grammar(reading).lemma);
  for (const std::string_view label : labels) {
    line += ' ';
    line += label;
  }
  return line;
}

}  // namespace dralvex
