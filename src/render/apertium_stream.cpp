/*
 * Builds a word's whole unit in unit_ and hands it to the output in one call. Each reading is
 * first made apart in analysis_, so that it can be compared with those already in the unit before
 * it joins them. Marks skip these buffers and are escaped straight into the output's own.
 */
#include "render/apertium_stream.h"

#include <array>

namespace dralvex {

namespace {

// By byte: whether the stream escapes it, and whether a lemma does.
enum Escape : unsigned char { IN_STREAM = 1, IN_LEMMA = 2 };
constexpr std::array<unsigned char, 256> escapes() {
  std::array<unsigned char, 256> table{};
  for (const char c : std::string_view("[]^$/<>@*\\")) table[static_cast<unsigned char>(c)] = IN_STREAM | IN_LEMMA;
  for (const char c : std::string_view("+#")) table[static_cast<unsigned char>(c)] = IN_LEMMA;
  return table;
}
constexpr std::array<unsigned char, 256> ESCAPES = escapes();

template <typename Text>
void append_escaped(Text& out, std::string_view text, Escape where) {
  for (const char c : text) {
    // Bytes from 0x80 up have no bit in the table, so multibyte UTF-8 characters pass through
    // unsplit.
    if (ESCAPES[static_cast<unsigned char>(c)] & where) out += '\\';
    out += c;
  }
}

}  // namespace

void ApertiumRenderer::word(const WordAnalysis& analysis, Output& out) {
  unit_.clear();
  unit_ += '^';
  const std::string_view surface = out.in_script(analysis.word());
  append_escaped(unit_, surface, IN_STREAM);
  if (!analysis.found()) {
    unit_ += "/*";
    append_escaped(unit_, surface, IN_STREAM);
  }
  starts_.clear();
  for (const std::size_t i : analysis.ranked()) {
    tags_.take(analysis, i);
    analysis_.clear();
    for (std::size_t s = 0; s < tags_.stems(); ++s) {
      if (s > 0) analysis_ += '+';
      append_escaped(analysis_, out.in_script(tags_.lemma(s)), IN_LEMMA);
      tags_.each_tag(s, [this](std::string_view tag) {
        analysis_ += '<';
        append_escaped(analysis_, tag, IN_STREAM);
        analysis_ += '>';
      });
    }
    // An analysis that two readings share is written once.
    bool written = false;
    // The last element of starts_ is only an end, hence a + 1. The - 1 drops the "/" between
    // analyses: with starts_ {4, 6}, the first is the one byte at 4.
    for (std::size_t a = 0; a + 1 < starts_.size() && !written; ++a)
      written = unit_.view().substr(starts_[a], starts_[a + 1] - starts_[a] - 1) == analysis_.view();
    if (written) continue;
    unit_ += '/';
    if (starts_.empty()) starts_.push_back(unit_.size());
    unit_ += analysis_;
    // One past the "/" that a further analysis would put first, so this is also where that
    // analysis begins.
    starts_.push_back(unit_.size() + 1);
  }
  unit_ += '$';
  out.text(unit_);
}

void ApertiumRenderer::mark(const Mark& mark, Output& out) { append_escaped(out.buffer(), mark.written, IN_STREAM); }

}  // namespace dralvex
