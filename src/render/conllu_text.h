// -f conllu: CoNLL-U of running text, as Universal Dependencies defines it.
// The tokens are the words of the running text, its marks . ? ! , ; :
// (PUNCT), and what else stands between words but white space: each other
// ASCII punctuation character (PUNCT), each run of digits (NUM) and each
// run of other characters (X), so that the tokens cover every character of
// the text line. A sentence ends after . ? or ! (with any more of them that
// follow at once) as soon as white space or another token follows, so it is
// written before the program waits for more input; at an empty line, at
// the end of an input, and before a
// token that would take its text past SENTENCE_TEXT_LIMIT bytes, so memory
// stays bounded and the text line is always whole. Each sentence is
//   # sent_id = N
//   # text = its text from its first token to its last, white space as blanks
// then a line a token:
//   ID FORM LEMMA UPOS XPOS FEATS _ _ _ MISC
// with a word's lemma, part of speech, tag letter, features, gloss,
// segments and warnings from its reading of rank 1; MISC is
// Gloss=...|Segm=...|Warn=code,... (an item with an empty value left out)
// and SpaceAfter=No where no white space follows the token. Every field is
// valid UTF-8 without control characters: a byte that is no UTF-8 is
// U+FFFD, in the form and the text line alike, a control character is
// white space. The white space of other scripts (no-break, wide and
// ideographic spaces, the line and paragraph separators) is white space
// too, never a token, and a dot in a MISC value. A word's columns from FORM
// to MISC depend on the word alone (word()); its ID, SpaceAfter and the
// sentence on its place (place()).
#ifndef DRALVEX_RENDER_CONLLU_TEXT_H_
#define DRALVEX_RENDER_CONLLU_TEXT_H_

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "io/text_buffer.h"
#include "render/renderer.h"

namespace dralvex {

inline constexpr std::size_t SENTENCE_TEXT_LIMIT = 65536;

// A count kept in decimal digits, counted up in place: cheaper than
// writing a number anew each time it grows by one.
class DecimalCounter {
 public:
  void count() {
    for (std::size_t i = SIZE; i-- > first_;) {
      if (digits_[i] != '9') {
        ++digits_[i];
        return;
      }
      digits_[i] = '0';
    }
    digits_[--first_] = '1';
  }
  std::string_view digits() const { return {digits_ + first_, SIZE - first_}; }

 private:
  static constexpr std::size_t SIZE = 20;  // the digits of any 64-bit count
  char digits_[SIZE] = {'0', '0', '0', '0', '0', '0', '0', '0', '0', '0',
                        '0', '0', '0', '0', '0', '0', '0', '0', '0', '0'};
  std::size_t first_ = SIZE - 1;
};
// The most bytes of a token that is no word; a longer run goes on in the next.
inline constexpr std::size_t OTHER_TOKEN_BYTES = 4096;

class FeatureColumns;

class ConlluRenderer final : public Renderer {
 public:
  ConlluRenderer();
  ~ConlluRenderer() override;
  RenderNeeds needs() const override {
    RenderNeeds needs;
    needs.detail = WordAnalysis::Detail::Labels;  // no readable English is shown
    needs.places = true;
    return needs;
  }
  void word(const WordAnalysis& analysis, Output& out) override;
  void place(const PlacedWord& word, std::string_view columns, Output& out) override;
  void mark(const Mark& mark, Output& out) override;
  void end_input(Output& out) override;

 private:
  enum class Next { Blank, Token, End };
  void end_token(Next next);
  void begin_token(std::string_view form, bool final_punctuation);
  void add_token(std::string_view form, std::string_view lemma, std::string_view upos, bool final_punctuation);
  // Ends the token that is no word, where one has begun.
  void flush_other() {
    if (!other_.empty()) write_other();
  }
  void write_other();
  void white_space(Output& out);
  void end_sentence(Output& out);

  Output* out_ = nullptr;   // of the run, for the sentences
  // Built of short pieces, appended inline.
  TextBuffer text_;         // of the sentence
  TextBuffer lines_;        // of the sentence's tokens; the last lacks its end
  std::string other_;       // the bytes of a token that is no word, not yet ended
  std::string clean_;       // other_ made valid UTF-8, being cut into tokens
  std::string form_;        // scratch
  std::size_t tokens_ = 0;  // in the sentence
  DecimalCounter id_;       // tokens_ in decimal
  bool other_digits_ = false;  // other_ holds digits
  bool gap_ = false;         // white space since the last token
  bool open_token_ = false;  // the last token's line waits for what follows it
  bool misc_empty_ = false;  // the open token's MISC has nothing yet
  bool closing_ = false;     // a . ? or ! was the last token
  bool blank_line_ = false;  // nothing but white space since the last line feed
  std::uint64_t sentences_ = 0;
  std::unique_ptr<FeatureColumns> feature_columns_;  // the FEATS columns met so far
};

}  // namespace dralvex

#endif  // DRALVEX_RENDER_CONLLU_TEXT_H_
