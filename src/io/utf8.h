// UTF-8 as the program checks it: where a text is valid, and where not.
#ifndef DRALVEX_IO_UTF8_H_
#define DRALVEX_IO_UTF8_H_

#include <cstddef>
#include <string_view>

namespace dralvex {

// The length of the valid UTF-8 sequence at the start of `text` whose lead
// byte is 0x80 or above, or 0: no overlong forms, no surrogates, nothing
// above U+10FFFF.
std::size_t utf8_sequence(std::string_view text);

// How many bytes of a valid UTF-8 sequence start `text`: its whole length,
// fewer when `text` ends inside it, 0 when none starts there.
std::size_t utf8_prefix(std::string_view text);

// The length of `text` without the start of a valid UTF-8 sequence that
// its end cuts short: where a text was cut at a count of bytes, what is
// left ends at a character's boundary. Other bytes stay as they are.
std::size_t utf8_whole_length(std::string_view text);

// The code point of the valid sequence of `length` bytes at the start of
// `text` (length as utf8_sequence gave it, or 1 for ASCII).
char32_t utf8_code_point(std::string_view text, std::size_t length);

}  // namespace dralvex

#endif  // DRALVEX_IO_UTF8_H_
