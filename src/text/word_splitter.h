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

// What the splitter does with each byte value. Piqad is the first byte of
// every pIqaD character, which is read as its Latin letters.
enum class ByteClass : unsigned char { Keep, Drop, End, Cut, Piqad };
using ByteClasses = std::array<ByteClass, 256>;

constexpr ByteClasses byte_classes(bool file) {
  ByteClasses table{};
  for (std::size_t c = 0; c < table.size(); ++c) {
    const auto byte = static_cast<unsigned char>(c);
    if (ends_word(byte)) {
      table[c] = ByteClass::End;
    } else if (byte == PIQAD_LEAD_BYTE) {
      table[c] = ByteClass::Piqad;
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

// The most bytes of a word: the bytes of a longer run after these are
// dropped up to its end, so a word needs the same memory however long the
// run is.
inline constexpr std::size_t MAX_WORD_BYTES = 4096;

// Appends to `text` what room is left of a word's most bytes.
inline void append_capped(std::string& text, std::string_view bytes) {
  text.append(bytes.data(), std::min(bytes.size(), MAX_WORD_BYTES - text.size()));
}

// The UTF-8 byte-order mark, skipped at the start of a file.
inline constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";

// Collects words from text given in pieces. A
// blank, tab, line feed, vertical tab, form feed or full stop ends a word;
// a byte that is no word byte is dropped, so the bytes around it join up. A
// word is handed on only when it has two or more bytes. In a file a
// carriage return is skipped, a NUL cuts the word short (the bytes up to
// the next word end are dropped), and a byte-order mark at its start is
// skipped. A word keeps its first MAX_WORD_BYTES bytes.
//
// Words written in pIqaD are read as the same words in Latin letters: each
// letter and digit as its Latin text, the pIqaD full stop as a word end and
// its comma as a dropped byte. A pIqaD character may be split between two
// pieces of text.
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
    keep_unread_piqad_bytes();
    end_word(on_word);
  }

  // During on_word(): the word as the text wrote it, where pIqaD made it
  // differ from the word handed on; otherwise that word itself.
  std::string_view written() const { return piqad_in_word_ ? std::string_view(written_) : std::string_view(word_); }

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
      if (piqad_bytes_ > 0) {
        at = continue_piqad(at, on_word);
        continue;
      }
      // Most bytes are letters: take each run of them at once.
      const char* run = at;
      while (run != end && class_of(*run) == ByteClass::Keep) ++run;
      keep_word_chars(at, run);
      if (run == end) return;
      switch (class_of(*run)) {
        case ByteClass::End:
          end_word(on_word);
          break;
        case ByteClass::Cut:
          cut_ = true;
          break;
        case ByteClass::Piqad:
          piqad_bytes_ = 1;
          break;
        case ByteClass::Keep:
        case ByteClass::Drop:
          break;
      }
      at = run + 1;
    }
  }

  // keep_word_char for a run of word bytes, up to the word's most bytes.
  void keep_word_chars(const char* first, const char* last) {
    if (cut_) return;
    const std::string_view bytes(first, static_cast<std::size_t>(last - first));
    append_capped(word_, bytes);
    if (piqad_in_word_) append_capped(written_, bytes);
  }

  // The byte at `at` follows the first piqad_bytes_ bytes of what may be a
  // pIqaD character. Returns where reading goes on: after the byte, or at
  // it when it is no part of a pIqaD character.
  template <typename OnWord>
  const char* continue_piqad(const char* at, OnWord& on_word) {
    const auto byte = static_cast<unsigned char>(*at);
    if (piqad_bytes_ == 1) {
      if (byte == PIQAD_SECOND_BYTE) {
        piqad_bytes_ = 2;
        return at + 1;
      }
      keep_unread_piqad_bytes();
      return at;
    }
    piqad_bytes_ = 0;
    const std::string_view latin = latin_of_piqad(byte);
    if (byte == last_piqad_byte(PIQAD_FULL_STOP)) {
      end_word(on_word);
    } else if (!latin.empty()) {
      if (!cut_) {
        if (!piqad_in_word_) written_ = word_;
        piqad_in_word_ = true;
        append_capped(word_, latin);
        const char character[] = {static_cast<char>(PIQAD_LEAD_BYTE), static_cast<char>(PIQAD_SECOND_BYTE), *at};
        append_capped(written_, std::string_view(character, sizeof character));
      }
    } else if (byte != last_piqad_byte(PIQAD_COMMA)) {
      // Another character of the same block: its bytes are kept as they are.
      piqad_bytes_ = 2;
      keep_unread_piqad_bytes();
      return at;
    }
    return at + 1;
  }

  // The bytes of a pIqaD character begun but not finished are word bytes.
  void keep_unread_piqad_bytes() {
    const char lead[] = {static_cast<char>(PIQAD_LEAD_BYTE), static_cast<char>(PIQAD_SECOND_BYTE)};
    keep_word_chars(lead, lead + piqad_bytes_);
    piqad_bytes_ = 0;
  }

  template <typename OnWord>
  void end_word(OnWord& on_word) {
    if (word_.size() > 1) on_word(std::string_view(word_));
    word_.clear();
    written_.clear();
    piqad_in_word_ = false;
    cut_ = false;
  }

  std::string word_;  // the word so far; its buffer is reused from word to word
  const ByteClasses& classes_;
  bool cut_ = false;
  bool at_start_;             // a byte-order mark may still come
  std::size_t mark_bytes_ = 0;  // of it, seen so far
  std::size_t piqad_bytes_ = 0;  // of a pIqaD character begun in the text before
  std::string written_;          // the word as written, once pIqaD made it differ
  bool piqad_in_word_ = false;
};

}  // namespace dralvex

#endif  // DRALVEX_TEXT_WORD_SPLITTER_H_
