#include "render/cg_stream.h"

#include <algorithm>

#include "io/utf8.h"

namespace dralvex {

namespace {

void append_cohort(std::string& out, std::string_view form) {
  out += "\"<";
  out += form;
  out += ">\"\n";
}

void append_reading(std::string& out, std::size_t depth, std::string_view lemma,
                    const std::vector<std::string>& tags) {
  out.append(depth, '\t');
  out += '"';
  out += lemma;
  out += '"';
  for (const std::string& tag : tags) {
    out += ' ';
    out += tag;
  }
  out += '\n';
}

// Code points above ASCII that are white space, or format characters that
// show nothing.
struct CodePointRange {
  char32_t first, last;
};
constexpr CodePointRange INVISIBLE[] = {
    {0x80, 0xA0},     {0x1680, 0x1680}, {0x2000, 0x200F}, {0x2028, 0x202F},
    {0x205F, 0x2064}, {0x3000, 0x3000}, {0xFEFF, 0xFEFF},
};

// Whether a mark is text a cohort can show: valid UTF-8 with no white
// space and no control character.
bool is_visible(std::string_view text) {
  if (text.empty()) return false;
  for (std::size_t i = 0; i < text.size();) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte < 0x80) {
      if (byte <= ' ' || byte == 0x7F) return false;
      ++i;
      continue;
    }
    const std::size_t length = utf8_sequence(text.substr(i));
    if (length == 0) return false;
    const char32_t code_point = utf8_code_point(text.substr(i), length);
    for (const CodePointRange& range : INVISIBLE)
      if (code_point >= range.first && code_point <= range.last) return false;
    i += length;
  }
  return true;
}

}  // namespace

void CgRenderer::word(const WordAnalysis& analysis, Output& out) {
  std::string cohort;
  const std::string form(out.in_script(analysis.word()));
  append_cohort(cohort, form);
  if (!analysis.found()) append_reading(cohort, 1, form, {"?"});
  written_.clear();
  for (const std::size_t i : analysis.ranked()) {
    tagged_stems(analysis, i, stems_);
    reading_.clear();
    // The last stem first, each earlier one a tab deeper.
    for (std::size_t s = stems_.size(); s-- > 0;)
      append_reading(reading_, stems_.size() - s, out.in_script(stems_[s].lemma), stems_[s].tags);
    if (std::find(written_.begin(), written_.end(), reading_) != written_.end()) continue;
    cohort += reading_;
    written_.push_back(reading_);
  }
  out.text(cohort);
}

void CgRenderer::mark(const Mark& mark, Output& out) {
  if (!is_visible(mark.written)) return;
  std::string cohort;
  append_cohort(cohort, mark.written);
  append_reading(cohort, 1, mark.written, {mark.punctuation ? "punct" : "sym"});
  out.text(cohort);
}

}  // namespace dralvex
