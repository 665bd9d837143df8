#include "render/apertium_stream.h"

#include <algorithm>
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
    if (ESCAPES[static_cast<unsigned char>(c)] & where) out += '\\';
    out += c;
  }
}

}  // namespace

void ApertiumRenderer::word(const WordAnalysis& analysis, Output& out) {
  std::string unit = "^";
  const std::string surface(out.in_script(analysis.word()));
  append_escaped(unit, surface, IN_STREAM);
  if (!analysis.found()) {
    unit += "/*";
    append_escaped(unit, surface, IN_STREAM);
  }
  written_.clear();
  for (const std::size_t i : analysis.ranked()) {
    tagged_stems(analysis, i, stems_);
    analysis_.clear();
    for (const TaggedStem& stem : stems_) {
      if (!analysis_.empty()) analysis_ += '+';
      append_escaped(analysis_, out.in_script(stem.lemma), IN_LEMMA);
      for (const std::string& tag : stem.tags) {
        analysis_ += '<';
        append_escaped(analysis_, tag, IN_STREAM);
        analysis_ += '>';
      }
    }
    if (std::find(written_.begin(), written_.end(), analysis_) != written_.end()) continue;
    unit += '/';
    unit += analysis_;
    written_.push_back(analysis_);
  }
  unit += '$';
  out.text(unit);
}

void ApertiumRenderer::mark(const Mark& mark, Output& out) { append_escaped(out.buffer(), mark.written, IN_STREAM); }

}  // namespace dralvex
