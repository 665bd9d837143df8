// The word splitter and the translation dialog.
#ifndef DRALVEX_CONSOLE_TRANSLATION_H_
#define DRALVEX_CONSOLE_TRANSLATION_H_

#include <cstddef>
#include <string>
#include <string_view>

namespace dralvex {

struct Analysis;
struct AnalysisWorkspace;
struct Program;

// Whether a byte may be part of a word; 32 punctuation and control bytes
// may not.
bool is_word_byte(unsigned char character);

// Stores an accepted byte in current_word at `position` and returns
// `position`; returns position - 1 for a dropped byte. The caller adds 1.
std::ptrdiff_t keep_word_char(AnalysisWorkspace& ws, std::ptrdiff_t position, unsigned char character);

// Analyses current_word if it is longer than one byte, then empties it.
void finish_word(Analysis& a);

// Analyses each word of `line`; words end at blanks and full stops.
void split_line(Analysis& a, std::string_view line);

// With ASK_USER, asks for line after line until an empty one; otherwise
// analyses `text` once as one line. The readings are printed.
void translate_words(Program& p, std::string_view text);

}  // namespace dralvex

#endif  // DRALVEX_CONSOLE_TRANSLATION_H_
