// -f cg: the stream of VISL CG-3. Each word is a cohort: its word form
// between "< and >", then a line a reading, in rank order (the same
// reading once): a tab, the lemma in double quotes and the tags of
// stream_tags.h, blanks between.
//   "<vISoppu'>"
//   	"Sop" v 1sg 3 pfv
// A compound's last stem heads the reading and its first stands under it
// as a sub-reading, one tab deeper, as CG-3 reads Apertium's multiwords;
// a word without a reading has the tag ?. Each punctuation mark, and each
// other character that is neither white space nor a control character, is
// a cohort of its own, with the tag punct or sym; white space, control
// characters and bytes that are no UTF-8 are left out. The words and
// lemmas are in the run's script.
#ifndef DRALVEX_RENDER_CG_STREAM_H_
#define DRALVEX_RENDER_CG_STREAM_H_

#include <cstddef>
#include <vector>

#include "io/text_buffer.h"
#include "render/renderer.h"
#include "render/stream_tags.h"

namespace dralvex {

class CgRenderer final : public Renderer {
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
  TextBuffer cohort_;                // the word's cohort so far
  TextBuffer reading_;               // the reading being made
  std::vector<std::size_t> starts_;  // where each reading in cohort_ begins, and the end of the last
};

}  // namespace dralvex

#endif  // DRALVEX_RENDER_CG_STREAM_H_
