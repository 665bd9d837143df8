// The word splitter: cuts typed lines and text files into the words that
// the analyzer is given.
#ifndef DRALVEX_TEXT_WORD_SPLITTER_H_
#define DRALVEX_TEXT_WORD_SPLITTER_H_

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "analysis/klingon_letters.h"
#include "text/read_characters.h"

namespace dralvex {

// The 32 punctuation and control bytes that cannot be part of a word.
inline constexpr unsigned char DROPPED_BYTES[] = {
    0x09, 0x0A, 0x0C,                    // tab, line feed, form feed
    0x21, 0x22, 0x23, 0x24, 0x25, 0x26,  // ! " # $ % &
    0x28, 0x29, 0x2A, 0x2B, 0x2C, 0x2D,  // ( ) * + , -
    0x2F,                                // /
    0x3A, 0x3B, 0x3C,                    // : ; <
    0x3E, 0x3F, 0x40,                    // > ? @
    0x5B, 0x5C, 0x5D, 0x5E, 0x5F, 0x60,  // [ \ ] ^ _ `
    0x7B, 0x7C, 0x7D, 0x7E,              // { | } ~
};
static_assert(sizeof DROPPED_BYTES == 32);

// Whether a byte may be part of a word.
constexpr bool is_word_byte(unsigned char character) {
  for (const unsigned char dropped : DROPPED_BYTES)
    if (character == dropped) return false;
  return true;
}

// White space and the full stop end a word.
constexpr bool ends_word(unsigned char character) {
  return character == ' ' || (character >= '\t' && character <= '\f') || character == '.';
}

// What the splitter does with each byte value. Lead is the first byte of a
// character that may be read as a Klingon letter (read_characters.h).
enum class ByteClass : unsigned char { Keep, Drop, End, Cut, Lead };
using ByteClasses = std::array<ByteClass, 256>;

constexpr ByteClasses byte_classes(bool file) {
  ByteClasses table{};
  for (std::size_t c = 0; c < table.size(); ++c) {
    const auto byte = static_cast<unsigned char>(c);
    if (ends_word(byte)) {
      table[c] = ByteClass::End;
    } else if (begins_read_character(byte)) {
      table[c] = ByteClass::Lead;
    } else if (file && byte == '\r') {
      table[c] = ByteClass::Drop;
    } else if (file && byte == '\0') {
      table[c] = ByteClass::Cut;
    } else {
      table[c] = is_word_byte(byte) ? ByteClass::Keep : ByteClass::Drop;
    }
  }
  return table;
}

inline constexpr ByteClasses LINE_BYTES = byte_classes(false);
inline constexpr ByteClasses FILE_BYTES = byte_classes(true);

// The UTF-8 byte-order mark, skipped at the start of a file.
inline constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";

// Collects words from text given in pieces. A
// blank, tab, line feed, vertical tab, form feed or full stop ends a word;
// a byte that is no word byte is dropped, so the bytes around it join up. A
// word is handed on only when it has two or more bytes. In a file a
// carriage return is skipped, a NUL cuts the word short (the bytes up to
// the next word end are dropped), and a byte-order mark at its start is
// skipped. A word keeps its first MAX_WORD_BYTES bytes of Latin letters,
// cut at a character's boundary.
//
// Words written in pIqaD are read as the same words in Latin letters: each
// letter and digit as its Latin text, the pIqaD full stop as a word end and
// its comma as a dropped byte; a typographic apostrophe is the letter '.
// Such a character may be split between two pieces of text.
class WordSplitter {
 public:
  enum class Source { Line, File };

  explicit WordSplitter(Source source)
      : classes_(source == Source::File ? FILE_BYTES : LINE_BYTES), at_start_(source == Source::File) {}

  // Calls on_word(word), a std::string_view valid during the call, for
  // every word that ends inside `bytes`.
  template <typename OnWord>
  void feed(std::string_view bytes, OnWord&& on_word) {
    if (at_start_) bytes = skip_byte_order_mark(bytes, on_word);
    split(bytes, on_word);
  }

  // The end of the text ends the last word too.
  template <typename OnWord>
  void finish(OnWord&& on_word) {
    if (at_start_) split(BYTE_ORDER_MARK.substr(0, mark_bytes_), on_word);  // a text that is part of one
    at_start_ = false;
    keep_pending_bytes();
    end_word(on_word);
  }

