#include "analysis/leipzig_gloss.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>

namespace dralvex {

namespace {

// What a mark of a gloss does to it. The translations use the marks of
// their own scripts beside the ASCII ones.
enum class MarkKind { Sense, Gap, Opening, Closing };

struct GlossMark {
  std::string_view bytes;
  MarkKind kind;
};

constexpr GlossMark MARKS[] = {
    {",", MarkKind::Sense},       {";", MarkKind::Sense},
    {"\xE3\x80\x81", MarkKind::Sense},  // 、 ideographic comma
    {"\xEF\xBC\x8C", MarkKind::Sense},  // ， fullwidth comma
    {"\xEF\xBC\x9B", MarkKind::Sense},  // ； fullwidth semicolon
    {"\xD8\x8C", MarkKind::Sense},      // ، Arabic comma
    {"\xD8\x9B", MarkKind::Sense},      // ؛ Arabic semicolon
    {"(", MarkKind::Opening},     {"[", MarkKind::Opening},  {"{", MarkKind::Opening},
    {"\xEF\xBC\x88", MarkKind::Opening},  // （
    {")", MarkKind::Closing},     {"]", MarkKind::Closing},  {"}", MarkKind::Closing},
    {"\xEF\xBC\x89", MarkKind::Closing},  // ）
    {" ", MarkKind::Gap},  {"\t", MarkKind::Gap}, {"\n", MarkKind::Gap}, {"\v", MarkKind::Gap},
    {"\f", MarkKind::Gap}, {"\r", MarkKind::Gap}, {"-", MarkKind::Gap},  {"?", MarkKind::Gap},
    {"!", MarkKind::Gap},  {"/", MarkKind::Gap},  {":", MarkKind::Gap},  {"\"", MarkKind::Gap},
    {".", MarkKind::Gap},
    {"\xE3\x80\x8A", MarkKind::Gap},  // 《 and 》, which set off a name
    {"\xE3\x80\x8B", MarkKind::Gap},
    {"\xE3\x80\x82", MarkKind::Gap},  // 。
    {"\xEF\xBC\x9F", MarkKind::Gap},  // ？
    {"\xEF\xBC\x81", MarkKind::Gap},  // ！
};

// For each byte, the mark it is when it is a mark of one byte (its row of
// MARKS), NONE for a byte that is no mark, SEVERAL for the first byte of a
// longer one: most bytes are told by one look.
constexpr std::int16_t NONE = -1;
constexpr std::int16_t SEVERAL = -2;
constexpr std::array<std::int16_t, 256> marks_by_byte() {
  std::array<std::int16_t, 256> rows{};
  for (std::int16_t& row : rows) row = NONE;
  for (std::size_t i = 0; i < std::size(MARKS); ++i) {
    const auto byte = static_cast<unsigned char>(MARKS[i].bytes[0]);
    rows[byte] = MARKS[i].bytes.size() == 1 ? static_cast<std::int16_t>(i) : SEVERAL;
  }
  return rows;
}
constexpr std::array<std::int16_t, 256> MARKS_BY_BYTE = marks_by_byte();

// The mark at the start of `text` (not empty), or null.
const GlossMark* mark_at(std::string_view text) {
  const std::int16_t row = MARKS_BY_BYTE[static_cast<unsigned char>(text[0])];
  if (row >= 0) return &MARKS[row];
  if (row == NONE) return nullptr;
  for (const GlossMark& mark : MARKS)
    if (mark.bytes.size() > 1 && text.substr(0, mark.bytes.size()) == mark.bytes) return &mark;
  return nullptr;
}

// Where the bracket opened at `open` closes (nesting counted), or npos.
std::size_t closing_of(std::string_view text, std::size_t open) {
  int depth = 0;
  for (std::size_t i = open; i < text.size(); ++i) {
    const GlossMark* mark = mark_at(text.substr(i));
    if (mark == nullptr) continue;
    if (mark->kind == MarkKind::Opening) ++depth;
    if (mark->kind == MarkKind::Closing && --depth == 0) return i + mark->bytes.size() - 1;
    i += mark->bytes.size() - 1;
  }
  return std::string_view::npos;
}

// The first sense: up to the first separator of senses outside brackets,
// or a question or exclamation mark that more words follow ("how many? how
// much?").
std::string_view first_sense(std::string_view gloss) {
  int depth = 0;
  for (std::size_t i = 0; i < gloss.size(); ++i) {
    if (MARKS_BY_BYTE[static_cast<unsigned char>(gloss[i])] == NONE) continue;
    const GlossMark* mark = mark_at(gloss.substr(i));
    if (mark == nullptr) continue;
    if (mark->kind == MarkKind::Opening) ++depth;
    if (mark->kind == MarkKind::Closing && depth > 0) --depth;
    if (depth == 0 && mark->kind == MarkKind::Sense) return gloss.substr(0, i);
    const char c = gloss[i];
    if (depth == 0 && (c == '?' || c == '!') && i + 1 < gloss.size() && gloss[i + 1] == ' ' &&
        gloss.find_first_not_of(' ', i + 1) != std::string_view::npos)
      return gloss.substr(0, i);
    i += mark->bytes.size() - 1;
  }
  return gloss;
}

// Appends the words of `text` joined by "."; with `skip_brackets` what a
// pair of brackets holds is left out. False, with nothing appended, when
// there was no word.
bool append_words(std::string_view text, bool skip_brackets, std::string& out) {
  bool gap = false, any = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const GlossMark* mark =
        MARKS_BY_BYTE[static_cast<unsigned char>(text[i])] == NONE ? nullptr : mark_at(text.substr(i));
    if (skip_brackets && mark != nullptr && mark->kind == MarkKind::Opening) {
      const std::size_t close = closing_of(text, i);
      i = close != std::string_view::npos ? close : i + mark->bytes.size() - 1;
      gap = true;
      continue;
    }
    if (mark != nullptr) {  // every other mark stands between words
      i += mark->bytes.size() - 1;
      gap = true;
      continue;
    }
    if (gap && any) out += '.';
    gap = false;
    any = true;
    out += text[i];
  }
  return any;
}

}  // namespace

void append_leipzig_gloss(std::string_view gloss, std::string& out) {
  const std::string_view sense = first_sense(gloss);
  if (!append_words(sense, true, out)) append_words(sense, false, out);
}

bool is_leipzig_gloss(std::string_view gloss) {
  if (gloss.empty() || gloss.front() == '.' || gloss.back() == '.') return false;
  for (std::size_t i = 0; i < gloss.size(); ++i) {
    if (gloss[i] == '.') {
      if (gloss[i + 1] == '.') return false;
      continue;
    }
    // Most bytes are no mark, told by their row alone.
    if (MARKS_BY_BYTE[static_cast<unsigned char>(gloss[i])] == NONE) continue;
    if (mark_at(gloss.substr(i)) != nullptr) return false;
  }
  return true;
}

}  // namespace dralvex
