#include "render/json_lines.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <cmath>
#include <cstring>

#include "io/word_hash.h"
#include "render/json_string.h"

namespace dralvex {

namespace {

// "00" to "99", two digits a number below 100.
constexpr std::array<char, 200> digit_pairs() {
  std::array<char, 200> pairs{};
  for (std::size_t i = 0; i < 100; ++i) {
    pairs[2 * i] = static_cast<char>('0' + i / 10);
    pairs[2 * i + 1] = static_cast<char>('0' + i % 10);
  }
  return pairs;
}
constexpr std::array<char, 200> DIGIT_PAIRS = digit_pairs();

char* put_pair(char* at, std::uint32_t below_100) {
  std::memcpy(at, DIGIT_PAIRS.data() + 2 * below_100, 2);
  return at + 2;
}

}  // namespace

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
  const std::uint32_t thousandths = whole + (fraction > 0.5 ? 1 : 0);
  if (std::signbit(value)) *at++ = '-';
  const std::uint32_t units = thousandths / 1000, decimals = thousandths % 1000;
  if (units < 10) {
    *at++ = static_cast<char>('0' + units);
  } else if (units < 100) {
    at = put_pair(at, units);
  } else {
    at = std::to_chars(at, end, units).ptr;
  }
  at[0] = '.';
  at[1] = static_cast<char>('0' + decimals / 100);
  put_pair(at + 2, decimals % 100);
  return at + 4;
}

namespace {

// Room for the names and signs of each group of a reading, with some to
// spare; the texts' room is added to them.
constexpr std::size_t NAMES_ROOM = 64;

// Names of a line made once from the tables, so that each is one copy of
// a fixed size: the start of a reading by its kind's row, and the part of
// speech with whether it is a compound.
struct Names {
  static constexpr std::size_t BYTES = 64;  // copied whole: bytes past `size` are overwritten after
  char bytes[BYTES];
  std::size_t size;
};
constexpr Names joined(std::string_view first, std::string_view second, std::string_view third) {
  Names names{};
  for (const std::string_view text : {first, second, third})
    for (const char c : text) names.bytes[names.size++] = c;
  return names;
}
constexpr std::array<Names, std::size(KINDS)> reading_starts() {
  std::array<Names, std::size(KINDS)> starts{};
  for (std::size_t row = 0; row < std::size(KINDS); ++row) starts[row] = joined("{\"tag\":\"", KINDS[row].tag, "\",\"english\":");
  return starts;
}
constexpr auto READING_STARTS = reading_starts();
constexpr std::array<Names, 2 * std::size(PARTS_OF_SPEECH)> part_names() {
  std::array<Names, 2 * std::size(PARTS_OF_SPEECH)> names{};
  for (std::size_t part = 0; part < std::size(PARTS_OF_SPEECH); ++part) {
    names[2 * part] = joined(",\"pos\":\"", PARTS_OF_SPEECH[part].name, "\",\"compound\":false,\"segments\":");
    names[2 * part + 1] = joined(",\"pos\":\"", PARTS_OF_SPEECH[part].name, "\",\"compound\":true,\"segments\":");
  }
  return names;
}
constexpr auto PART_NAMES = part_names();
static_assert(NAMES_ROOM >= Names::BYTES);
template <std::size_t N>
constexpr std::size_t longest(const std::array<Names, N>& names) {
  std::size_t most = 0;
  for (const Names& n : names) most = n.size > most ? n.size : most;
  return most;
}
// What follows a reading's start in its group.
static_assert(longest(READING_STARTS) + sizeof(",\"warning\":false,\"morphemes\":[") <= NAMES_ROOM);

// A JSON line, written in place in the output's buffer, its room taken a
// few KiB at a time. Each group of pieces first reserves the most room it
// can take; the pieces then write without a check. Its methods are inline
// throughout, so that where it writes stays in registers.
class JsonLine {
 public:
  explicit JsonLine(Output& out)
      : out_(out), text_(out.buffer()), first_(text_.room(ROOM)), at_(first_), end_(first_ + ROOM) {}
  JsonLine(const JsonLine&) = delete;
  JsonLine& operator=(const JsonLine&) = delete;
  ~JsonLine() { text_.advance(static_cast<std::size_t>(at_ - first_)); }

  // Makes sure of room for `bytes` more.
  [[gnu::always_inline]] void reserve(std::size_t bytes) {
    if (__builtin_expect(bytes > static_cast<std::size_t>(end_ - at_), 0)) {
      text_.advance(static_cast<std::size_t>(at_ - first_));
      const std::size_t room = bytes > ROOM ? bytes : ROOM;
      first_ = at_ = text_.room(room);
      end_ = first_ + room;
    }
  }

  template <std::size_t N>
  [[gnu::always_inline]] void put(const char (&constant)[N]) {
    std::memcpy(at_, constant, N - 1);
    at_ += N - 1;
  }
  [[gnu::always_inline]] void put(char c) { *at_++ = c; }
  [[gnu::always_inline]] void put(std::string_view text) { at_ = TextBuffer::put(at_, text); }
  // In NAMES_ROOM, which the group reserved.
  [[gnu::always_inline]] void put(const Names& names) {
    std::memcpy(at_, names.bytes, Names::BYTES);
    at_ += names.size;
  }
  // The same for a text that is seldom short, 16 bytes at a time (the
  // last 16 overlapping those before), with no call.
  [[gnu::always_inline]] void put_long(std::string_view text) {
    const std::size_t n = text.size();
    if (n < 16) return put(text);
    for (std::size_t i = 0; i + 16 < n; i += 16) std::memcpy(at_ + i, text.data() + i, 16);
    std::memcpy(at_ + n - 16, text.data() + n - 16, 16);
    at_ += n;
  }
  // At most json_string_room(text.size()) bytes.
  [[gnu::always_inline]] void put_string(std::string_view text) { at_ = put_json_string(at_, text); }
  static constexpr std::size_t NUMBER_ROOM = 12;
  [[gnu::always_inline]] void put_number(int value) { at_ = std::to_chars(at_, at_ + NUMBER_ROOM, value).ptr; }
  // Three decimals: enough to order readings, the same on every run.
  static constexpr std::size_t SCORE_ROOM = 400;  // the longest fixed form of a double
  [[gnu::always_inline]] void put_score(double value) { at_ = put_fixed3(value, at_, at_ + SCORE_ROOM); }