  // During on_word(): the word as the text wrote it, where pIqaD or a
  // typographic apostrophe made it differ from the word handed on;
  // otherwise that word itself.
  std::string_view written() const { return whole_.empty() ? word_.written() : whole_; }

 private:
  ByteClass class_of(char c) const { return classes_[static_cast<unsigned char>(c)]; }

  // Takes the mark's bytes from the start of the text, which may come one
  // byte at a time; bytes that turn out to be no mark are split as text.
  template <typename OnWord>
  std::string_view skip_byte_order_mark(std::string_view bytes, OnWord& on_word) {
    while (at_start_ && !bytes.empty()) {
      if (bytes.front() != BYTE_ORDER_MARK[mark_bytes_]) {
        at_start_ = false;
        split(BYTE_ORDER_MARK.substr(0, mark_bytes_), on_word);
        break;
      }
      bytes.remove_prefix(1);
      if (++mark_bytes_ == BYTE_ORDER_MARK.size()) at_start_ = false;
    }
    return bytes;
  }

  template <typename OnWord>
  void split(std::string_view bytes, OnWord& on_word) {
    const char* at = bytes.data();
    const char* const end = at + bytes.size();
    while (at != end) {
      if (pending_size_ > 0) {
        at = continue_character(at, on_word);
        continue;
      }
      // Most bytes are letters: take each run of them at once.
      const char* run = at;
      while (run != end && class_of(*run) == ByteClass::Keep) ++run;
      const auto length = static_cast<std::size_t>(run - at);
      if (run != end && class_of(*run) == ByteClass::End && word_.empty() && !cut_ && length <= MAX_WORD_BYTES) {
        // A whole word inside these bytes, as most are: handed on from
        // there, with no copy.
        hand_on(std::string_view(at, length), on_word);
        at = run + 1;
        continue;
      }
      if (!cut_) word_.add_bytes(std::string_view(at, length));
      if (run == end) return;
      switch (class_of(*run)) {
        case ByteClass::End:
          end_word(on_word);
          break;
        case ByteClass::Cut:
          cut_ = true;
          break;
        case ByteClass::Lead:
          pending_[0] = *run;
          pending_size_ = 1;
          break;
        case ByteClass::Keep:
        case ByteClass::Drop:
          break;
      }
      at = run + 1;
    }
  }

  // The byte at `at` follows the pending_size_ bytes of what may be a
  // character read as a Klingon letter. Returns where reading goes on:
  // after the byte, or at it when it is no part of such a character.
  template <typename OnWord>
  const char* continue_character(const char* at, OnWord& on_word) {
    pending_[pending_size_++] = *at;
    const ReadCharacter read = read_character(std::string_view(pending_, pending_size_));
    switch (read.as) {
      case ReadAs::Incomplete:
        return at + 1;
      case ReadAs::None:
        --pending_size_;
        keep_pending_bytes();
        return at;
      case ReadAs::Letter:
      case ReadAs::Digit:
        if (!cut_) word_.add(read.latin, std::string_view(pending_, pending_size_));
        break;
      case ReadAs::FullStop:
        end_word(on_word);
        break;
      case ReadAs::Comma:
        break;
    }
    pending_size_ = 0;
    return at + 1;
  }

  // The bytes of a character begun that turned out to be none of those read
  // as letters are word bytes as they are.
  void keep_pending_bytes() {
    if (!cut_) word_.add_bytes(std::string_view(pending_, pending_size_));
    pending_size_ = 0;
  }

  template <typename OnWord>
  void end_word(OnWord& on_word) {
    if (word_.size() > 1) on_word(word_.latin());
    word_.clear();
    cut_ = false;
  }

  // A word read as it is written, viewed in the text given.
  template <typename OnWord>
  void hand_on(std::string_view word, OnWord& on_word) {
    if (word.size() < 2) return;
    whole_ = word;
    on_word(word);
    whole_ = {};
  }

  WordBuffer word_;  // the word so far; its buffers are reused from word to word
  std::string_view whole_;  // during on_word(), a word handed on uncopied
  const ByteClasses& classes_;
  bool cut_ = false;
  bool at_start_;               // a byte-order mark may still come
  std::size_t mark_bytes_ = 0;  // of it, seen so far
  char pending_[3] = {};        // the bytes of a character begun in the text before
  std::size_t pending_size_ = 0;
};

}  // namespace dralvex

#endif  // DRALVEX_TEXT_WORD_SPLITTER_H_
