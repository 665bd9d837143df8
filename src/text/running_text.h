// Running text, cut as a reader sees it: a word is a run of letters (the
// ASCII letters and the apostrophe, the typographic apostrophes ’ ‘ ʼ read
// as ', and the pIqaD letters, read as their Latin letters); . ? ! , ; :
// are punctuation marks of their own, and so are the pIqaD comma and full
// stop (read as , and .); every other character stands between tokens.
// The pieces come as their Latin text and as the text wrote them, so a
// caller can show the one and analyse the other. Every format of running
// text and the Python module's analyze_text read text through this one
// reader, so they find the same words in the same order.
#ifndef DRALVEX_TEXT_RUNNING_TEXT_H_
#define DRALVEX_TEXT_RUNNING_TEXT_H_

#include <array>
#include <cstddef>
#include <string_view>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "text/read_characters.h"

namespace dralvex {

// What each byte of running text is.
enum class RunningByte : unsigned char { Other, Letter, Mark, Lead };

constexpr std::array<RunningByte, 256> running_bytes() {
  std::array<RunningByte, 256> table{};
  for (int c = 'A'; c <= 'Z'; ++c) table[c] = RunningByte::Letter;
  for (int c = 'a'; c <= 'z'; ++c) table[c] = RunningByte::Letter;
  table['\''] = RunningByte::Letter;
  for (const char c : {'.', '?', '!', ',', ';', ':'}) table[static_cast<unsigned char>(c)] = RunningByte::Mark;
  for (int c = 0x80; c < 0x100; ++c)
    if (begins_read_character(static_cast<unsigned char>(c))) table[c] = RunningByte::Lead;
  return table;
}
inline constexpr std::array<RunningByte, 256> RUNNING_BYTES = running_bytes();

// The end of the run of letters (RunningByte::Letter) from `at`: sixteen
// bytes at a time where the machine tests them at once, the rest one by one.
inline const char* letters_end(const char* at, const char* end) {
#ifdef __SSE2__
  const __m128i case_bit = _mm_set1_epi8(0x20);
  const __m128i before_a = _mm_set1_epi8('a' - 1);
  const __m128i after_z = _mm_set1_epi8('z' + 1);
  const __m128i apostrophe = _mm_set1_epi8('\'');
  while (end - at >= 16) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
    // A-Z as a-z; the comparisons are signed, so no byte from 0x80 on is a letter.
    const __m128i lower = _mm_or_si128(bytes, case_bit);
    const __m128i az = _mm_and_si128(_mm_cmpgt_epi8(lower, before_a), _mm_cmpgt_epi8(after_z, lower));
    const auto letters = static_cast<unsigned>(_mm_movemask_epi8(_mm_or_si128(az, _mm_cmpeq_epi8(bytes, apostrophe))));
    if (letters != 0xFFFF) return at + __builtin_ctz(~letters);
    at += 16;
  }
#endif
  while (at != end && RUNNING_BYTES[static_cast<unsigned char>(*at)] == RunningByte::Letter) ++at;
  return at;
}

// A text given in pieces is cut into the calls of a reader, which has
//   void word(std::string_view latin, std::string_view written);
//   void mark(std::string_view latin, std::string_view written);  // punctuation
//   void other(std::string_view latin, std::string_view written);  // a byte, or a pIqaD digit, between tokens
//   void cut(std::string_view written);  // letters of a word's run past its limit
// A word is handed on when the byte after it is read, or at finish(); the
// other two as soon as they are whole. As in every mode, a word keeps its
// first MAX_WORD_BYTES bytes of Latin letters, and as written the bytes of
// those letters. A run of letters longer than that is handed on as that
// word as soon as it is full, then the rest of the run, as written, in
// pieces to cut(), so a reader that shows the text can show all of it
// while none is held. A character read as a letter may be split between
// two pieces of text.
class RunningText {
 public:
  template <typename Reader>
  void feed(std::string_view bytes, Reader& reader) {
    const char* at = bytes.data();
    const char* const end = at + bytes.size();
    while (at != end) {
      // Most bytes are letters: take each run of them at once.
      if (pending_size_ == 0 && is_letter(*at)) {
        const char* run = letters_end(at, end);
        const std::string_view letters(at, static_cast<std::size_t>(run - at));
        at = run;
        if (run != end && ends_word(*run) && word_.empty() && !cut_ && letters.size() <= MAX_WORD_BYTES) {
          // A whole word inside these bytes, as most are: handed on from
          // there, with no copy, read as it is written.
          reader.word(letters, letters);
          continue;
        }
        add_letters(letters, reader);
        continue;
      }
      // The byte after a word, most often one that stands between tokens,
      // with no word or character begun: handed on from where it is.
      if (pending_size_ == 0 && word_.empty() && RUNNING_BYTES[static_cast<unsigned char>(*at)] == RunningByte::Other) {
        cut_ = false;
        reader.other(std::string_view(at, 1), std::string_view(at, 1));
        ++at;
        continue;
      }
      take(*at++, reader);
    }
  }

