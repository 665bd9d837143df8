#include "analysis/english.h"

#include <iterator>

#include "analysis/english_pieces.h"
#include "analysis/number_tables.h"

namespace dralvex {

namespace {

// The English of the result line: the pieces joined as they come.
struct JoinedPieces {
  TextBuilder& out;

  void subject(const EnglishPart& part) {
    if (part.prefix) out.put(part.prefix->gloss);
  }
  void object(const EnglishPart& part) {
    if (part.prefix) out.put(part.prefix->object_gloss);
  }
  void gloss(const Morpheme& m) { out.put(m.gloss); }
  void text(std::string_view fixed) { out.put(fixed); }
  void number(std::string_view word, MorphemeList pieces) { render_number(word, pieces, out); }
};

}  // namespace

void render_number(std::string_view word, MorphemeList pieces, TextBuilder& out) {
  const Morpheme* closing = nullptr;
  const Morpheme* multiplier = nullptr;
  bool tens = false;
  for (const Morpheme& m : pieces) {
    if (m.role == MorphemeRole::Closing) closing = &m;
    if (m.role == MorphemeRole::Multiplier) multiplier = &m;
    if (m.role == MorphemeRole::Tens) tens = true;
  }
  const ClosingElement* element = nullptr;
  for (const ClosingElement& row : CLOSING_ELEMENTS)
    if (closing && row.element == closing->form) element = &row;
  if (element) {
    if (const TextPair* special = find_key(element->specials, element->special_count, word)) {
      out.put(special->text);
      return;
    }
  }
  const std::size_t start = out.size();
  if (pieces.count == 0) return;
  const std::string_view stem = pieces.first->form;
  const TextPair* ten = tens ? find_key(TENS, std::size(TENS), stem) : nullptr;
  out.put(ten ? ten->text : pieces.first->gloss);
  if (multiplier) {
    out.put(' ');
    out.put(multiplier->gloss);
  }
  if (element == nullptr) return;
  if (element->rendering == Rendering::Append) {
    out.put(' ');
    out.put(element->gloss);
    return;
  }
  if (out.size() > start && out.back() == 'y') {
    out.back() = 'i';
    out.put('e');
  }
  out.put("th");
}

void render_english(std::int32_t kind, std::string_view word, MorphemeList pieces, TextBuilder& english) {
  JoinedPieces out{english};
  render_english_pieces(kind, word, pieces, out);
}

}  // namespace dralvex
