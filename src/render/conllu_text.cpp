#include "render/conllu_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <vector>
#include <iterator>

#include "analysis/affix_labels.h"
#include "io/byte_lanes.h"
#include "io/text.h"
#include "io/word_hash.h"
#include "io/utf8.h"

namespace dralvex {

namespace {

struct AbbreviationFeature {
  std::string_view abbreviation;
  std::string_view name;
  std::string_view value;
};

constexpr AbbreviationFeature ABBREVIATION_FEATURES[] = {
    {"IMP", "Mood", "Imp"},       {"NEG", "Polarity", "Neg"}, {"PFV", "Aspect", "Perf"},
    {"ACCOMPL", "Aspect", "Perf"}, {"CONT", "Aspect", "Prog"}, {"PROG", "Aspect", "Prog"},
    {"PL", "Number", "Plur"},     {"LOC", "Case", "Loc"},     {"ABL", "Case", "Abl"},
    {"BEN", "Case", "Ben"},       {"POSS", "Poss", "Yes"},    {"PROX", "PronType", "Dem"},
    {"DIST", "PronType", "Dem"},  {"ORD", "NumType", "Ord"},
};

// Person and number of the subject, the object and the possessor.
enum Layer { Subject, Object, Possessor };
constexpr std::string_view PERSON_NAMES[] = {"Person", "Person[obj]", "Person[psor]"};
constexpr std::string_view NUMBER_NAMES[] = {"Number", "Number[obj]", "Number[psor]"};
constexpr std::string_view PERSON_VALUES[] = {"", "1", "2", "3"};

struct Feature {
  std::string_view name;
  std::string_view value;
};

// The features a reading has by its grammar rather than by its labels.
constexpr Feature VERBAL_NOUN = {"VerbForm", "Vnoun"};
constexpr Feature PERSONAL_PRONOUN = {"PronType", "Prs"};
constexpr Feature QUESTION_WORD = {"PronType", "Int"};
constexpr Feature READING_FEATURES[] = {VERBAL_NOUN, PERSONAL_PRONOUN, QUESTION_WORD};

constexpr char lower_case(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

constexpr bool lower_less(std::string_view a, std::string_view b) {
  for (std::size_t i = 0; i < a.size() && i < b.size(); ++i)
    if (lower_case(a[i]) != lower_case(b[i])) return lower_case(a[i]) < lower_case(b[i]);
  return a.size() < b.size();
}

constexpr bool column_order(const Feature& a, const Feature& b) {
  if (a.name != b.name) return lower_less(a.name, b.name);
  return a.value < b.value;
}

// The features one label names; a label names far fewer than CAPACITY.
class Features {
 public:
  static constexpr std::size_t CAPACITY = 32;

  void add(std::string_view name, std::string_view value) {
    if (count_ < CAPACITY) features_[count_++] = {name, value};
  }

  void add_side(const LabelSide& side, Layer layer) {
    const bool possessive = std::any_of(side.begin(), side.end(), [](const LabelElement& e) { return e.text == "POSS"; });
    if (possessive) layer = Possessor;
    for (const LabelElement& e : side) {
      if (e.kind == LabelElement::Kind::Person) {
        add(PERSON_NAMES[layer], PERSON_VALUES[e.person]);
        if (e.number != GrammaticalNumber::None)
          add(NUMBER_NAMES[layer], e.number == GrammaticalNumber::Singular ? "Sing" : "Plur");
      } else if (e.kind == LabelElement::Kind::Abbreviation) {
        for (const AbbreviationFeature& f : ABBREVIATION_FEATURES)
          if (f.abbreviation == e.text) add(f.name, f.value);
      }
    }
  }

  void add_label(std::string_view label) {
    ParsedLabel parsed;
    if (label.empty() || !parse_label(label, parsed)) return;
    add_side(parsed.subject, Subject);
    if (parsed.has_object) add_side(parsed.object, Object);
  }

  const Feature* begin() const { return features_; }
  const Feature* end() const { return features_ + count_; }

 private:
  Feature features_[CAPACITY];
  std::size_t count_ = 0;
};

// White space, and the control characters that the text line shows as white space.
bool is_blank(unsigned char c) { return is_white_space(c) || c < 0x20 || c == 0x7f; }

bool is_ascii_punctuation(unsigned char c) {
  return c > 0x20 && c < 0x7f && !is_digit(c) && !((c | 0x20) >= 'a' && (c | 0x20) <= 'z');
}

// The ASCII marks that are symbols rather than punctuation.
constexpr std::string_view ASCII_SYMBOLS = "$+<=>^`|~";

std::string_view ascii_mark_upos(char c) {
  return ASCII_SYMBOLS.find(c) != std::string_view::npos ? "SYM" : "PUNCT";
}

// A range of code points that are all punctuation or all symbols, as the
// Unicode categories P and S have them; the common blocks only.
struct MarkRange {
  char32_t first, last;
  std::string_view upos;
};

constexpr MarkRange MARK_RANGES[] = {
    {0x00A1, 0x00A1, "PUNCT"}, {0x00A2, 0x00A6, "SYM"},   {0x00A7, 0x00A7, "PUNCT"}, {0x00A8, 0x00A9, "SYM"},
    {0x00AB, 0x00AB, "PUNCT"}, {0x00AC, 0x00AC, "SYM"},   {0x00AE, 0x00B1, "SYM"},   {0x00B4, 0x00B4, "SYM"},
    {0x00B6, 0x00B7, "PUNCT"}, {0x00B8, 0x00B8, "SYM"},   {0x00BB, 0x00BB, "PUNCT"}, {0x00BF, 0x00BF, "PUNCT"},
    {0x00D7, 0x00D7, "SYM"},   {0x00F7, 0x00F7, "SYM"},   {0x2010, 0x2027, "PUNCT"}, {0x2030, 0x2043, "PUNCT"},
    {0x2044, 0x2044, "SYM"},   {0x2045, 0x2051, "PUNCT"}, {0x2052, 0x2052, "SYM"},   {0x2053, 0x205E, "PUNCT"},
    {0x20A0, 0x20C0, "SYM"},   {0x2190, 0x2307, "SYM"},   {0x2308, 0x230B, "PUNCT"}, {0x230C, 0x2328, "SYM"},
    {0x2329, 0x232A, "PUNCT"}, {0x232B, 0x23FF, "SYM"},   {0x2500, 0x2767, "SYM"},   {0x2768, 0x2775, "PUNCT"},
    {0x2794, 0x27C4, "SYM"},   {0x27C5, 0x27C6, "PUNCT"}, {0x27C7, 0x27E5, "SYM"},   {0x27E6, 0x27EF, "PUNCT"},
    {0x27F0, 0x2982, "SYM"},   {0x2983, 0x2998, "PUNCT"}, {0x2999, 0x29D7, "SYM"},   {0x29D8, 0x29DB, "PUNCT"},
    {0x29DC, 0x29FB, "SYM"},   {0x29FC, 0x29FD, "PUNCT"}, {0x29FE, 0x2BFF, "SYM"},   {0x2E00, 0x2E4F, "PUNCT"},
    {0x3001, 0x3003, "PUNCT"}, {0x3008, 0x3011, "PUNCT"}, {0x3014, 0x301F, "PUNCT"}, {0xFE10, 0xFE19, "PUNCT"},
    {0xFE30, 0xFE52, "PUNCT"}, {0xFE54, 0xFE61, "PUNCT"}, {0xFF01, 0xFF03, "PUNCT"}, {0xFF05, 0xFF0A, "PUNCT"},
    {0xFF0C, 0xFF0F, "PUNCT"}, {0xFF1A, 0xFF1B, "PUNCT"}, {0xFF1F, 0xFF20, "PUNCT"}, {0xFFE0, 0xFFEE, "SYM"},
    {0xFFFC, 0xFFFD, "SYM"},   {0x1F000, 0x1FAFF, "SYM"},
};

// The part of speech of a character that is no letter: PUNCT or SYM, or
// empty for any other (a letter of another script, say).
std::string_view mark_upos(char32_t c) {
  for (const MarkRange& range : MARK_RANGES)
    if (c >= range.first && c <= range.last) return range.upos;
  return {};
}

bool ends_sentence(std::string_view punctuation) {
  return punctuation == "." || punctuation == "?" || punctuation == "!";
}

constexpr std::string_view REPLACEMENT = "\xEF\xBF\xBD";  // U+FFFD

// The white space of Unicode beyond ASCII's and the C1 controls'.
struct SpaceRange {
  char32_t first, last;
};
constexpr SpaceRange UNICODE_SPACES[] = {
    {0x00A0, 0x00A0}, {0x1680, 0x1680}, {0x2000, 0x200A}, {0x2028, 0x2029},
    {0x202F, 0x202F}, {0x205F, 0x205F}, {0x3000, 0x3000},
};

bool is_unicode_space(char32_t c) {
  return std::any_of(std::begin(UNICODE_SPACES), std::end(UNICODE_SPACES),
                     [c](const SpaceRange& range) { return c >= range.first && c <= range.last; });
}

bool is_printable_ascii(unsigned char c) { return c >= 0x20 && c < 0x7f; }

// `text` as valid UTF-8 without control characters: a byte that starts no
// valid sequence, and a control character, become U+FFFD; white space
// beyond ASCII becomes `space`.
template <typename Text>
void append_clean(Text& out, std::string_view text, char space) {
  for (std::size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (is_printable_ascii(c)) {
      // Most of a value is: a run of it is appended at once.
      std::size_t run = i + 1;
      while (run < text.size() && is_printable_ascii(static_cast<unsigned char>(text[run]))) ++run;
      out.append(text.data() + i, run - i);
      i = run;
      continue;
    }
    if (c < 0x80) {
      out += REPLACEMENT;
      ++i;
      continue;
    }
    const std::size_t sequence = utf8_sequence(text.substr(i));
    const char32_t code_point = sequence == 0 ? 0 : utf8_code_point(text.substr(i), sequence);
    if (code_point <= 0x9f) {
      out += REPLACEMENT;
      i += sequence == 0 ? 1 : sequence;
    } else if (is_unicode_space(code_point)) {
      out += space;
      i += sequence;
    } else {
      out.append(text.substr(i, sequence));
      i += sequence;
    }
  }
}

// The bytes a MISC value keeps as they are: printable ASCII but the
// backslash and the bar, which are escaped.
constexpr std::array<bool, 256> plain_misc_bytes() {
  std::array<bool, 256> plain{};
  for (unsigned c = 0x20; c < 0x7f; ++c) plain[c] = c != '\\' && c != '|';
  return plain;
}
constexpr std::array<bool, 256> PLAIN_MISC = plain_misc_bytes();

// Whether the 8 bytes at `at` are all plain: none below 0x20, above 0x7e,
// a backslash or a bar. A false answer may be wrong (a carry between bytes),
// so it sends the bytes to the test of one byte at a time.
bool all_plain_misc(const char* at) {
  std::uint64_t x;
  std::memcpy(&x, at, sizeof x);
  const std::uint64_t above_tilde = ((x + byte_lanes<std::uint64_t>(1)) | x) & byte_lanes<std::uint64_t>(0x80);
  return (bytes_below(x, 0x20) | above_tilde | bytes_equal(x, '\\') | bytes_equal(x, '|')) == 0;
}

// A MISC value: clean as above, a backslash and a bar escaped as CoNLL-U
// tools read them. Most values are plain bytes alone, appended in runs; a
// run of bytes beyond printable ASCII is cleaned as a whole, as a valid
// UTF-8 sequence holds no ASCII byte.
void append_misc_value(TextBuffer& out, std::string_view text) {
  const char* at = text.data();
  const char* const end = at + text.size();
  while (at != end) {
    const char* run = at;
    while (end - run >= 8 && all_plain_misc(run)) run += 8;
    while (run != end && PLAIN_MISC[static_cast<unsigned char>(*run)]) ++run;
    if (run != at) out.append(at, static_cast<std::size_t>(run - at));
    if (run == end) return;
    if (*run == '\\' || *run == '|') {
      out += *run == '\\' ? "\\\\" : "\\p";
      at = run + 1;
      continue;
    }
    at = run;
    while (at != end && !is_printable_ascii(static_cast<unsigned char>(*at))) ++at;
    append_clean(out, std::string_view(run, static_cast<std::size_t>(at - run)), '.');
  }
}

// MISC items joined by "|", each left out when its value is empty.
class MiscItems {
 public:
  explicit MiscItems(TextBuffer& out) : out_(out) {}
  void item(std::string_view name, std::string_view value) {
    if (value.empty()) return;
    if (any_) out_ += '|';
    any_ = true;
    out_ += name;
    append_misc_value(out_, value);
  }
  TextBuffer& out() { return out_; }
  bool any() const { return any_; }

 private:
  TextBuffer& out_;
  bool any_ = false;
};

void append_number(TextBuffer& out, std::uint64_t value) {
  char digits[24];
  const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  out.append(digits, static_cast<std::size_t>(end - digits));
}

}  // namespace

namespace {

// Every feature a FEATS column can hold, in the order the column has them:
// by name without regard to case, then by value. A reading's features are
// a set of them, one bit a row, and the column is written from that set.
struct FeatureTable {
  static constexpr std::size_t CAPACITY = 64;
  Feature rows[CAPACITY];
  std::size_t count = 0;

