#include "render/json_lines.h"

#include <array>
#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstring>

#include "analysis/word_grammar.h"
#include "render/result_output.h"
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

char* put_escaped_byte(char* at, unsigned char c) {
  constexpr char HEX[] = "0123456789abcdef";
  if (c == '"' || c == '\\') {
    *at++ = '\\';
    *at++ = static_cast<char>(c);
    return at;
  }
  const char escape[] = {'\\', 'u', '0', '0', HEX[c >> 4], HEX[c & 0xF]};
  std::memcpy(at, escape, sizeof escape);
  return at + sizeof escape;
}

// Bytes that a JSON string holds as they are, eight at a time: true when
// some byte of `x` is a control byte, a quote, a backslash or 0x80 or above
// (or, rarely, when none is: the bytes are then looked at one by one).
bool has_special_byte(std::uint64_t x) {
  constexpr std::uint64_t ONES = 0x0101010101010101, HIGHS = 0x8080808080808080;
  auto has_zero = [](std::uint64_t v) { return (v - ONES) & ~v & HIGHS; };
  return ((x & HIGHS) | has_zero(x ^ (ONES * '"')) | has_zero(x ^ (ONES * '\\')) | ((x - ONES * 0x20) & ~x & HIGHS)) !=
         0;
}

// Writes `text` as a JSON string at `at`, which has room for 6 bytes a
// byte and the quotes; returns the end.
char* put_json_string(char* at, std::string_view text) {
  const char* s = text.data();
  const std::size_t n = text.size();
  *at++ = '"';
  std::size_t i = 0;
  while (i < n) {
    for (std::uint64_t x; i + 8 <= n; i += 8, at += 8) {
      std::memcpy(&x, s + i, 8);
      if (has_special_byte(x)) break;
      std::memcpy(at, &x, 8);
    }
    while (i < n && PLAIN_BYTES[static_cast<unsigned char>(s[i])]) *at++ = s[i++];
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
  return at;
}

}  // namespace

void append_json_string(std::string& out, std::string_view text) {
  const std::size_t start = out.size();
  out.resize(start + 6 * text.size() + 2);
  out.resize(static_cast<std::size_t>(put_json_string(&out[start], text) - out.data()));
}

namespace {

// A JSON line written through a cursor into room made for the whole
// reading at once.
class JsonCursor {
 public:
  explicit JsonCursor(std::string& buffer) : buffer_(buffer), at_(buffer.data()) {}

  // Makes room for `size` more bytes.
  void reserve(std::size_t size) {
    const std::size_t used = length();
    if (buffer_.size() - used >= size) return;
    buffer_.resize(std::max(2 * buffer_.size(), used + size));
    at_ = buffer_.data() + used;
  }
  std::size_t length() const { return static_cast<std::size_t>(at_ - buffer_.data()); }

  template <std::size_t N>
  void put(const char (&constant)[N]) {
    std::memcpy(at_, constant, N - 1);
    at_ += N - 1;
  }
  void put(std::string_view text) {
    if (text.empty()) return;
    std::memcpy(at_, text.data(), text.size());
    at_ += text.size();
  }
  void put_string(std::string_view text) { at_ = put_json_string(at_, text); }
  // A text known to hold only bytes that a JSON string keeps as they are.
  void put_plain_string(std::string_view text) {
    *at_++ = '"';
    put(text);
    *at_++ = '"';
  }
  void put_number(int value) { at_ = std::to_chars(at_, at_ + 12, value).ptr; }
  // Three decimals: enough to order readings, the same on every run.
  void put_score(double value) {
    at_ = std::to_chars(at_, at_ + 32, value, std::chars_format::fixed, 3).ptr;
  }

