#include "render/json_lines.h"

#include <array>
#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstring>

#include "io/utf8.h"

namespace dralvex {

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
    const char escape[] = {'\\', static_cast<char>(c)};
    out.append(escape, sizeof escape);
    return;
  }
  const char escape[] = {'\\', 'u', '0', '0', HEX[c >> 4], HEX[c & 0xF]};
  out.append(escape, sizeof escape);
}

// True when some byte of `x` is a control byte, a quote, a backslash or
// 0x80 or above (or, rarely, when none is: the bytes are then looked at one
// by one), so that plain runs are found eight bytes at a time.
bool has_special_byte(std::uint64_t x) {
  constexpr std::uint64_t ONES = 0x0101010101010101, HIGHS = 0x8080808080808080;
  auto has_zero = [](std::uint64_t v) { return (v - ONES) & ~v & HIGHS; };
  return ((x & HIGHS) | has_zero(x ^ (ONES * '"')) | has_zero(x ^ (ONES * '\\')) | ((x - ONES * 0x20) & ~x & HIGHS)) !=
         0;
}

}  // namespace

void append_json_string(std::string& out, std::string_view text) {
  const char* s = text.data();
  const std::size_t n = text.size();
  out += '"';
  std::size_t i = 0;
  while (i < n) {
    const std::size_t run = i;
    for (std::uint64_t x; i + 8 <= n; i += 8) {
      std::memcpy(&x, s + i, 8);
      if (has_special_byte(x)) break;
    }
    while (i < n && PLAIN_BYTES[static_cast<unsigned char>(s[i])]) ++i;
    out.append(s + run, i - run);
    if (i == n) break;
    const auto c = static_cast<unsigned char>(s[i]);
    const std::size_t sequence = c >= 0x80 ? utf8_sequence(text.substr(i)) : 0;
    if (sequence > 0) {
      out.append(s + i, sequence);
      i += sequence;
    } else {
      append_escaped_byte(out, c);
      ++i;
    }
  }
  out += '"';
}

namespace {

bool is_plain(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return PLAIN_BYTES[static_cast<unsigned char>(c)]; });
}

// A JSON line, appended to the output's checked buffer.
class JsonLine {
 public:
  // `plain_word`: the word needs no escape, nor then do its parts in Latin letters.
  JsonLine(Output& out, bool plain_word) : out_(out), text_(out.buffer()), plain_(plain_word) {}

  template <std::size_t N>
  void put(const char (&constant)[N]) {
    text_.append(constant, N - 1);
  }
  void put(std::string_view text) { text_.append(text.data(), text.size()); }
  void put_string(std::string_view text) { append_json_string(text_, text); }
  void put_number(int value) { out_.number(static_cast<std::uint64_t>(value)); }
  // Three decimals: enough to order readings, the same on every run.
  void put_score(double value) {
    char digits[32];
    put(std::string_view(digits, static_cast<std::size_t>(
                                     std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, 3).ptr -
                                     digits)));
  }
  // The word or a text made of its letters (forms, lemma, segments,
  // suggestions), in the run's script.
  void put_word_part(std::string_view latin) {
    if (out_.script() == Script::Latin && plain_) {
      text_ += '"';
      put(latin);
      text_ += '"';
      return;
    }
    put_string(out_.in_script(latin));
  }

 private:
  Output& out_;
  std::string& text_;
  bool plain_;
};

void put_reading(JsonLine& out, const WordAnalysis& analysis, std::size_t i) {
  const Reading reading = analysis.reading(i);
  const ReadingGrammar& g = analysis.grammar(i);
  out.put("{\"tag\":\"");
  out.put(result_tag(reading.kind));  // a letter, a sign or nothing
  out.put("\",\"english\":");
  out.put_string(reading.english);
  if (reading.warning) {
    out.put(",\"warning\":true,\"morphemes\":[");
  } else {
    out.put(",\"warning\":false,\"morphemes\":[");
  }
  std::size_t n = 0;
  for (const Morpheme& m : reading.morphemes) {
    if (n > 0) out.put(",");
    out.put("{\"form\":");
    out.put_word_part(m.form);
    out.put(",\"role\":\"");
    out.put(morpheme_role_name(m.role));  // lower-case letters and blanks
    out.put("\",\"gloss\":");
    out.put_string(m.gloss);
    if (m.role == MorphemeRole::Stem) {
      out.put(",\"category\":");
      out.put_number(m.category);
    } else if (m.role == MorphemeRole::Prefix) {
      out.put(",\"object\":");
      out.put_string(m.object_gloss);
    }
    out.put(",\"label\":");
    out.put_string(analysis.label(i, n++));
    out.put("}");
  }
  out.put("],\"lemma\":");
  out.put_word_part(g.lemma);
  out.put(",\"pos\":\"");
  out.put(g.pos());  // lower-case letters
  if (g.compound) {
    out.put("\",\"compound\":true,\"segments\":");
  } else {
    out.put("\",\"compound\":false,\"segments\":");
  }
  out.put_word_part(g.segments);
  out.put(",\"gloss\":");
  out.put_string(g.gloss);
  out.put(",\"readable\":");
  out.put_string(g.readable);
  out.put(",\"score\":");
  out.put_score(g.score);
  out.put(",\"rank\":");
  out.put_number(g.rank);
  if (g.added) out.put(",\"added\":true");
  // The rules of the affixes it breaks; the ordering warning is "warning".
  if (!g.warnings.empty()) {
    out.put(",\"warnings\":[");
    for (const GrammarWarning* w : g.warnings) {
      if (w != *g.warnings.begin()) out.put(",");
      out.put("{\"code\":");
      out.put_string(w->code);
      out.put(",\"text\":");
      out.put_string(w->text);
      out.put("}");
    }
    out.put("]");
  }
  out.put("}");
}

}  // namespace

void JsonRenderer::word(const WordAnalysis& analysis, Output& out) {
  const std::string_view word = analysis.word();
  JsonLine line(out, is_plain(word));
  line.put("{\"word\":");
  line.put_word_part(word);
  if (analysis.written() != out.in_script(word)) {
    line.put(",\"written\":");
    line.put_string(analysis.written());
  }
  line.put(",\"readings\":[");
  for (std::size_t i = 0; i < analysis.size(); ++i) {
    if (i > 0) line.put(",");
    put_reading(line, analysis, i);
  }
  line.put("]");
  if (!analysis.found()) {
    line.put(",\"suggestions\":[");
    const std::vector<std::string>& suggestions = analysis.suggestions();
    for (std::size_t i = 0; i < suggestions.size(); ++i) {
      if (i > 0) line.put(",");
      line.put_word_part(suggestions[i]);
    }
    line.put("]");
  }
  line.put("}\n");
}

}  // namespace dralvex