  constexpr void add(std::string_view name, std::string_view value) {
    for (std::size_t i = 0; i < count; ++i)
      if (rows[i].name == name && rows[i].value == value) return;
    rows[count++] = {name, value};
  }
};

constexpr FeatureTable feature_table() {
  FeatureTable table;
  for (std::size_t layer = Subject; layer <= Possessor; ++layer) {
    for (std::size_t person = 1; person < std::size(PERSON_VALUES); ++person)
      table.add(PERSON_NAMES[layer], PERSON_VALUES[person]);
    table.add(NUMBER_NAMES[layer], "Sing");
    table.add(NUMBER_NAMES[layer], "Plur");
  }
  for (const AbbreviationFeature& f : ABBREVIATION_FEATURES) table.add(f.name, f.value);
  for (const Feature& f : READING_FEATURES) table.add(f.name, f.value);
  for (std::size_t i = 1; i < table.count; ++i)
    for (std::size_t j = i; j > 0 && column_order(table.rows[j], table.rows[j - 1]); --j) {
      const Feature moved = table.rows[j];
      table.rows[j] = table.rows[j - 1];
      table.rows[j - 1] = moved;
    }
  return table;
}

constexpr FeatureTable FEATURE_TABLE = feature_table();

// The bit of a feature in a set of them; every feature a label or a
// reading names has one.
constexpr std::uint64_t feature_bit(const Feature& f) {
  for (std::size_t i = 0; i < FEATURE_TABLE.count; ++i)
    if (FEATURE_TABLE.rows[i].name == f.name && FEATURE_TABLE.rows[i].value == f.value) return std::uint64_t{1} << i;
  return 0;
}

// A set of features as a FEATS column: Name=Value pairs joined by "|", the
// values of one name joined by ",", or "_" for none.
void append_feature_set(TextBuffer& out, std::uint64_t set) {
  if (set == 0) {
    out += '_';
    return;
  }
  std::string_view last_name;
  for (bool first = true; set != 0; set &= set - 1, first = false) {
    const Feature& f = FEATURE_TABLE.rows[__builtin_ctzll(set)];
    if (!first && f.name == last_name) {
      out += ',';
    } else {
      if (!first) out += '|';
      out += f.name;
      out += '=';
    }
    out += f.value;
    last_name = f.name;
  }
}

// What a label adds to a reading's features.
struct LabelSet {
  std::uint64_t set = 0;
};

LabelSet label_set(std::string_view label) {
  Features features;
  features.add_label(label);
  LabelSet result;
  for (const Feature& f : features) result.set |= feature_bit(f);
  return result;
}

}  // namespace

// The FEATS column of a reading: the Universal Dependencies features its
// labels name, sorted as CoNLL-U wants, or "_" for none. The features of
// each label, and the column of each set of features, are worked out once:
// the words of a text share a few hundred labels and sets. Past MAX_KEPT
// of either, one is worked out each time.
class FeatureColumns {
 public:
  void append(TextBuffer& out, const WordAnalysis& analysis, std::size_t reading) {
    std::uint64_t set = 0;
    const Reading r = analysis.reading(reading);
    for (std::size_t i = 0; i < r.morphemes.count; ++i) {
      const MorphemeRole role = r.morphemes.first[i].role;
      if (role == MorphemeRole::Stem || role == MorphemeRole::Tens || role == MorphemeRole::Multiplier) continue;
      set |= of_label(analysis.label(reading, i)).set;
    }
    const ReadingGrammar& g = analysis.grammar(reading);
    // A verb made a noun has no subject of its own to agree with.
    set |= g.verbal_noun ? VERBAL_NOUN_BIT : of_label(g.agreement).set;
    if (g.pronoun) {
      set |= PERSONAL_PRONOUN_BIT | feature_bit({PERSON_NAMES[Subject], PERSON_VALUES[g.pronoun->person]}) |
             feature_bit({NUMBER_NAMES[Subject], g.pronoun->plural ? "Plur" : "Sing"});
    }
    if (g.category == KindQuestionWord) set |= QUESTION_WORD_BIT;
    append_column(out, set);
  }

