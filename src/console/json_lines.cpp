#include "console/json_lines.h"

#include <array>
#include <charconv>

#include "analysis/word_grammar.h"
#include "console/result_output.h"

namespace dralvex {

std::size_t utf8_sequence(std::string_view text) {
  const auto byte = [&text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(0);
  std::size_t length = 0;
  unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  if (text.size() < length || byte(1) < low || byte(1) > high) return 0;
  for (std::size_t i = 2; i < length; ++i)
    if (byte(i) < 0x80 || byte(i) > 0xBF) return 0;
  return length;
}

namespace {

// Bytes that a JSON string holds as they are: printable ASCII but the quote
// and the backslash.
constexpr std::array<bool, 256> plain_bytes() {
  std::array<bool, 256> plain{};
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
    if (i == text.size()) break;
    const auto c = static_cast<unsigned char>(text[i]);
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

namespace {

void append_number(std::string& out, std::string_view member, int value) {
  out += member;
  char digits[16];
  const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  out.append(digits, static_cast<std::size_t>(end - digits));
}

void append_reading(std::string& out, const WordGrammar& grammar, std::size_t i) {
  const Reading reading = grammar.reading(i);
  append_text_member(out, "{\"tag\":", result_tag(reading.kind));
  append_text_member(out, ",\"english\":", reading.english);
  out += reading.warning ? ",\"warning\":true,\"morphemes\":[" : ",\"warning\":false,\"morphemes\":[";
  std::size_t n = 0;
  for (const Morpheme& m : reading.morphemes) {
    append_text_member(out, n == 0 ? "{\"form\":" : ",{\"form\":", m.form);
    append_text_member(out, ",\"role\":", morpheme_role_name(m.role));
    append_text_member(out, ",\"gloss\":", m.gloss);
    if (m.role == MorphemeRole::Stem) {
      append_number(out, ",\"category\":", m.category);
    } else if (m.role == MorphemeRole::Prefix) {
      append_text_member(out, ",\"object\":", m.object_gloss);
    }
    append_text_member(out, ",\"label\":", grammar.label(i, n++));
    out += '}';
  }
  const ReadingGrammar& g = grammar.grammar(i);
  append_text_member(out, "],\"lemma\":", g.lemma);
  append_text_member(out, ",\"pos\":", g.pos());
  out += g.compound ? ",\"compound\":true" : ",\"compound\":false";
  append_text_member(out, ",\"segments\":", g.segments);
  append_text_member(out, ",\"gloss\":", g.gloss);
  append_text_member(out, ",\"readable\":", g.readable);
  append_number(out, ",\"rank\":", g.rank);
  out += '}';
}

}  // namespace

void append_json_word(std::string& out, std::string_view word, const WordGrammar& grammar) {
  append_text_member(out, "{\"word\":", word);
  out += ",\"readings\":[";
  for (std::size_t i = 0; i < grammar.size(); ++i) {
    if (i > 0) out += ',';
    append_reading(out, grammar, i);
  }
  out += "]}\n";
}

}  // namespace dralvex