 private:
  std::string& buffer_;
  char* at_;
};

// The texts of a reading but its morphemes, escaped, and their members fit
// in this; it is made before the morphemes and again after them, and each
// morpheme makes its own.
std::size_t reading_bound(const Reading& reading, const ReadingGrammar& g) {
  return 6 * (reading.english.size() + g.lemma.size() + g.segments.size() + g.gloss.size() + g.readable.size()) + 320;
}

std::size_t morpheme_bound(const Morpheme& m, std::string_view label) {
  return 6 * (m.form.size() + m.gloss.size() + m.object_gloss.size() + label.size()) + 128;
}

bool is_plain(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return PLAIN_BYTES[static_cast<unsigned char>(c)]; });
}

// The word and the texts made of its letters (forms, lemma, segments,
// suggestions): in pIqaD when asked for, and without escapes where the
// word needs none. A pIqaD text is at most three times its Latin letters,
// within the room made for escapes.
class WordParts {
 public:
  WordParts(Script script, std::string& spelled, bool plain_word)
      : script_(script), spelled_(spelled), plain_(plain_word) {}

  void put(JsonCursor& out, std::string_view latin) {
    if (script_ == Script::Piqad) {
      spelled_.clear();
      append_piqad(spelled_, latin);
      return out.put_string(spelled_);
    }
    if (plain_) return out.put_plain_string(latin);
    out.put_string(latin);
  }

 private:
  Script script_;
  std::string& spelled_;
  bool plain_;
};

void put_reading(JsonCursor& out, const WordGrammar& grammar, std::size_t i, WordParts& parts) {
  auto put_word_part = [&](std::string_view text) { parts.put(out, text); };
  const Reading reading = grammar.reading(i);
  const ReadingGrammar& g = grammar.grammar(i);
  out.reserve(reading_bound(reading, g));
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
    out.reserve(morpheme_bound(m, grammar.label(i, n)));
    if (n > 0) out.put(",");
    out.put("{\"form\":");
    put_word_part(m.form);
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
    out.put_string(grammar.label(i, n++));
    out.put("}");
  }
  out.reserve(reading_bound(reading, g));
  out.put("],\"lemma\":");
  put_word_part(g.lemma);
  out.put(",\"pos\":\"");
  out.put(g.pos());  // lower-case letters
  if (g.compound) {
    out.put("\",\"compound\":true,\"segments\":");
  } else {
    out.put("\",\"compound\":false,\"segments\":");
  }
  put_word_part(g.segments);
  out.put(",\"gloss\":");
  out.put_string(g.gloss);
  out.put(",\"readable\":");
  out.put_string(g.readable);
  out.put(",\"score\":");
  out.put_score(g.score);
  out.put(",\"rank\":");
  out.put_number(g.rank);
  out.put("}");
}

}  // namespace

void JsonLines::append_word(std::string& out, std::string_view word, const WordGrammar& grammar,
                            std::string_view written, const std::vector<std::string>& suggestions) {
  JsonCursor line(buffer_);
  WordParts parts(script_, spelled_, is_plain(word));
  line.reserve(6 * (word.size() + written.size()) + 48);
  line.put("{\"word\":");
  parts.put(line, word);
  const std::string_view shown = script_ == Script::Piqad ? std::string_view(spelled_) : word;
  if (written != shown) {
    line.put(",\"written\":");
    line.put_string(written);
  }
  line.put(",\"readings\":[");
  for (std::size_t i = 0; i < grammar.size(); ++i) {
    if (i > 0) {
      line.reserve(1);
      line.put(",");
    }
    put_reading(line, grammar, i, parts);
  }
  line.reserve(3);
  line.put("]");
  if (grammar.size() == 0) {
    line.reserve(17);
    line.put(",\"suggestions\":[");
    for (std::size_t i = 0; i < suggestions.size(); ++i) {
      line.reserve(6 * suggestions[i].size() + 3);
      if (i > 0) line.put(",");
      parts.put(line, suggestions[i]);
    }
    line.reserve(1);
    line.put("]");
  }
  line.reserve(2);
  line.put("}\n");
  out.append(buffer_.data(), line.length());
}

}  // namespace dralvex
