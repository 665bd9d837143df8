#include "render/apertium_stream.h"

#include <algorithm>

namespace dralvex {

namespace {

constexpr std::string_view STREAM_SPECIALS = "[]^$/<>@*\\";
constexpr std::string_view LEMMA_SPECIALS = "[]^$/<>@*\\+#";

void append_escaped(std::string& out, std::string_view text, std::string_view specials) {
  for (const char c : text) {
    if (specials.find(c) != std::string_view::npos) out += '\\';
    out += c;
  }
}

}  // namespace

void ApertiumRenderer::word(const WordAnalysis& analysis, Output& out) {
  std::string unit = "^";
  const std::string surface(out.in_script(analysis.word()));
  append_escaped(unit, surface, STREAM_SPECIALS);
  if (!analysis.found()) {
    unit += "/*";
    append_escaped(unit, surface, STREAM_SPECIALS);
  }
  written_.clear();
  for (const std::size_t i : analysis.ranked()) {
    tagged_stems(analysis, i, stems_);
    analysis_.clear();
    for (const TaggedStem& stem : stems_) {
      if (!analysis_.empty()) analysis_ += '+';
      append_escaped(analysis_, out.in_script(stem.lemma), LEMMA_SPECIALS);
      for (const std::string& tag : stem.tags) {
        analysis_ += '<';
        append_escaped(analysis_, tag, STREAM_SPECIALS);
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

void ApertiumRenderer::mark(const Mark& mark, Output& out) {
  std::string text;
  append_escaped(text, mark.written, STREAM_SPECIALS);
  out.text(text);
}

}  // namespace dralvex
