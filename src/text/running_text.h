// Running text, cut as a reader sees it: a word is a run of letters (the
// ASCII letters and the apostrophe, and the pIqaD letters, read as their
// Latin letters); . ? ! , ; : are punctuation marks of their own, and so
// are the pIqaD comma and full stop (read as , and .); every other byte
// stands between tokens. The pieces come as their Latin text and as the
// text wrote them, so a caller can show the one and analyse the other.
#ifndef DRALVEX_TEXT_RUNNING_TEXT_H_
#define DRALVEX_TEXT_RUNNING_TEXT_H_

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "analysis/klingon_letters.h"
#include "text/word_splitter.h"

namespace dralvex {

// What each byte of running text is.
enum class RunningByte : unsigned char { Other, Letter, Mark, PiqadLead };

constexpr std::array<RunningByte, 256> running_bytes() {
  std::array<RunningByte, 256> table{};
  for (int c = 'A'; c <= 'Z'; ++c) table[c] = RunningByte::Letter;
  for (int c = 'a'; c <= 'z'; ++c) table[c] = RunningByte::Letter;
  table['\''] = RunningByte::Letter;
  for (const char c : {'.', '?', '!', ',', ';', ':'}) table[static_cast<unsigned char>(c)] = RunningByte::Mark;
  table[PIQAD_LEAD_BYTE] = RunningByte::PiqadLead;
  return table;
}
inline constexpr std::array<RunningByte, 256> RUNNING_BYTES = running_bytes();

// A text given in pieces is cut into the calls of a reader, which has
//   void word(std::string_view latin, std::string_view written);
//   void mark(std::string_view latin, std::string_view written);  // punctuation
//   void other(std::string_view latin, std::string_view written);  // a character between tokens
// A word is handed on when the byte after it is read, or at finish(); the
// other two as soon as they are whole. As in every mode, a word keeps its
// first MAX_WORD_BYTES bytes, in Latin letters and as written. A pIqaD
// character may be split between two pieces of text.
class RunningText {
 public:
  template <typename Reader>
  void feed(std::string_view bytes, Reader& reader) {
    const char* at = bytes.data();
    const char* const end = at + bytes.size();
    while (at != end) {
      // Most bytes are letters: take each run of them at once.
      if (pending_ == 0 && is_letter(*at)) {
        const char* run = at;
        while (run != end && is_letter(*run)) ++run;
        const std::string_view letters(at, static_cast<std::size_t>(run - at));
        keep(letters, letters);
        at = run;
        continue;
      }
      take(*at++, reader);
    }
  }

  // The end of the text: ends the last word, and gives a pIqaD character
  // begun but not finished as the bytes it had.
  template <typename Reader>
  void finish(Reader& reader) {
    flush_pending(reader);
    end_word(reader);
  }

 private:
  static bool is_letter(char c) { return RUNNING_BYTES[static_cast<unsigned char>(c)] == RunningByte::Letter; }

  template <typename Reader>
  void take(char c, Reader& reader) {
    const auto byte = static_cast<unsigned char>(c);
    if (pending_ == 1) {
      if (byte == PIQAD_SECOND_BYTE) {
        pending_ = 2;
        return;
      }
      flush_pending(reader);
    } else if (pending_ == 2) {
      pending_ = 0;
      if (take_piqad(byte, reader)) return;
      const char lead[] = {static_cast<char>(PIQAD_LEAD_BYTE), static_cast<char>(PIQAD_SECOND_BYTE)};
      end_word(reader);
      reader.other(std::string_view(lead, 2), std::string_view(lead, 2));
    }
    switch (RUNNING_BYTES[byte]) {
      case RunningByte::Letter:
        keep(std::string_view(&c, 1), std::string_view(&c, 1));
        return;
      case RunningByte::PiqadLead:
        pending_ = 1;
        return;
      case RunningByte::Mark:
        end_word(reader);
        reader.mark(std::string_view(&c, 1), std::string_view(&c, 1));
        return;
      case RunningByte::Other:
        end_word(reader);
        reader.other(std::string_view(&c, 1), std::string_view(&c, 1));
        return;
    }
  }

  // The last byte of EF A3 xx: a letter continues the word, a digit, the
  // comma and the full stop end it. False for a code point pIqaD lacks.
  template <typename Reader>
  bool take_piqad(unsigned char last, Reader& reader) {
    const char written[] = {static_cast<char>(PIQAD_LEAD_BYTE), static_cast<char>(PIQAD_SECOND_BYTE),
                            static_cast<char>(last)};
    const std::string_view as_written(written, sizeof written);
    const std::string_view latin = latin_of_piqad(last);
    if (last == last_piqad_byte(PIQAD_COMMA) || last == last_piqad_byte(PIQAD_FULL_STOP)) {
      end_word(reader);
      reader.mark(last == last_piqad_byte(PIQAD_COMMA) ? "," : ".", as_written);
    } else if (latin.empty()) {
      return false;
    } else if (latin[0] >= '0' && latin[0] <= '9') {
      end_word(reader);
      reader.other(latin, as_written);
    } else {
      if (!piqad_in_word_) written_ = word_;
      piqad_in_word_ = true;
      keep(latin, as_written);
    }
    return true;
  }

  // The word as written is kept apart only once pIqaD made it differ.
  void keep(std::string_view latin, std::string_view written) {
    append_capped(word_, latin);
    if (piqad_in_word_) append_capped(written_, written);
  }

  template <typename Reader>
  void flush_pending(Reader& reader) {
    if (pending_ == 0) return;
    const char lead[] = {static_cast<char>(PIQAD_LEAD_BYTE), static_cast<char>(PIQAD_SECOND_BYTE)};
    end_word(reader);
    for (std::size_t i = 0; i < pending_; ++i) reader.other(std::string_view(lead + i, 1), std::string_view(lead + i, 1));
    pending_ = 0;
  }

  template <typename Reader>
  void end_word(Reader& reader) {
    if (word_.empty()) return;
    reader.word(word_, piqad_in_word_ ? std::string_view(written_) : std::string_view(word_));
    word_.clear();
    written_.clear();
    piqad_in_word_ = false;
  }

  std::string word_;     // the Latin letters of the word being read
  std::string written_;  // the same as written, once pIqaD made it differ
  bool piqad_in_word_ = false;
  std::size_t pending_ = 0;  // bytes of a pIqaD character begun
};

}  // namespace dralvex

#endif  // DRALVEX_TEXT_RUNNING_TEXT_H_
