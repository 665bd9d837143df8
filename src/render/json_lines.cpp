#include "render/json_lines.h"

#include <charconv>
#include <cstdint>
#include <cmath>
#include <cstring>

#include "render/json_string.h"

namespace dralvex {

// By integers where the thousandths lie clear of a tie, as they nearly
// always do, else by std::to_chars itself.
char* put_fixed3(double value, char* at, char* end) {
  const double scaled = std::fabs(value) * 1000;
  // Below 2^26 the product is within 2^-27 of its exact value, so a
  // fraction that far from one half rounds the same either way.
  constexpr double EXACT_BELOW = 67108864.0, TIE_MARGIN = 1e-6;
  if (!(scaled < EXACT_BELOW)) return std::to_chars(at, end, value, std::chars_format::fixed, 3).ptr;
  const auto whole = static_cast<std::uint32_t>(scaled);  // not negative: the cut is the floor
  const double fraction = scaled - whole;
  if (std::fabs(fraction - 0.5) < TIE_MARGIN) return std::to_chars(at, end, value, std::chars_format::fixed, 3).ptr;
  std::uint32_t thousandths = whole + (fraction > 0.5 ? 1 : 0);
  if (std::signbit(value)) *at++ = '-';
  // The digits from the last: three decimals, then at least one before the point.
  const std::uint32_t units = thousandths / 1000;
  const std::size_t digits = 1 + (units >= 10) + (units >= 100) + (units >= 1000) + (units >= 10000);
  char* const last = at + digits + 3;
  for (char* d = last; d > at + digits; --d) {
    *d = static_cast<char>('0' + thousandths % 10);
    thousandths /= 10;
  }
  at[digits] = '.';
  for (char* d = at + digits; d > at;) {
    *--d = static_cast<char>('0' + thousandths % 10);
    thousandths /= 10;
  }
  return last + 1;
}

namespace {

// A JSON line, written in place in the renderer's buffer, its room taken a
// few KiB at a time; every piece first makes sure of its room. Its methods
// are inline throughout, so that where it writes stays in registers.
class JsonLine {
 public:
  JsonLine(Output& out, TextBuffer& text) : out_(out), text_(text), first_(text.room(ROOM)), at_(first_), end_(first_ + ROOM) {}
  JsonLine(const JsonLine&) = delete;
  JsonLine& operator=(const JsonLine&) = delete;
  ~JsonLine() { text_.advance(static_cast<std::size_t>(at_ - first_)); }

  template <std::size_t N>
  [[gnu::always_inline]] void put(const char (&constant)[N]) {
    make_room(N - 1);
    std::memcpy(at_, constant, N - 1);
    at_ += N - 1;
  }
  [[gnu::always_inline]] void put(char c) {
    make_room(1);
    *at_++ = c;
  }
  [[gnu::always_inline]] void put(std::string_view text) {
    make_room(text.size());
    at_ = TextBuffer::put(at_, text);
  }
  [[gnu::always_inline]] void put_string(std::string_view text) {
    make_room(json_string_room(text.size()));
    at_ = put_json_string(at_, text);
  }
  [[gnu::always_inline]] void put_number(int value) {
    constexpr std::size_t DIGITS = 12;
    make_room(DIGITS);
    at_ = std::to_chars(at_, at_ + DIGITS, value).ptr;
  }
  // Three decimals: enough to order readings, the same on every run.
  [[gnu::always_inline]] void put_score(double value) {
    constexpr std::size_t DIGITS = 400;  // the longest fixed form of a double
    make_room(DIGITS);
    at_ = put_fixed3(value, at_, at_ + DIGITS);
  }
  // The word, in the run's script; from then on the texts made of its
  // letters (put_word_part) are written as it was.
  [[gnu::always_inline]] void put_word(std::string_view latin) {
    latin_word_ = false;
    if (out_.script() == Script::Latin) {
      make_room(json_string_room(latin.size()));
      *at_ = '"';
      if (json_string_detail::copy_plain(at_ + 1, latin.data(), latin.size())) {
        latin_word_ = true;
        at_[latin.size() + 1] = '"';
        at_ += latin.size() + 2;
        return;
      }
    }
    put_string(out_.in_script(latin));
  }
  // A text made of the word's letters (forms, lemma, segments,
  // suggestions), in the run's script: a word that needed no escape in
  // Latin letters, nor do they.
  [[gnu::always_inline]] void put_word_part(std::string_view latin) {
    if (!latin_word_) return put_string(out_.in_script(latin));
    make_room(latin.size() + 2);
    *at_ = '"';
    at_ = TextBuffer::put(at_ + 1, latin);
    *at_++ = '"';
  }

 private:
  static constexpr std::size_t ROOM = 4096;

  [[gnu::always_inline]] void make_room(std::size_t bytes) {
    if (__builtin_expect(bytes > static_cast<std::size_t>(end_ - at_), 0)) {
      text_.advance(static_cast<std::size_t>(at_ - first_));
      const std::size_t room = bytes > ROOM ? bytes : ROOM;
      first_ = at_ = text_.room(room);
      end_ = first_ + room;
    }
  }

  Output& out_;
  TextBuffer& text_;
  bool latin_word_ = false;
  char* first_;  // where the room taken last begins
  char* at_;
  char* end_;
};

[[gnu::always_inline]] inline void put_reading(JsonLine& out, const WordAnalysis& analysis, std::size_t i,
                                               MorphemeJson& objects) {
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
    if (n > 0) out.put(',');
    out.put("{\"form\":");
    out.put_word_part(m.form);
    out.put(objects.after_form(m, analysis.label(i, n++)));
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
      if (w != *g.warnings.begin()) out.put(',');
      out.put("{\"code\":");
      out.put_string(w->code);
      out.put(",\"text\":");
      out.put_string(w->text);
      out.put('}');
    }
    out.put(']');
  }
  out.put('}');
}

}  // namespace

void JsonRenderer::word(const WordAnalysis& analysis, Output& out) {
  const std::string_view word = analysis.word();
  line_.clear();
  {
    JsonLine line(out, line_);
    line.put("{\"word\":");
    line.put_word(word);
    if (analysis.written() != out.in_script(word)) {
      line.put(",\"written\":");
      line.put_string(analysis.written());
    }
    line.put(",\"readings\":[");
    for (std::size_t i = 0; i < analysis.size(); ++i) {
      if (i > 0) line.put(',');
      put_reading(line, analysis, i, morphemes_);
    }
    line.put(']');
    if (!analysis.found()) {
      line.put(",\"suggestions\":[");
      const std::vector<std::string>& suggestions = analysis.suggestions();
      for (std::size_t i = 0; i < suggestions.size(); ++i) {
        if (i > 0) line.put(',');
        line.put_word_part(suggestions[i]);
      }
      line.put(']');
    }
    line.put("}\n");
  }
  out.text(line_.view());
}

}  // namespace dralvex