 private:
  static constexpr std::size_t MAX_KEPT = 4096;
  static constexpr std::size_t SLOTS = 2 * MAX_KEPT;  // a power of two, half of them free at most
  struct LabelSlot {
    std::uint32_t hash = 0;
    std::uint32_t at = 0, size = 0;  // of the label's text in labels_
    bool used = false;
    LabelSet features;
  };
  struct ColumnSlot {
    std::uint64_t set = 0;  // the empty set has no slot: 0 is a free one
    std::uint32_t at = 0, size = 0;  // of the column in columns_
  };

  const LabelSet& of_label(std::string_view label) {
    if (label.empty()) return NONE;
    const std::uint32_t hash = word_hash(label);
    std::size_t at = hash & (SLOTS - 1);
    for (; label_slots_[at].used; at = (at + 1) & (SLOTS - 1)) {
      const LabelSlot& slot = label_slots_[at];
      if (slot.hash == hash && std::string_view(labels_).substr(slot.at, slot.size) == label) return slot.features;
    }
    if (label_count_ == MAX_KEPT) {
      scratch_ = label_set(label);
      return scratch_;
    }
    ++label_count_;
    LabelSlot& slot = label_slots_[at];
    slot = {hash, static_cast<std::uint32_t>(labels_.size()), static_cast<std::uint32_t>(label.size()), true,
            label_set(label)};
    labels_.append(label.data(), label.size());
    return slot.features;
  }

