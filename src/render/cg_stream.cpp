#include "render/cg_stream.h"


#include "io/utf8.h"

namespace dralvex {

namespace {

template <typename Text>
void append_cohort(Text& out, std::string_view form) {
  out += "\"<";
  out += form;
  out += ">\"\n";
}

// A reading's line: its lemma and the tags that `each_tag` hands to the
// function it is given.
template <typename Text, typename EachTag>
void append_reading(Text& out, std::size_t depth, std::string_view lemma, EachTag each_tag) {
  out.append(depth, '\t');
  out += '"';
  out += lemma;
  out += '"';
  each_tag([&out](std::string_view tag) {
    out += ' ';
    out += tag;
  });
  out += '\n';
}

// The one tag of a word without a reading or of a mark.
auto only_tag(std::string_view tag) {
  return [tag](auto put) { put(tag); };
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
  cohort_.clear();
  const std::string_view form = out.in_script(analysis.word());
  append_cohort(cohort_, form);
  if (!analysis.found()) append_reading(cohort_, 1, form, only_tag("?"));
  starts_.clear();
  for (const std::size_t i : analysis.ranked()) {
    tags_.take(analysis, i);
    reading_.clear();
    // The last stem first, each earlier one a tab deeper.
    for (std::size_t s = tags_.stems(); s-- > 0;)
      append_reading(reading_, tags_.stems() - s, out.in_script(tags_.lemma(s)),
                     [this, s](auto put) { tags_.each_tag(s, put); });
    // A reading that two share is written once.
    bool written = false;
    for (std::size_t r = 0; r + 1 < starts_.size() && !written; ++r)
      written = cohort_.view().substr(starts_[r], starts_[r + 1] - starts_[r]) == reading_.view();
    if (written) continue;
    if (starts_.empty()) starts_.push_back(cohort_.size());
    cohort_ += reading_;
    starts_.push_back(cohort_.size());
  }
  out.text(cohort_);
}

void CgRenderer::mark(const Mark& mark, Output& out) {
  if (!is_visible(mark.written)) return;
  append_cohort(out.buffer(), mark.written);
  append_reading(out.buffer(), 1, mark.written, only_tag(mark.punctuation ? "punct" : "sym"));
}

}  // namespace dralvex
