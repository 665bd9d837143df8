// Where a renderer writes: bytes appended to a buffer whose every append
// checks its room and grows it (no size is estimated beforehand), inline,
// with no call for a short piece, Klingon
// words in the run's script, and colour sequences that only a coloured run
// shows. The script and the colours are the run's, chosen by whoever made
// the output; a renderer only says which texts are Klingon words and
// where a colour starts and ends.
#ifndef DRALVEX_RENDER_OUTPUT_H_
#define DRALVEX_RENDER_OUTPUT_H_

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/klingon_letters.h"
#include "io/text_buffer.h"

namespace dralvex {

// Whoever writes the output's text out: once a word has ended and a block
// is gathered, and, in a coloured run, before each colour sequence, which it
// writes its own way; and a block or more of bytes that a renderer gathered
// itself, after the text before them, where they are.
class OutputTaker {
 public:
  virtual void take_block() = 0;
  virtual void colour(std::string_view sequence) = 0;
  // Writes what is gathered, then `bytes`.
  virtual void take_bytes(std::string_view bytes) = 0;

 protected:
  ~OutputTaker() = default;
};

// Bytes an output refers to where they lie, in place of a copy (see
// Output::text_in_place): each piece comes before the gathered text from
// its place `at` on. Whoever holds them writes them with the text.
struct ReferredPiece {
  std::size_t at;
  std::string_view bytes;
};
struct ReferredPieces {
  std::vector<ReferredPiece> pieces;
  std::size_t bytes = 0;  // in all the pieces
  void clear() {
    pieces.clear();
    bytes = 0;
  }
};

class Output {
 public:
  // Appends to `text`, Klingon words in `script`; `taker` (none: the text
  // stays in `text`) writes it out a `block` at a least, and with `coloured`
  // gets the colours.
  // With `referred`, bytes that stay where they are may be referred to
  // there (text_in_place), for the taker to write with the text.
  explicit Output(TextBuffer& text, Script script = Script::Latin, OutputTaker* taker = nullptr,
                  bool coloured = false, std::size_t block = 65536, ReferredPieces* referred = nullptr)
      : text_(text),
        script_(script),
        taker_(taker),
        coloured_(coloured && taker != nullptr),
        block_(block),
        referred_(taker != nullptr ? referred : nullptr) {}

  void text(std::string_view bytes) { text_.append(bytes); }
  // The same for bytes that stay where they are until the taker next
  // writes (or refers() turns false): a long text is referred to, not
  // copied, where the output has room for that; a short one is copied.
  void text_in_place(std::string_view bytes) {
    if (referred_ == nullptr || bytes.size() < SHORTEST_REFERRED) return text(bytes);
    referred_->pieces.push_back({text_.size(), bytes});
    referred_->bytes += bytes.size();
  }
  // Whether bytes are referred to that the taker has not written yet.
  bool refers() const { return referred_ != nullptr && !referred_->pieces.empty(); }
  // Has the taker write all that is gathered now, so that nothing is
  // referred to any more.
  void write_out() {
    if (taker_ != nullptr) taker_->take_block();
  }
  // The same for bytes a renderer gathered on its own (a sentence, say):
  // a block or more of them is handed to the taker as it is, not copied.
  void text_gathered(std::string_view bytes) {
    if (taker_ != nullptr && bytes.size() >= block_) return taker_->take_bytes(bytes);
    text(bytes);
  }
  void text(char c) { text_.push_back(c); }
  // Where at least `bytes` more bytes may be written, for a renderer that
  // lays out a text in place; advance() then counts those it wrote.
  char* room(std::size_t bytes) { return text_.room(bytes); }
  void advance(std::size_t bytes) { text_.advance(bytes); }
  void number(std::uint64_t value);
  // `latin`, a text of Klingon letters, in the run's script.
  void klingon(std::string_view latin);
  // The same as a view, valid until the next call, for a renderer that
  // escapes it on its own.
  std::string_view in_script(std::string_view latin) { return script_ == Script::Latin ? latin : spelled(latin); }

  // A colour sequence, where the run is coloured; else nothing.
  void colour(std::string_view sequence) {
    if (coloured_) taker_->colour(sequence);
  }
  bool coloured() const { return coloured_; }
  // Pieces referred to before a block is written: with the text between
  // them, the 1024 of one gathered write.
  static constexpr std::size_t MOST_REFERRED = 512;
  // A word has ended: a block gathered may be written out now. Bytes
  // referred to take no memory here, so they count by pieces, as many as
  // one gathered write takes with the text between them.
  void word_ended() {
    if (taker_ != nullptr && (text_.size() >= block_ || referred_pieces() >= MOST_REFERRED)) taker_->take_block();
  }
  Script script() const { return script_; }

  // The bytes appended so far and not yet written out.
  TextBuffer& buffer() { return text_; }

 private:
  // Under this, a copy costs less than a piece more for the taker to write.
  static constexpr std::size_t SHORTEST_REFERRED = 128;
  std::size_t referred_pieces() const { return referred_ != nullptr ? referred_->pieces.size() : 0; }

  TextBuffer& text_;
  Script script_;
  OutputTaker* taker_;
  bool coloured_;
  std::size_t block_;
  ReferredPieces* referred_;
  std::string_view spelled(std::string_view latin);  // in pIqaD
  std::optional<TextBuffer> spelled_;  // its scratch, made on first use
};

}  // namespace dralvex

#endif  // DRALVEX_RENDER_OUTPUT_H_
