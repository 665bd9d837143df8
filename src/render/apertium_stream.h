// -f apertium: Apertium's stream format. Each word is a lexical unit with
// one analysis a reading, in rank order (an analysis that two readings
// share once):
//   ^vISoppu'/Sop<v><1sg><3><pfv>$
//   ^'ISjaHDaqDoyIchlan/'ISjaH<n><loc>+DoyIchlan<n>$
//   ^Qapla'x/*Qapla'x$
// The tags are those of stream_tags.h, the part of speech first; a
// compound's stems are joined by "+", as Apertium joins the parts of a
// multiword; a word without a reading is marked unknown with "*".
// Everything between words (punctuation, blanks, any other text) is
// written as the text has it, as Apertium writes blanks. Everywhere the
// bytes [ ] ^ $ / < > @ * \ are escaped with a backslash, and in a lemma
// also + and #, which would otherwise split it into parts or mark it.
// The words and lemmas are in the run's script.
#ifndef DRALVEX_RENDER_APERTIUM_STREAM_H_
#define DRALVEX_RENDER_APERTIUM_STREAM_H_

#include <cstddef>
#include <vector>

#include "io/text_buffer.h"
#include "render/renderer.h"
#include "render/stream_tags.h"

namespace dralvex {

class ApertiumRenderer final : public Renderer {
 public:
  RenderNeeds needs() const override {
    RenderNeeds needs;
    needs.detail = WordAnalysis::Detail::Labels;  // no readable English is shown
    return needs;
  }
  void word(const WordAnalysis& analysis, Output& out) override;
  void mark(const Mark& mark, Output& out) override;

 private:
  StreamTags tags_;
  TextBuffer unit_;                 // the word's unit so far
  TextBuffer analysis_;             // the analysis being made
  std::vector<std::size_t> starts_;  // where each analysis in unit_ begins, and the end of the last
};

}  // namespace dralvex

#endif  // DRALVEX_RENDER_APERTIUM_STREAM_H_
