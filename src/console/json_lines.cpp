/*
 * Builds one JSON object a word by appending text straight to the caller's string. The calls must
 * come as begin_word, then take for each reading, then end_word, since each writes only its own
 * part of the brackets and commas. first_reading_ links them: it decides the comma in take and
 * tells end_word whether the word had a reading at all.
 */
#include "console/json_lines.h"

#include <array>
#include <charconv>

#include "analysis/suggestions.h"
#include "console/result_output.h"
#include "io/utf8.h"

namespace dralvex {

namespace {

// Bytes that a JSON string holds as they are: printable ASCII but the quote
// and the backslash.
constexpr std::array<bool, 256> plain_bytes() {
  std::array<bool, 256> plain{};
  // DEL (0x7F) counts as plain, since JSON demands escapes only for the quote, the backslash and
  // bytes below 0x20.
  for (std::size_t c = 0x20; c < 0x80; ++c) plain[c] = c != '"' && c != '\\';
  return plain;
}
constexpr std::array<bool, 256> PLAIN_BYTES = plain_bytes();

void append_escaped_byte(std::string& out, unsigned char c) {
  constexpr char HEX[] = "0123456789abcdef";
  if (c == '"' || c == '\\') {
    out += '\\';
    out += static_cast<char>(c);
    return;
  }
  const char escape[] = {'\\', 'u', '0', '0', HEX[c >> 4], HEX[c & 0xF]};
  out.append(escape, sizeof escape);
}

// Appends `member`, the text up to a member's value (`,"gloss":`), then
// `text` as a JSON string.
void append_text_member(std::string& out, std::string_view member, std::string_view text) {
  out += member;
  append_json_string(out, text);
}

}  // namespace

void append_json_string(std::string& out, std::string_view text) {
  out += '"';
  std::size_t i = 0;
  while (i < text.size()) {
    std::size_t run = i;  // the common case: a run of plain bytes, copied at once
    while (run < text.size() && PLAIN_BYTES[static_cast<unsigned char>(text[run])]) ++run;
    out.append(text.data() + i, run - i);
    i = run;
    // The run may have reached the end, where text[i] would read past the view.
    if (i == text.size()) break;
    const auto c = static_cast<unsigned char>(text[i]);
    // Only bytes from 0x80 up can start a multibyte sequence. A result of 0 escapes just this one
    // byte, and the scan goes on at the next.
    const std::size_t sequence = c >= 0x80 ? utf8_sequence(text.substr(i)) : 0;
    if (sequence > 0) {
      out.append(text.data() + i, sequence);
      i += sequence;
    } else {
      append_escaped_byte(out, c);
      ++i;
    }
  }
  out += '"';
}

void JsonLinesSink::append_word_member(std::string_view member, std::string_view latin) {
  if (script_ == Script::Latin) return append_text_member(out_, member, latin);
  spelled_.clear();
  append_piqad(spelled_, latin);
  append_text_member(out_, member, spelled_);
}

void JsonLinesSink::begin_word(std::string_view word, std::string_view written) {
  word_ = word;
  append_word_member("{\"word\":", word);
  // In a script other than Latin, the call above has just left the spelled word in spelled_, so
  // the comparison must come before another append_word_member overwrites it.
  const std::string_view shown = script_ == Script::Latin ? word : std::string_view(spelled_);
  if (!written.empty() && written != shown) append_text_member(out_, ",\"written\":", written);
  out_ += ",\"readings\":[";
  first_reading_ = true;
}

void JsonLinesSink::take(const Reading& reading) {
  // Returning here leaves first_reading_ true, which lets end_word offer suggestions.
  if (reading.kind == NotFound) return;
  append_text_member(out_, first_reading_ ? "{\"tag\":" : ",{\"tag\":", result_tag(reading.kind));
  first_reading_ = false;
  append_text_member(out_, ",\"english\":", reading.english);
  out_ += reading.warning ? ",\"warning\":true,\"morphemes\":[" : ",\"warning\":false,\"morphemes\":[";
  bool first = true;
  for (const Morpheme& m : reading.morphemes) {
    append_word_member(first ? "{\"form\":" : ",{\"form\":", m.form);
    first = false;
    append_text_member(out_, ",\"role\":", morpheme_role_name(m.role));
    append_text_member(out_, ",\"gloss\":", m.gloss);
    if (m.role == MorphemeRole::Stem) {
      out_ += ",\"category\":";
      char digits[16];
      // to_chars adds no terminating zero, so the length is taken from the end it returns.
      const auto end = std::to_chars(digits, digits + sizeof digits, m.category).ptr;
      out_.append(digits, static_cast<std::size_t>(end - digits));
    } else if (m.role == MorphemeRole::Prefix) {
      append_text_member(out_, ",\"object\":", m.object_gloss);
    }
    out_ += '}';
  }
  out_ += "]}";
}

void JsonLinesSink::end_word() {
  out_ += ']';
  if (first_reading_ && suggester_ != nullptr) {
    out_ += ",\"suggestions\":[";
    bool first = true;
    for (const std::string& suggestion : suggester_->suggest(word_)) {
      // The helper writes bare array elements here: its member text is empty or just the comma.
      append_word_member(first ? "" : ",", suggestion);
      first = false;
    }
    out_ += ']';
  }
  out_ += "}\n";
}

}  // namespace dralvex
