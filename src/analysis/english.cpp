/*
 * Writes a reading's English by joining its pieces straight into the caller's text.
 * render_english() hands render_english_pieces() a JoinedPieces, whose calls each append at the
 * end; for a number word that leads back to render_number(), which works the English out from the
 * morphemes' roles.
 */
#include "analysis/english.h"

#include <iterator>

#include "analysis/english_pieces.h"
#include "analysis/number_tables.h"

namespace dralvex {

namespace {

// The English of the result line: the pieces joined as they come.
template <typename Text>
struct JoinedPieces {
  Text& out;

  // A verb without a prefix gets nothing here, but the blank after its subject still follows.
  void subject(const EnglishPart& part) {
    if (part.prefix) out.append(part.prefix->gloss);
  }
  void object(const EnglishPart& part) {
    if (part.prefix) out.append(part.prefix->object_gloss);
  }
  void gloss(const Morpheme& m) { out.append(m.gloss); }
  void text(std::string_view fixed) { out.append(fixed); }
  void number(std::string_view word, MorphemeList pieces) { render_number(word, pieces, out); }
};

template <typename Text>
void render_joined(std::int32_t kind, std::string_view word, MorphemeList pieces, Text& english) {
  JoinedPieces<Text> out{english};
  render_english_pieces(kind, word, pieces, out);
}

}  // namespace

template <typename Text>
void render_number(std::string_view word, MorphemeList pieces, Text& out) {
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
  // A fixed text stands for the whole word, so it is looked up before anything is appended.
  if (element) {
    if (const TextPair* special = find_key(element->specials, element->special_count, word)) {
      out.append(special->text);
      return;
    }
  }
  // `out` may already hold text; this marks where the number's own English begins.
  const std::size_t start = out.size();
  if (pieces.count == 0) return;
  const std::string_view stem = pieces.first->form;
  // Tens are looked up by the stem's form; a stem missing from the table keeps its gloss.
  const TextPair* ten = tens ? find_key(TENS, std::size(TENS), stem) : nullptr;
  out.append(ten ? ten->text : pieces.first->gloss);
  if (multiplier) {
    out.push_back(' ');
    out.append(multiplier->gloss);
  }
  if (element == nullptr) return;
  if (element->rendering == Rendering::Append) {
    out.push_back(' ');
    out.append(element->gloss);
    return;
  }
  // "twenty" becomes "twentieth", while "six" only gets "th". The size check keeps a "y" written
  // before this word from being changed.
  if (out.size() > start && out.back() == 'y') {
    out.back() = 'i';
    out.push_back('e');
  }
  out.append("th");
}

// The header only declares the template, so other sources link against these two instantiations.
template void render_number(std::string_view word, MorphemeList pieces, std::string& out);
template void render_number(std::string_view word, MorphemeList pieces, TextBuffer& out);

void render_english(std::int32_t kind, std::string_view word, MorphemeList pieces, std::string& english) {
  render_joined(kind, word, pieces, english);
}

void render_english(std::int32_t kind, std::string_view word, MorphemeList pieces, TextBuffer& english) {
  render_joined(kind, word, pieces, english);
}

}  // namespace dralvex
