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
//
// Running text of a renderer of the grammar is read in context: when a
// word is first analysed, what the rules of context (context_rules.h) do to
// it is worked out for every pair of neighbours (their best readings). A
// word no context changes is written at once; one that some context
// changes waits, with what follows it, until its next neighbour is known
// (the next word, or the end of a clause: a punctuation mark, a line feed,
// the end of the input; none known after a word too long to be whole or 64
// KiB of other bytes). The cache then holds under a word's key its bytes
// without context, tagged with a byte of what the rules read of it (its
// Neighbour, and whether some context changes it) and, for such a word,
// its action in each context; its bytes in a changed order are under its
// key, a byte 1 and the action.
#ifndef DRALVEX_RENDER_DRIVER_H_
#define DRALVEX_RENDER_DRIVER_H_

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/analyzer.h"
#include "analysis/context_rules.h"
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
  // `cache_bytes` bounds the cache of finished output (0: none) and what
  // the renderer holds (RenderNeeds::held_bytes) together.
  RenderDriver(Renderer& renderer, Analyzer& analyzer, Suggester& suggester, Output& out, std::size_t cache_bytes);
  RenderDriver(const RenderDriver&) = delete;
  RenderDriver& operator=(const RenderDriver&) = delete;
  // The output may refer to the cache's bytes: they are written out first.
  ~RenderDriver();

  // The language of the stems' glosses (WordGrammar::set_language); set
  // before the first word, as the cache keeps what each word gave.
  void set_language(const Lexicon& lexicon, int language) { analysis_.set_language(lexicon, language); }

  // The cache of finished output, for a look at what it holds.
  const OutputCache& cache() const { return cache_; }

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
  // With no word waiting, as between() does, inline: a blank or a mark
  // stands after nearly every word.
  void mark(std::string_view latin, std::string_view written) {
    if (waiting_) return between(Between::Mark, latin, written);
    clause_ended_ = true;
    word_put_last_ = false;
    if (needs_.marks) renderer_.mark({latin, written, true}, out_);
  }
  void other(std::string_view latin, std::string_view written) {
    if (waiting_ || latin.size() != 1) return between(Between::Other, latin, written);
    if (latin[0] == '\n') clause_ended_ = true;
    if (latin[0] == ' ' && word_put_last_ && needs_.blank_after_word_as_is) {
      out_.text(' ');
    } else if (needs_.marks) {
      renderer_.mark({latin, written, false}, out_);
    }
    word_put_last_ = false;
  }
  void cut(std::string_view written) { between(Between::Cut, written, written); }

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
  void analyse(std::string_view latin, std::string_view written);
  void render(std::string_view latin, std::string_view written, Output& out);
  // A word without context, as it comes.
  void word_alone(std::string_view latin, std::string_view written);

  // What stands after a word: handed on, or kept with the word waiting.
  enum class Between { Mark, Other, Cut };
  void between(Between kind, std::string_view latin, std::string_view written);
  void hand_on(Between kind, std::string_view latin, std::string_view written);

  // A word read in context, until its next neighbour is known.
  // A word waiting for its next neighbour: one whose neighbours can change it.
  struct Waiting {
    std::string latin;
    bool same = true;  // written as read
    std::string written_as;
    // Its output without context: the cache's where they stay there until
    // it is written (in_cache, with the entry's note), else a copy.
    std::string_view bytes;
    bool in_cache = false;
    WordNote note;
    std::string copy;
    // What the rules do to it, by previous and next neighbour.
    std::array<ContextAction, NEIGHBOURS * NEIGHBOURS> actions{};
    Neighbour before = Neighbour::Boundary;

    std::string_view written() const { return same ? latin : written_as; }
  };
  // A word's entry in the cache, taken apart.
  struct WordEntry {
    Neighbour alone = Neighbour::Other;
    bool reads = false;
    std::array<ContextAction, NEIGHBOURS * NEIGHBOURS> actions{};
    std::string_view bytes;
    WordNote note;  // of its entry in the cache
  };
  // The entry's tag (what the rules read of the word) and bytes.
  static void read_entry(const OutputCache::Found& found, WordEntry& entry);
  // What stands after a waiting word: its texts are kept_text_ from
  // `start`, the Latin text then, where it differs, the text as written.
  struct Kept {
    Between kind;
    std::size_t start, latin_size, written_size;
    bool same;  // written as read
  };
  // Writes the waiting word with `next` after it, then what was kept;
  // true when that stored bytes in the cache.
  bool write_waiting(Neighbour next);
  // `lasting`: the bytes are the cache's, found while they stay through a
  // store (OutputCache::store_keeps_entries), so the output may refer to them.
  void put(std::string_view latin, std::string_view written, std::string_view bytes, bool lasting, WordNote note = {});
  bool found_lasts() const { return cache_.store_keeps_entries(); }
  // Before a store that may move the cache's entries, the output writes
  // what it refers to there.
  // So does the waiting word, whose bytes are then copied.
  void before_store() {
    if (cache_.store_keeps_entries()) return;
    if (out_.refers()) out_.write_out();
    if (waiting_ && waiting_word_.in_cache) keep_waiting_bytes();
  }
  void keep_waiting_bytes();

  Renderer& renderer_;
  const RenderNeeds needs_;
  Analyzer& analyzer_;
  Suggester& suggester_;
  Output& out_;
  TextBuffer scratch_;  // a placed word's bytes
  std::string tag_;     // what the rules read of a word, for its entry
  Output scratch_out_;
  OutputCache cache_;
  WordAnalysis analysis_;
  std::string key_;
  std::optional<RunningText> running_;
  std::optional<WordSplitter> splitter_;
  // The renderer's sink of the readings, for the output it writes to.
  ReadingSink* readings_ = nullptr;
  const Output* readings_out_ = nullptr;
  std::uint64_t words_ = 0;

  const bool context_;  // running text of a renderer of the grammar
  bool waiting_ = false;
  Waiting waiting_word_;
  WordEntry entry_;  // of the word being read
  Neighbour last_alone_ = Neighbour::Boundary;  // of the last word
  bool clause_ended_ = true;                    // since the last word
  bool word_put_last_ = false;  // the renderer was last handed a word's place
  TextBuffer varied_;  // the waiting word's bytes in its context
  Output varied_out_;
  std::vector<Kept> kept_;
  std::string kept_text_;
  std::size_t kept_bytes_ = 0;  // written after the waiting word
  std::string context_key_;
};

}  // namespace dralvex

#endif  // DRALVEX_RENDER_DRIVER_H_