  void append_column(TextBuffer& out, std::uint64_t set) {
    if (set == 0) {
      out += '_';
      return;
    }
    const std::uint64_t hash = set * 0x9e3779b97f4a7c15u;
    std::size_t at = static_cast<std::size_t>(hash >> 40) & (SLOTS - 1);
    for (; column_slots_[at].set != 0; at = (at + 1) & (SLOTS - 1)) {
      const ColumnSlot& slot = column_slots_[at];
      if (slot.set == set) {
        out.append(std::string_view(columns_).substr(slot.at, slot.size));
        return;
      }
    }
    const std::size_t start = out.size();
    append_feature_set(out, set);
    if (column_count_ == MAX_KEPT) return;
    ++column_count_;
    column_slots_[at] = {set, static_cast<std::uint32_t>(columns_.size()), static_cast<std::uint32_t>(out.size() - start)};
    columns_.append(out.view().substr(start));
  }

  static constexpr LabelSet NONE{};
  static constexpr std::uint64_t VERBAL_NOUN_BIT = feature_bit(VERBAL_NOUN);
  static constexpr std::uint64_t PERSONAL_PRONOUN_BIT = feature_bit(PERSONAL_PRONOUN);
  static constexpr std::uint64_t QUESTION_WORD_BIT = feature_bit(QUESTION_WORD);

