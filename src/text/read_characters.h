// The characters of more than one byte that a text is read with as Klingon
// letters: the pIqaD letters and digits (as their Latin letters and
// digits), pIqaD's comma and full stop, and the typographic apostrophes
// ’ ‘ ʼ (U+2019, U+2018, U+02BC), which are the letter ' as a keyboard
// outside Klingon types it. A word made of them is read, shown and logged
// in Latin letters; its bytes as written are kept beside.
#ifndef DRALVEX_TEXT_READ_CHARACTERS_H_
#define DRALVEX_TEXT_READ_CHARACTERS_H_

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

#include "analysis/klingon_letters.h"
#include "io/utf8.h"

namespace dralvex {

// The most bytes of a word, in Latin letters: a longer run keeps its first
// ones, so a word needs the same memory however long the run is.
inline constexpr std::size_t MAX_WORD_BYTES = 4096;

inline constexpr std::string_view TYPOGRAPHIC_APOSTROPHES[] = {"\xE2\x80\x99", "\xE2\x80\x98", "\xCA\xBC"};

// What the bytes gathered from a lead byte turn out to be.
enum class ReadAs : unsigned char {
  Incomplete,  // the start of one of them: more bytes are needed
  None,        // none of them: the bytes are read as they are
  Letter,      // a Klingon letter, `latin`
  Digit,       // a pIqaD digit, `latin`
  Comma,       // pIqaD's comma
  FullStop,    // pIqaD's full stop
};

struct ReadCharacter {
  ReadAs as;
  std::string_view latin;
};

// Whether a byte can begin one of them.
constexpr bool begins_read_character(unsigned char c) {
  return c == PIQAD_LEAD_BYTE || c == 0xE2 || c == 0xCA;
}

// What `bytes` (one to three, the first of which begins_read_character)
// are.
inline ReadCharacter read_character(std::string_view bytes) {
  const auto at = [bytes](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
  if (at(0) == PIQAD_LEAD_BYTE) {
    if (bytes.size() == 1) return {ReadAs::Incomplete, {}};
    if (at(1) != PIQAD_SECOND_BYTE) return {ReadAs::None, {}};
    if (bytes.size() == 2) return {ReadAs::Incomplete, {}};
    if (at(2) == last_piqad_byte(PIQAD_COMMA)) return {ReadAs::Comma, ","};
    if (at(2) == last_piqad_byte(PIQAD_FULL_STOP)) return {ReadAs::FullStop, "."};
    const std::string_view latin = latin_of_piqad(at(2));
    if (latin.empty()) return {ReadAs::None, {}};
    return {latin[0] >= '0' && latin[0] <= '9' ? ReadAs::Digit : ReadAs::Letter, latin};
  }
  for (const std::string_view apostrophe : TYPOGRAPHIC_APOSTROPHES) {
    if (apostrophe.substr(0, bytes.size()) != bytes) continue;
    return {bytes.size() == apostrophe.size() ? ReadAs::Letter : ReadAs::Incomplete, "'"};
  }
  return {ReadAs::None, {}};
}

// `text` with each character read as a Klingon letter or digit in its
// Latin form (a pIqaD letter, a typographic apostrophe as '), every other
// byte as it is: a word as the readers of text would read it.
inline std::string read_in_latin(std::string_view text) {
  std::string latin;
  for (std::size_t i = 0; i < text.size();) {
    ReadCharacter read{ReadAs::None, {}};
    std::size_t length = 1;
    if (begins_read_character(static_cast<unsigned char>(text[i]))) {
      for (length = 1; length <= 3 && i + length <= text.size(); ++length) {
        read = read_character(text.substr(i, length));
        if (read.as != ReadAs::Incomplete) break;
      }
    }
    if (read.as == ReadAs::Letter || read.as == ReadAs::Digit) {
      latin += read.latin;
      i += length;
    } else {
      latin += text[i++];
    }
  }
  return latin;
}

// A word being read: its Latin letters and, once a character made them
// differ, its bytes as written. It holds at most MAX_WORD_BYTES bytes of
// Latin letters, counted as read, whatever the written form takes; what
// would not fit is dropped, and the word is never cut inside a character:
// a character whose Latin text would not fit whole is left out, and the
// bytes of a UTF-8 character that the limit cut are taken back.
class WordBuffer {
 public:
  // Adds a character read as `latin`, written as `written`; false when it
  // did not fit and was left out.
  bool add(std::string_view latin, std::string_view written) {
    if (full_ || latin.size() > MAX_WORD_BYTES - latin_.size()) {
      // A character of its own follows: the bytes before it are whole.
      full_ = tail_checked_ = true;
      return false;
    }
    if (!differs_ && written != latin) {
      written_ = latin_;
      differs_ = true;
    }
    latin_.append(latin.data(), latin.size());
    if (differs_) written_.append(written.data(), written.size());
    return true;
  }

  // Adds bytes read as they are written. A UTF-8 character may be split
  // between two calls. Returns how many of them fitted: the rest, from the
  // first that did not, was left out.
  std::size_t add_bytes(std::string_view bytes) {
    if (bytes.empty()) return 0;
    if (full_) {
      drop_cut_tail(bytes[0]);
      return 0;
    }
    const std::size_t taken = std::min(bytes.size(), MAX_WORD_BYTES - latin_.size());
    latin_.append(bytes.data(), taken);
    if (differs_) written_.append(bytes.data(), taken);
    if (latin_.size() < MAX_WORD_BYTES) return taken;
    full_ = true;
    if (taken < bytes.size()) drop_cut_tail(bytes[taken]);
    return taken;
  }

  std::string_view latin() const { return latin_; }
  std::string_view written() const { return differs_ ? std::string_view(written_) : std::string_view(latin_); }
  bool differs() const { return differs_; }
  bool empty() const { return latin_.empty(); }
  std::size_t size() const { return latin_.size(); }
  void clear() {
    latin_.clear();
    written_.clear();
    differs_ = full_ = tail_checked_ = false;
  }

 private:
  // The word is full and `next` is the first byte left out: where it goes
  // on a UTF-8 character that the word ends inside, that character's bytes
  // are taken back.
  void drop_cut_tail(char next) {
    if (tail_checked_) return;
    tail_checked_ = true;
    if ((static_cast<unsigned char>(next) & 0xC0) != 0x80) return;
    for (std::size_t back = 1; back <= 3 && back <= latin_.size(); ++back) {
      const auto c = static_cast<unsigned char>(latin_[latin_.size() - back]);
      if ((c & 0xC0) == 0x80) continue;
      const std::string_view tail = std::string_view(latin_).substr(latin_.size() - back);
      if (c >= 0xC0 && utf8_prefix(tail) == back && utf8_sequence(tail) == 0) {
        latin_.resize(latin_.size() - back);
        if (differs_) written_.resize(written_.size() - back);
      }
      return;
    }
  }

  std::string latin_;
  std::string written_;
  bool differs_ = false;
  bool full_ = false;
  bool tail_checked_ = false;  // drop_cut_tail() has looked
};

}  // namespace dralvex

#endif  // DRALVEX_TEXT_READ_CHARACTERS_H_
