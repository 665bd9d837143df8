// JSON strings as the JSON formats write them: valid UTF-8 stays as it is
// (but the quote, the backslash and the control bytes, which are escaped),
// and every other byte becomes \u00XX of its value, so that a string is
// valid JSON and valid UTF-8 whatever bytes the text holds.
//
//   char* at = buffer.room(json_string_room(text.size()));
//   buffer.advance(put_json_string(at, text) - at);
//
// Most texts need no escape: they are tested and copied 16 bytes at a time
// (8 or 4, for a short one) in one pass; a text that needs one is written
// by a loop that looks at its bytes.
#ifndef DRALVEX_RENDER_JSON_STRING_H_
#define DRALVEX_RENDER_JSON_STRING_H_

#include <cstddef>
#include <string_view>

#include "io/text_buffer.h"

namespace dralvex {

// The most bytes the string of a text of `size` bytes takes, quotes
// included: every byte escaped as \u00XX.
constexpr std::size_t json_string_room(std::size_t size) { return 6 * size + 2; }

// Copies the bytes of `text` to `to` where none needs an escape or a look
// at its sequence; else returns false, having copied some of them or none.
bool copy_plain(char* to, std::string_view text);

// Writes `text` at `at` as a JSON string, out of line; returns its end.
char* put_json_string_escaped(char* at, std::string_view text);

// Writes `text` at `at` as a JSON string, quotes included, where
// json_string_room(text.size()) bytes are free; returns its end.
inline char* put_json_string(char* at, std::string_view text) {
  *at = '"';
  if (!copy_plain(at + 1, text)) return put_json_string_escaped(at, text);
  at[text.size() + 1] = '"';
  return at + text.size() + 2;
}

// Appends `text` as a JSON string, quotes included.
inline void append_json_string(TextBuffer& out, std::string_view text) {
  char* const at = out.room(json_string_room(text.size()));
  out.advance(static_cast<std::size_t>(put_json_string(at, text) - at));
}

}  // namespace dralvex

#endif  // DRALVEX_RENDER_JSON_STRING_H_