  // Begins the line with the word in the run's script, and gives it so
  // (valid until the next spelled()); from then on the texts made of its
  // letters are spelled as it was.
  [[gnu::always_inline]] std::string_view put_word(std::string_view latin) {
    const bool latin_script = out_.script() == Script::Latin;
    const std::string_view word = latin_script ? latin : out_.in_script(latin);
    reserve(NAMES_ROOM + json_string_room(word.size()));
    put("{\"word\":");
    *at_ = '"';
    latin_word_ = latin_script && copy_plain(at_ + 1, word);
    if (!latin_word_) {
      put_string(word);
      return word;
    }
    at_[word.size() + 1] = '"';
    at_ += word.size() + 2;
    return word;
  }
  // A text made of the word's letters (forms, lemma, segments,
  // suggestions), in the run's script, valid until the next one.
  [[gnu::always_inline]] std::string_view spelled(std::string_view latin) {
    return latin_word_ ? latin : out_.in_script(latin);
  }
  // Writes what spelled() gave, in at most json_string_room(text.size())
  // bytes: a word that needed no escape in Latin letters, nor do its parts.
  [[gnu::always_inline]] void put_spelled(std::string_view text) {
    if (!latin_word_) return put_string(text);
    *at_ = '"';
    at_ = TextBuffer::put(at_ + 1, text);
    *at_++ = '"';
  }

 private:
  static constexpr std::size_t ROOM = 4096;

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
  out.reserve(NAMES_ROOM + json_string_room(reading.english.size()));
  out.put(READING_STARTS[static_cast<std::size_t>(&kind_row(reading.kind) - KINDS)]);
  out.put_string(reading.english);
  if (reading.warning) {
    out.put(",\"warning\":true,\"morphemes\":[");
  } else {
    out.put(",\"warning\":false,\"morphemes\":[");
  }
  std::size_t n = 0;
  for (const Morpheme& m : reading.morphemes) {
    const std::string_view object = objects.after_form(m, analysis.label(i, n));
    const std::string_view form = out.spelled(m.form);
    out.reserve(NAMES_ROOM + json_string_room(form.size()) + object.size());
    if (n++ > 0) out.put(',');
    out.put("{\"form\":");
    out.put_spelled(form);
    out.put_long(object);
  }
  const std::string_view lemma = out.spelled(g.lemma);
  out.reserve(NAMES_ROOM + json_string_room(lemma.size()));
  out.put("],\"lemma\":");
  out.put_spelled(lemma);
  const std::string_view segments = out.spelled(g.segments);
  out.reserve(NAMES_ROOM + json_string_room(segments.size()));
  out.put(PART_NAMES[2 * static_cast<std::size_t>(g.part) + (g.compound ? 1 : 0)]);
  out.put_spelled(segments);
  out.reserve(2 * NAMES_ROOM + json_string_room(g.gloss.size()) + json_string_room(g.readable.size()) +
              JsonLine::SCORE_ROOM + JsonLine::NUMBER_ROOM);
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
      out.reserve(NAMES_ROOM + json_string_room(w->code.size()) + json_string_room(w->text.size()));
      if (w != *g.warnings.begin()) out.put(',');
      out.put("{\"code\":");
      out.put_string(w->code);
      out.put(",\"text\":");
      out.put_string(w->text);
      out.put('}');
    }
    out.reserve(NAMES_ROOM);
    out.put(']');
  }
  out.put('}');
}

}  // namespace

void JsonRenderer::word(const WordAnalysis& analysis, Output& out) {
  JsonLine line(out);
  const std::string_view word = line.put_word(analysis.word());
  const std::string_view written = analysis.written();
  if (written.size() != word.size() || !same_word_bytes(written.data(), word.data(), word.size())) {
    line.reserve(NAMES_ROOM + json_string_room(written.size()));
    line.put(",\"written\":");
    line.put_string(written);
  }
  line.reserve(NAMES_ROOM);
  line.put(",\"readings\":[");
  for (std::size_t i = 0; i < analysis.size(); ++i) {
    if (i > 0) {
      line.reserve(1);
      line.put(',');
    }
    put_reading(line, analysis, i, morphemes_);
  }
  line.reserve(NAMES_ROOM);
  line.put(']');
  if (!analysis.found()) {
    line.put(",\"suggestions\":[");
    const std::vector<std::string>& suggestions = analysis.suggestions();
    for (std::size_t i = 0; i < suggestions.size(); ++i) {
      const std::string_view suggestion = line.spelled(suggestions[i]);
      line.reserve(1 + json_string_room(suggestion.size()));
      if (i > 0) line.put(',');
      line.put_spelled(suggestion);
    }
    line.reserve(NAMES_ROOM);
    line.put(']');
  }
  line.put("}\n");
}

}  // namespace dralvex