  // The end of the text: ends the last word, and gives a character begun
  // but not finished as the bytes it had.
  template <typename Reader>
  void finish(Reader& reader) {
    flush_pending(reader);
    end_word(reader);
  }

 private:
  static bool is_letter(char c) { return RUNNING_BYTES[static_cast<unsigned char>(c)] == RunningByte::Letter; }
  // Whether a word ends before this byte: it is no letter and begins no
  // character that may be read as one.
  static bool ends_word(char c) {
    const RunningByte kind = RUNNING_BYTES[static_cast<unsigned char>(c)];
    return kind == RunningByte::Mark || kind == RunningByte::Other;
  }

  template <typename Reader>
  void take(char c, Reader& reader) {
    if (pending_size_ > 0) {
      pending_[pending_size_++] = c;
      const std::string_view written(pending_, pending_size_);
      const ReadCharacter read = read_character(written);
      switch (read.as) {
        case ReadAs::Incomplete:
          return;
        case ReadAs::None:
          --pending_size_;
          flush_pending(reader);
          break;  // the byte is read on its own
        case ReadAs::Letter:
          if (cut_ || !word_.add(read.latin, written)) {
            start_cut(reader);
            reader.cut(written);
          }
          pending_size_ = 0;
          return;
        case ReadAs::Digit:
          end_word(reader);
          reader.other(read.latin, written);
          pending_size_ = 0;
          return;
        case ReadAs::Comma:
        case ReadAs::FullStop:
          end_word(reader);
          reader.mark(read.latin, written);
          pending_size_ = 0;
          return;
      }
    }
    const std::string_view byte(&c, 1);
    switch (RUNNING_BYTES[static_cast<unsigned char>(c)]) {
      case RunningByte::Letter:
        add_letters(byte, reader);
        return;
      case RunningByte::Lead:
        pending_[0] = c;
        pending_size_ = 1;
        return;
      case RunningByte::Mark:
        end_word(reader);
        reader.mark(byte, byte);
        return;
      case RunningByte::Other:
        end_word(reader);
        reader.other(byte, byte);
        return;
    }
  }

  // The bytes of a character begun that is none read as a letter stand
  // between tokens, each as it is.
  template <typename Reader>
  void flush_pending(Reader& reader) {
    if (pending_size_ == 0) return;
    end_word(reader);
    for (std::size_t i = 0; i < pending_size_; ++i) reader.other(std::string_view(pending_ + i, 1), std::string_view(pending_ + i, 1));
    pending_size_ = 0;
  }

  // Letters read as they are written: the word's while they fit, the
  // cut's after that.
  template <typename Reader>
  void add_letters(std::string_view bytes, Reader& reader) {
    if (!cut_) {
      const std::size_t taken = word_.add_bytes(bytes);
      if (taken == bytes.size()) return;
      bytes.remove_prefix(taken);
      start_cut(reader);
    }
    reader.cut(bytes);
  }

  // The word is full and its run goes on: it is handed on now.
  template <typename Reader>
  void start_cut(Reader& reader) {
    if (cut_) return;
    end_word(reader);
    cut_ = true;
  }

  // Ends the word, and the run of letters of a word that was cut.
  template <typename Reader>
  void end_word(Reader& reader) {
    cut_ = false;
    if (word_.empty()) return;
    reader.word(word_.latin(), word_.written());
    word_.clear();
  }

  WordBuffer word_;
  bool cut_ = false;  // the word was handed on full, and its run of letters goes on
  char pending_[3] = {};  // the bytes of a character begun
  std::size_t pending_size_ = 0;
};

}  // namespace dralvex

#endif  // DRALVEX_TEXT_RUNNING_TEXT_H_
