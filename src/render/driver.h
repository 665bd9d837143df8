// The driver of every output format: takes the input in blocks, cuts it
// into words and marks by the renderer's rule, analyses each word (once:
// a word whose bytes the cache of finished output holds is written from
// there), asks the suggester for a word without a reading when the
// renderer shows suggestions, and hands all of it to the renderer with an
// Output in the run's script and colours.
//
// The cache is keyed by the whole word as read (for a renderer that shows
// the word as written, by that too), so two words never share an entry;
// a coloured run keeps none, as its colour sequences bypass the text.
#ifndef DRALVEX_RENDER_DRIVER_H_
#define DRALVEX_RENDER_DRIVER_H_

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "analysis/analyzer.h"
#include "analysis/suggestions.h"
#include "analysis/word_analysis.h"
#include "render/output.h"
#include "render/output_cache.h"
#include "render/renderer.h"
#include "text/running_text.h"
#include "text/word_splitter.h"

namespace dralvex {

class RenderDriver {
 public:
  // `analyzer` and `suggester` serve the run; `out` gets every byte.
  // `cache_bytes` is the capacity of the cache of finished output (0: none).
  RenderDriver(Renderer& renderer, Analyzer& analyzer, Suggester& suggester, Output& out, std::size_t cache_bytes);
  RenderDriver(const RenderDriver&) = delete;
  RenderDriver& operator=(const RenderDriver&) = delete;

  // The language of the stems' glosses (WordGrammar::set_language); set
  // before the first word, as the cache keeps what each word gave.
  void set_language(const Lexicon& lexicon, int language) { analysis_.set_language(lexicon, language); }

  // An input; `name` names it where there are several, else is empty.
  void begin_input(std::string_view name);
  // The next bytes of the input, of any size.
  void feed(std::string_view bytes);
  void end_input();
  // After the last input.
  void end_run();
  std::uint64_t words() const { return words_; }

  // What the reader of running text hands on.
  void word(std::string_view latin, std::string_view written);
  void mark(std::string_view latin, std::string_view written) {
    if (needs_.marks) renderer_.mark({latin, written, true}, out_);
  }
  void other(std::string_view latin, std::string_view written) {
    if (needs_.marks) renderer_.mark({latin, written, false}, out_);
  }
  void cut(std::string_view written) { renderer_.cut(written, out_); }

 private:
  // The word as read; for a renderer that shows the word as written, where
  // that differs, a NUL and that too. No word as read holds a NUL (the
  // readers end or cut a word there), so no two words share a key.
  std::string_view key(std::string_view latin, std::string_view written) {
    // A word read as written hands on one text twice: no bytes to compare.
    const bool same = written.data() == latin.data() ? written.size() == latin.size() : written == latin;
    return !needs_.shows_written || same ? latin : composite_key(latin, written);
  }
  std::string_view composite_key(std::string_view latin, std::string_view written);
  void render(std::string_view latin, std::string_view written, Output& out);

  Renderer& renderer_;
  const RenderNeeds needs_;
  Analyzer& analyzer_;
  Suggester& suggester_;
  Output& out_;
  std::string scratch_;  // a placed word's bytes
  Output scratch_out_;
  OutputCache cache_;
  WordAnalysis analysis_;
  std::string key_;
  std::optional<RunningText> running_;
  std::optional<WordSplitter> splitter_;
  std::uint64_t words_ = 0;
};

}  // namespace dralvex

#endif  // DRALVEX_RENDER_DRIVER_H_
