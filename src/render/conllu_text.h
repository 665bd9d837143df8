// CoNLL-U of running text, as Universal Dependencies defines it. The text
// is cut by RunningText (console/running_text.h): a word is a run of ASCII
// letters and apostrophes, pIqaD letters read as theirs; . ? ! , ; : are
// tokens of their own (PUNCT); every other byte separates. A sentence ends after . ? or !
// (with any more of them that follow at once), at an empty line, at the end
// of an input, and before a token that would take its text past
// SENTENCE_TEXT_LIMIT bytes, so memory stays bounded. Each sentence is
//   # sent_id = N
//   # text = its text from its first token to its last, white space as blanks
// then a line a token:
//   ID FORM LEMMA UPOS XPOS FEATS _ _ _ MISC
// with the lemma, part of speech, tag letter, features, gloss and segments
// of the word's reading of rank 1; MISC is Gloss=...|Segm=... and
// SpaceAfter=No where no white space follows the token. A token's ID and
// the SpaceAfter depend on its place; the columns from LEMMA to Segm on the
// word alone, so they are kept in an OutputCache.
#ifndef DRALVEX_RENDER_CONLLU_TEXT_H_
#define DRALVEX_RENDER_CONLLU_TEXT_H_

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "analysis/klingon_letters.h"
#include "analysis/word_grammar.h"
#include "render/output_cache.h"
#include "text/running_text.h"

namespace dralvex {

inline constexpr std::size_t SENTENCE_TEXT_LIMIT = 65536;

// The FEATS column of a reading: the Universal Dependencies features its
// labels name, sorted as CoNLL-U wants, or "_" for none.
void append_features(std::string& out, const WordGrammar& grammar, std::size_t reading);

class ConlluText {
 public:
  // Fills `grammar` with the readings of a word, finished.
  using Analyze = std::function<void(std::string_view word, WordGrammar& grammar)>;

  // Appends the sentences to `out`, numbered from 1 across all inputs; the
  // forms, lemmas and segments, and so the text lines, in `script`.
  // `cache_bytes` is the capacity of the cache of a word's columns.
  ConlluText(std::string& out, Analyze analyze, Script script = Script::Latin, std::size_t cache_bytes = 0)
      : out_(out), analyze_(std::move(analyze)), script_(script), cache_(cache_bytes) {}

  void feed(std::string_view bytes) { reader_.feed(bytes, *this); }
  // The end of an input ends its sentence.
  void end_input();
  std::uint64_t words() const { return words_; }

  // What the running text hands on.
  void word(std::string_view latin, std::string_view written);
  void mark(std::string_view latin, std::string_view written);
  void other(std::string_view latin, std::string_view written);

 private:
  // `latin` in the script, in `buffer` where it must be spelled anew.
  std::string_view spelled(std::string_view latin, std::string& buffer) const;
  void end_token(char next, bool at_end);
  void add_token(std::string_view form, bool punctuation);
  void add_word_columns(std::string_view form);
  void add_gap(char c);
  void end_sentence();

  std::string& out_;
  Analyze analyze_;
  Script script_;
  // A word's columns from LEMMA on, and "_" as its second part when its MISC
  // has nothing yet (a word without a reading).
  OutputCache cache_;
  RunningText reader_;
  WordGrammar grammar_;
  std::string spelled_form_, spelled_part_;  // scratch: texts in pIqaD
  std::string gap_;         // what stands between the last token and the next
  std::string text_;        // of the sentence
  std::string lines_;       // of the sentence's tokens; the last lacks its end
  std::size_t tokens_ = 0;  // in the sentence
  bool open_token_ = false;  // the last token's line waits for the byte after it
  bool misc_empty_ = false;  // the open token's MISC has nothing yet
  bool closing_ = false;     // a . ? or ! was the last token
  bool blank_line_ = false;  // nothing but white space since the last line feed
  std::uint64_t sentences_ = 0;
  std::uint64_t words_ = 0;
};

}  // namespace dralvex

#endif  // DRALVEX_RENDER_CONLLU_TEXT_H_