  std::vector<LabelSlot> label_slots_ = std::vector<LabelSlot>(SLOTS);
  std::size_t label_count_ = 0;
  std::string labels_;  // the labels' texts
  LabelSet scratch_;
  std::vector<ColumnSlot> column_slots_ = std::vector<ColumnSlot>(SLOTS);
  std::size_t column_count_ = 0;
  std::string columns_;  // the columns' texts
};

namespace {

// What word() writes begins with the size of the form, which follows, so
// place() need not look for its end.
using FormSize = std::uint32_t;

}  // namespace

ConlluRenderer::ConlluRenderer() : feature_columns_(std::make_unique<FeatureColumns>()) {}

ConlluRenderer::~ConlluRenderer() = default;

void ConlluRenderer::word(const WordAnalysis& analysis, Output& out) {
  TextBuffer& columns = out.buffer();
  const std::size_t start = columns.size();
  for (std::size_t i = 0; i < sizeof(FormSize); ++i) columns.push_back('\0');  // inline, unlike a fill
  out.klingon(analysis.word());
  const auto form_size = static_cast<FormSize>(columns.size() - start - sizeof(FormSize));
  std::memcpy(&columns[start], &form_size, sizeof form_size);
  columns += '\t';
  if (!analysis.found()) {
    columns += "_\tX\t_\t_\t_\t_\t_\t";
    return;
  }
  const std::size_t best = analysis.ranked().front();
  const ReadingGrammar& g = analysis.grammar(best);
  out.klingon(g.lemma);
  columns += '\t';
  columns += g.upos();
  columns += '\t';
  const std::string_view tag = result_tag(analysis.reading(best).kind);
  columns += tag.empty() ? std::string_view("_") : tag;
  columns += '\t';
  feature_columns_->append(columns, analysis, best);
  columns += "\t_\t_\t_\t";
  MiscItems misc(columns);
  misc.item("Gloss=", g.gloss);
  misc.item("Segm=", out.in_script(g.segments));
  std::string codes;
  append_warning_codes(analysis.warnings(best), codes);
  misc.item("Warn=", codes);
}

void ConlluRenderer::place(const PlacedWord&, std::string_view columns, Output& out) {
  out_ = &out;
  flush_other();
  // The form, then a tab and the columns from LEMMA on, as word() made them.
  FormSize form_size;
  std::memcpy(&form_size, columns.data(), sizeof form_size);
  columns.remove_prefix(sizeof form_size);
  begin_token(columns.substr(0, form_size), false);
  lines_.append(columns);
  misc_empty_ = columns.back() == '\t';
}

void ConlluRenderer::mark(const Mark& mark, Output& out) {
  out_ = &out;
  if (mark.punctuation) {
    flush_other();
    add_token(mark.latin, mark.latin, "PUNCT", ends_sentence(mark.latin));
    return;
  }
  for (const char c : mark.latin) {
    const auto byte = static_cast<unsigned char>(c);
    if (is_blank(byte)) {
      flush_other();
      white_space(out);
      if (c == '\n') {
        if (blank_line_) end_sentence(out);
        blank_line_ = true;
      } else if (!is_white_space(byte)) {
        blank_line_ = false;
      }
      continue;
    }
    if (is_ascii_punctuation(byte)) {
      flush_other();
      add_token(std::string_view(&c, 1), std::string_view(&c, 1), ascii_mark_upos(c), false);
      continue;
    }
    // A run of digits, or of other characters, is one token, cut at a
    // character's start once it is long.
    const bool digit = is_digit(byte);
    if (!other_.empty() && (other_digits_ != digit ||
                            (other_.size() >= OTHER_TOKEN_BYTES && (byte & 0xC0) != 0x80)))
      flush_other();
    other_digits_ = digit;
    other_ += c;
  }
}

void ConlluRenderer::write_other() {
  if (other_digits_) {
    form_.clear();
    form_ += out_->in_script(other_);
    other_.clear();
    add_token(form_, form_, "NUM", false);
    return;
  }
  // Each punctuation mark and symbol is a token of its own; the characters
  // between them (letters of other scripts) one token together.
  clean_.clear();
  append_clean(clean_, other_, ' ');
  other_.clear();
  std::string_view rest = clean_;
  while (!rest.empty()) {
    if (rest[0] == ' ') {
      rest.remove_prefix(1);
      white_space(*out_);
      continue;
    }
    std::size_t run = 0;
    std::string_view upos;
    while (run < rest.size() && rest[run] != ' ') {
      const std::size_t length = std::max<std::size_t>(1, utf8_sequence(rest.substr(run)));
      upos = mark_upos(utf8_code_point(rest.substr(run), length));
      if (!upos.empty()) {
        if (run == 0) run = length;
        break;
      }
      run += length;
    }
    form_.assign(rest.substr(0, run));
    rest.remove_prefix(run);
    add_token(form_, form_, upos.empty() || form_.size() != utf8_sequence(form_) ? "X" : upos, false);
  }
}

void ConlluRenderer::white_space(Output& out) {
  if (open_token_) end_token(Next::Blank);
  // White space after . ? or ! ends the sentence now, so a pipe has it
  // before the program waits for more.
  if (closing_) end_sentence(out);
  gap_ = true;
}

void ConlluRenderer::end_input(Output& out) {
  out_ = &out;
  flush_other();
  if (open_token_) end_token(Next::End);
  end_sentence(out);
  blank_line_ = false;
}

void ConlluRenderer::end_token(Next next) {
  open_token_ = false;
  if (next == Next::Token) {
    lines_.append(misc_empty_ ? "SpaceAfter=No" : "|SpaceAfter=No");
  } else if (misc_empty_) {
    lines_.push_back('_');
  }
  lines_.push_back('\n');
}

// A token begins: the open one ends, and so does the sentence where the
// token cannot be in it; the form joins the text line, the ID and a tab
// begin its line.
void ConlluRenderer::begin_token(std::string_view form, bool final_punctuation) {
  if (open_token_) end_token(Next::Token);
  blank_line_ = false;
  if (closing_ && !final_punctuation) end_sentence(*out_);
  if (tokens_ > 0 && text_.size() + 1 + form.size() > SENTENCE_TEXT_LIMIT) end_sentence(*out_);
  closing_ = final_punctuation;
  if (tokens_ > 0 && gap_) text_.push_back(' ');
  gap_ = false;
  text_.append(form);
  ++tokens_;
  id_.count();
  lines_.append(id_.digits());
  lines_.push_back('\t');
  open_token_ = true;
}

// A token that is no word: its line to MISC, which waits for what follows.
void ConlluRenderer::add_token(std::string_view form, std::string_view lemma, std::string_view upos,
                               bool final_punctuation) {
  begin_token(form, final_punctuation);
  lines_.append(form);
  lines_.push_back('\t');
  lines_.append(lemma);
  lines_.push_back('\t');
  lines_.append(upos);
  lines_.append("\t_\t_\t_\t_\t_\t");
  misc_empty_ = true;
}

void ConlluRenderer::end_sentence(Output& out) {
  closing_ = false;
  gap_ = false;
  if (tokens_ == 0) return;
  TextBuffer& text = out.buffer();
  text += "# sent_id = ";
  append_number(text, ++sentences_);
  text += "\n# text = ";
  text += text_.view();
  text += '\n';
  out.text_gathered(lines_.view());
  out.text('\n');
  text_.clear();
  lines_.clear();
  tokens_ = 0;
  id_ = DecimalCounter();
}

}  // namespace dralvex
