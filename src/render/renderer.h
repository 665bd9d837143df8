// The one interface every output format implements. A driver (driver.h)
// reads the input, cuts it into words and marks, analyses each word once,
// keeps the cache of finished output, asks for suggestions and owns the
// script and the colours; a renderer only turns what it is handed into its
// format's bytes:
//
//   begin_input(name)   an input begins; `name` is empty when there is one
//   word(analysis)      a word's bytes that depend on its analysis alone
//   readings()          for a renderer of the readings alone
//                       (needs().detail is Readings): in place of word(),
//                       the sink the analyzer hands each reading to as it
//                       finds it
//   place(word, bytes)  for a renderer that places words (needs().places):
//                       puts a word's bytes, made by word() now or before
//                       and kept, where they belong (a sentence, a row)
//   mark(mark)          punctuation, blanks or any other text between words
//   end_input()         an input ends
//   end_run(words)      after the last input; `words` counts all words
//
// What word() writes is kept in the cache and written again for the same
// word without analysing it, so it must depend on nothing but the word as
// read (and, for a renderer that shows it, as written): never on its
// place, a count or the words around it. Whatever depends on those is
// written by place(), mark() and the rest.
#ifndef DRALVEX_RENDER_RENDERER_H_
#define DRALVEX_RENDER_RENDERER_H_

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "analysis/word_analysis.h"
#include "render/output.h"
#include "render/word_note.h"

namespace dralvex {

// How the driver cuts a text into words for a renderer.
enum class WordRule {
  // Running text (text/running_text.h): a word is a run of letters and
  // apostrophes; every other character is a mark.
  RunningText,
  // The word splitter's rule for files (text/word_splitter.h): white space
  // and the full stop end a word, other punctuation joins the letters
  // around it; no marks are handed on.
  Split,
};

// What a renderer needs of the driver.
struct RenderNeeds {
  WordRule words = WordRule::RunningText;
  WordAnalysis::Detail detail = WordAnalysis::Detail::Grammar;
  bool suggestions = false;    // a word without a reading comes with its suggestions
  bool suggestion_readings = false;  // and with their analyses (WordAnalysis::suggested)
  bool shows_written = false;  // word()'s bytes depend on the word as written too
  bool places = false;         // word()'s bytes are put in place by place()
  bool marks = true;           // mark() is called for what stands between words
  // A blank right after a word's place() is shown as it is, and changes
  // nothing else of the renderer: the driver writes it in place of mark().
  bool blank_after_word_as_is = false;
  // The bytes the renderer itself holds through a run at most (a list of
  // the run's words): the cache takes that much less, so that the two
  // together stay within the capacity the run was given.
  std::size_t held_bytes = 0;
};

// A word as place() gets it.
struct PlacedWord {
  std::string_view latin;    // as read
  std::string_view written;  // as the text wrote it
  // The bytes stay where they are until the output is next written out,
  // so they may go to Output::text_in_place.
  bool bytes_last = false;
  // Kept with the bytes in the cache, for the renderer's own use; none
  // where they are not kept.
  WordNote note = {};
};

// Text between words, a character or a punctuation mark at a time.
struct Mark {
  std::string_view latin;    // as read (pIqaD's comma and full stop as , and .)
  std::string_view written;  // as the text wrote it
  bool punctuation;          // . ? ! , ; : , a token of its own; else what stands between tokens
};

// Appends the codes of `warnings` joined by ",", each code once, to a
// std::string or a TextBuffer.
template <typename Text>
void append_warning_codes(WarningList warnings, Text& out) {
  bool first = true;
  for (const Warning* const* w = warnings.begin(); w != warnings.end(); ++w) {
    bool seen = false;
    for (const Warning* const* before = warnings.begin(); before != w; ++before) seen = seen || (*before)->code == (*w)->code;
    if (seen) continue;
    if (!first) out.push_back(',');
    first = false;
    out.append((*w)->code);
  }
}

class Renderer {
 public:
  virtual ~Renderer() = default;

  virtual RenderNeeds needs() const = 0;
  virtual void begin_input(std::string_view /*name*/, Output& /*out*/) {}
  // A renderer of the readings alone (needs().detail Readings) writes
  // in reading() instead, and has nothing here.
  virtual void word(const WordAnalysis& /*analysis*/, Output& /*out*/) {}
  // With needs().suggestions, whether the suggestions of `latin`, a word
  // without a reading about to go to word(), can still be shown: a
  // renderer that will never show them, whatever comes, spares the search,
  // and word() gets none.
  virtual bool shows_suggestions(std::string_view /*latin*/) const { return true; }
  // With needs().detail Readings the driver works out no grammar: the
  // analyzer hands each reading of a word, in analysis order, and a word
  // without one its NotFound verdict, to the sink this gives, which writes
  // them into `out` (and says whether it reads their morphemes) for every
  // word from then on, until it is asked for another output; none: they
  // are dropped.
  virtual ReadingSink* readings(Output& /*out*/) { return nullptr; }
  virtual void place(const PlacedWord& /*word*/, std::string_view /*bytes*/, Output& /*out*/) {}
  virtual void mark(const Mark& /*mark*/, Output& /*out*/) {}
  // The letters of a word's run past its limit, as written (the word came
  // before them, cut): most formats show only the word.
  virtual void cut(std::string_view /*written*/, Output& /*out*/) {}
  virtual void end_input(Output& /*out*/) {}
  virtual void end_run(std::uint64_t /*words*/, Output& /*out*/) {}
  // After end_run(): what standard error should tell of the run (without
  // "dralvex: " and the line end); empty for nothing.
  virtual std::string notice() const { return {}; }
};

}  // namespace dralvex

#endif  // DRALVEX_RENDER_RENDERER_H_
