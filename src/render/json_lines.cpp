#include "render/json_lines.h"

#include <array>
#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cmath>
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

// Writes the escape of `c` at `at`; returns its end.
char* put_escaped_byte(char* at, unsigned char c) {
  constexpr char HEX[] = "0123456789abcdef";
  if (c == '"' || c == '\\') {
    at[0] = '\\';
    at[1] = static_cast<char>(c);
    return at + 2;
  }
  const char escape[] = {'\\', 'u', '0', '0', HEX[c >> 4], HEX[c & 0xF]};
  std::memcpy(at, escape, sizeof escape);
  return at + sizeof escape;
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

// Whether `text` holds no byte that needs an escape or a look at its
// sequence: eight bytes at a time, the last eight overlapping the others.
bool all_plain(const char* s, std::size_t n) {
  if (n < 8) {
    for (std::size_t i = 0; i < n; ++i)
      if (!PLAIN_BYTES[static_cast<unsigned char>(s[i])]) return false;
    return true;
  }
  std::uint64_t x;
  for (std::size_t i = 0; i + 8 <= n; i += 8) {
    std::memcpy(&x, s + i, 8);
    if (has_special_byte(x)) return false;
  }
  std::memcpy(&x, s + n - 8, 8);
  return !has_special_byte(x);
}

}  // namespace

void append_json_string(TextBuffer& out, std::string_view text) {
  const char* s = text.data();
  const std::size_t n = text.size();
  // Room for the worst case, every byte escaped as \u00XX, and the quotes.
  char* const first = out.room(6 * n + 2);
  char* at = first;
  *at++ = '"';
  // Most texts are plain throughout: copied whole.
  std::size_t i = 0;
  if (n > 0 && all_plain(s, n)) {  // an empty view may have no bytes at all to copy from
    std::memcpy(at, s, n);
    at += n;
    i = n;
  }
  while (i < n) {
    const std::size_t run = i;
    for (std::uint64_t x; i + 8 <= n; i += 8) {
      std::memcpy(&x, s + i, 8);
      if (has_special_byte(x)) break;
    }
    while (i < n && PLAIN_BYTES[static_cast<unsigned char>(s[i])]) ++i;
    std::memcpy(at, s + run, i - run);
    at += i - run;
    if (i == n) break;
    const auto c = static_cast<unsigned char>(s[i]);
    const std::size_t sequence = c >= 0x80 ? utf8_sequence(text.substr(i)) : 0;
    if (sequence > 0) {
      std::memcpy(at, s + i, sequence);
      at += sequence;
      i += sequence;
    } else {
      at = put_escaped_byte(at, c);
      ++i;
    }
  }
  *at++ = '"';
  out.advance(static_cast<std::size_t>(at - first));
}

// By integers where the thousandths lie clear of a tie, as they nearly
// always do, else by std::to_chars itself.
char* put_fixed3(double value, char* at, char* end) {
  const double scaled = std::fabs(value) * 1000;
  // Below 2^26 the product is within 2^-27 of its exact value, so a
  // fraction that far from one half rounds the same either way.
  constexpr double EXACT_BELOW = 67108864.0, TIE_MARGIN = 1e-6;
  if (!(scaled < EXACT_BELOW)) return std::to_chars(at, end, value, std::chars_format::fixed, 3).ptr;
  const double whole = std::floor(scaled);
  const double fraction = scaled - whole;
  if (std::fabs(fraction - 0.5) < TIE_MARGIN) return std::to_chars(at, end, value, std::chars_format::fixed, 3).ptr;
  const auto thousandths = static_cast<std::uint64_t>(whole) + (fraction > 0.5 ? 1 : 0);
  if (std::signbit(value)) *at++ = '-';
  at = std::to_chars(at, end, thousandths / 1000).ptr;
  const auto decimals = static_cast<unsigned>(thousandths % 1000);
  at[0] = '.';
  at[1] = static_cast<char>('0' + decimals / 100);
  at[2] = static_cast<char>('0' + decimals / 10 % 10);
  at[3] = static_cast<char>('0' + decimals % 10);
  return at + 4;
}

namespace {

bool is_plain(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return PLAIN_BYTES[static_cast<unsigned char>(c)]; });
}

// A JSON line, built in the renderer's own buffer.
class JsonLine {
 public:
  // `plain_word`: the word needs no escape, nor then do its parts in Latin letters.
  JsonLine(Output& out, TextBuffer& text, bool plain_word) : out_(out), text_(text), plain_(plain_word) {}

  template <std::size_t N>
  void put(const char (&constant)[N]) {
    text_.append(std::string_view(constant, N - 1));
  }
  void put(std::string_view text) { text_.append(text); }
  void put_string(std::string_view text) { append_json_string(text_, text); }
  void put_number(int value) {
    constexpr std::size_t DIGITS = 12;
    char* at = text_.room(DIGITS);
    text_.advance(static_cast<std::size_t>(std::to_chars(at, at + DIGITS, value).ptr - at));
  }
  // Three decimals: enough to order readings, the same on every run.
  void put_score(double value) {
    constexpr std::size_t DIGITS = 400;  // the longest fixed form of a double
    char* at = text_.room(DIGITS);
    text_.advance(static_cast<std::size_t>(put_fixed3(value, at, at + DIGITS) - at));
  }
  // The word or a text made of its letters (forms, lemma, segments,
  // suggestions), in the run's script.
  void put_word_part(std::string_view latin) {
    if (out_.script() == Script::Latin && plain_) {
      char* at = text_.room(latin.size() + 2);
      at[0] = '"';
      std::memcpy(at + 1, latin.data(), latin.size());
      at[latin.size() + 1] = '"';
      text_.advance(latin.size() + 2);
      return;
    }
    put_string(out_.in_script(latin));
  }

 private:
  Output& out_;
  TextBuffer& text_;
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
  line_.clear();
  JsonLine line(out, line_, is_plain(word));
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
  out.text(line_.view());
}

}  // namespace dralvex
