#include "render/stream_tags.h"

#include "analysis/reading_labels.h"
#include "analysis/word_analysis.h"
#include "lexicon/lexicon_entry.h"

namespace dralvex {

namespace {

char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Appends the parts of `label`, cut at ">" and ".", in lower case.
void add_label_parts(std::string_view label, std::vector<std::string>& tags) {
  std::string part;
  for (std::size_t i = 0; i <= label.size(); ++i) {
    if (i == label.size() || label[i] == '>' || label[i] == '.') {
      if (!part.empty()) tags.push_back(part);
      part.clear();
    } else {
      part += lower(label[i]);
    }
  }
}

std::string_view category_pos(std::int32_t category) {
  return category >= Noun && category <= QuestionWord ? POS_NAMES[category] : POS_NAMES[0];
}

}  // namespace

std::string_view pos_tag(std::string_view pos) {
  for (const PosTag& row : POS_TAGS)
    if (row.pos == pos) return row.tag;
  return pos;
}

void tagged_stems(const WordAnalysis& analysis, std::size_t reading, std::vector<TaggedStem>& stems) {
  stems.clear();
  const MorphemeList morphemes = analysis.reading(reading).morphemes;
  for (const Morpheme& m : morphemes)
    if (m.role == MorphemeRole::Stem) stems.push_back({m.form, {std::string(pos_tag(category_pos(m.category)))}});
  if (stems.empty()) return;
  // The whole reading's part of speech is its last stem's.
  stems.back().tags.front() = std::string(pos_tag(analysis.grammar(reading).pos()));
  std::vector<std::string_view> labels;
  reading_labels(morphemes, analysis.grammar(reading).gloss, labels);
  // Labels before the mark belong to the first stem; without one, to the last.
  bool marked = false;
  for (const std::string_view label : labels) marked = marked || label == COMPOUND_MARK;
  std::size_t stem = marked ? 0 : stems.size() - 1;
  for (const std::string_view label : labels) {
    if (label == COMPOUND_MARK) {
      stem = stems.size() - 1;
    } else {
      add_label_parts(label, stems[stem].tags);
    }
  }
}

}  // namespace dralvex
