#include "render/stream_tags.h"

#include "analysis/reading_labels.h"
#include "analysis/word_analysis.h"
#include "lexicon/lexicon_entry.h"

namespace dralvex {

namespace {

char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::string_view category_pos(std::int32_t category) {
  return category >= Noun && category <= QuestionWord ? POS_NAMES[category] : POS_NAMES[0];
}

}  // namespace

std::string_view pos_tag(std::string_view pos) {
  for (const PosTag& row : POS_TAGS)
    if (row.pos == pos) return row.tag;
  return pos;
}

// Appends the parts of `label`, cut at ">" and ".", in lower case.
void StreamTags::add_label_parts(std::string_view label) {
  std::size_t start = parts_.size();
  for (std::size_t i = 0; i <= label.size(); ++i) {
    if (i == label.size() || label[i] == '>' || label[i] == '.') {
      if (parts_.size() > start) part_starts_.push_back(static_cast<std::uint32_t>(parts_.size()));
      start = parts_.size();
    } else {
      parts_ += lower(label[i]);
    }
  }
}

void StreamTags::take(const WordAnalysis& analysis, std::size_t reading) {
  stems_.clear();
  parts_.clear();
  part_starts_.assign(1, 0);
  const MorphemeList morphemes = analysis.reading(reading).morphemes;
  for (const Morpheme& m : morphemes)
    if (m.role == MorphemeRole::Stem) stems_.push_back({m.form, pos_tag(category_pos(m.category)), 0, 0});
  if (stems_.empty()) return;
  // The whole reading's part of speech is its last stem's.
  stems_.back().pos = pos_tag(analysis.grammar(reading).pos());
  reading_labels(morphemes, analysis.grammar(reading).gloss, labels_);
  // Labels before the mark belong to the first stem; without one, to the
  // last. So each stem's parts follow those of the stem before it.
  bool marked = false;
  for (const std::string_view label : labels_) marked = marked || label == COMPOUND_MARK;
  std::size_t stem = marked ? 0 : stems_.size() - 1;
  const auto parts = [this] { return static_cast<std::uint32_t>(part_starts_.size() - 1); };
  for (const std::string_view label : labels_) {
    if (label == COMPOUND_MARK) {
      if (stem == stems_.size() - 1) continue;
      stems_[stem].end_part = parts();
      stem = stems_.size() - 1;
      stems_[stem].first_part = parts();
    } else {
      add_label_parts(label);
    }
  }
  stems_[stem].end_part = parts();
}

}  // namespace dralvex
