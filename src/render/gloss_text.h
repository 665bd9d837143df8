// -f gloss: a text as interlinear glosses (console/interlinear_gloss.h),
// read as running text (console/running_text.h), a row pair for each line
// of the text. Each word shows the segments and the gloss line of its best
// reading; a word without a reading stands over "?".
#ifndef DRALVEX_RENDER_GLOSS_TEXT_H_
#define DRALVEX_RENDER_GLOSS_TEXT_H_

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "analysis/klingon_letters.h"
#include "render/interlinear_gloss.h"
#include "text/running_text.h"
#include "render/shown_word.h"

namespace dralvex {

class GlossText {
 public:
  // Appends the glosses to `out`, wrapped at `width` columns, the Klingon
  // words in `script`.
  GlossText(std::string& out, std::size_t width, Script script, ShowWord show)
      : gloss_(out, width), script_(script), show_(std::move(show)) {}

  void feed(std::string_view bytes) { text_.feed(bytes, *this); }
  // The end of an input ends its last line.
  void end_input();
  std::uint64_t words() const { return words_; }

  // What the running text hands on.
  void word(std::string_view latin, std::string_view written);
  void mark(std::string_view latin, std::string_view written);
  void other(std::string_view latin, std::string_view written);

 private:
  RunningText text_;
  InterlinearGloss gloss_;
  Script script_;
  ShowWord show_;
  ShownWord shown_;
  std::string top_;  // scratch: the top piece in the script
  std::uint64_t words_ = 0;
};

}  // namespace dralvex

#endif  // DRALVEX_RENDER_GLOSS_TEXT_H_
