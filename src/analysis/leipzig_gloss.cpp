#include "analysis/leipzig_gloss.h"

#include <cstddef>

namespace dralvex {

namespace {

constexpr std::string_view OPENING = "([{";
constexpr std::string_view CLOSING = ")]}";
constexpr std::string_view GAPS = " \t\n\v\f\r-?!,;/:\".";

bool is_gap(char c) { return GAPS.find(c) != std::string_view::npos; }
bool is_bracket(char c) {
  return OPENING.find(c) != std::string_view::npos || CLOSING.find(c) != std::string_view::npos;
}

// Where the bracket opened at `open` closes (nesting counted), or npos.
std::size_t closing_of(std::string_view text, std::size_t open) {
  int depth = 0;
  for (std::size_t i = open; i < text.size(); ++i) {
    if (OPENING.find(text[i]) != std::string_view::npos) ++depth;
    if (CLOSING.find(text[i]) != std::string_view::npos && --depth == 0) return i;
  }
  return std::string_view::npos;
}

// The first sense: up to the first comma or semicolon outside brackets.
std::string_view first_sense(std::string_view gloss) {
  int depth = 0;
  for (std::size_t i = 0; i < gloss.size(); ++i) {
    const char c = gloss[i];
    if (OPENING.find(c) != std::string_view::npos) ++depth;
    if (CLOSING.find(c) != std::string_view::npos && depth > 0) --depth;
    if (depth == 0 && (c == ',' || c == ';')) return gloss.substr(0, i);
  }
  return gloss;
}

// Writes the words of `text` joined by "."; with `skip_brackets` what a pair
// of brackets holds is left out. Null when no word was written.
char* write_words(std::string_view text, bool skip_brackets, char* out) {
  bool gap = false, any = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (skip_brackets && OPENING.find(c) != std::string_view::npos) {
      const std::size_t close = closing_of(text, i);
      if (close != std::string_view::npos) i = close;
      gap = true;
      continue;
    }
    if (is_gap(c) || is_bracket(c)) {
      gap = true;
      continue;
    }
    if (gap && any) *out++ = '.';
    gap = false;
    any = true;
    *out++ = c;
  }
  return any ? out : nullptr;
}

}  // namespace

char* write_leipzig_gloss(std::string_view gloss, char* out) {
  const std::string_view sense = first_sense(gloss);
  if (char* end = write_words(sense, true, out)) return end;
  char* end = write_words(sense, false, out);
  return end ? end : out;
}

void append_leipzig_gloss(std::string_view gloss, std::string& out) {
  const std::size_t start = out.size();
  out.resize(start + gloss.size());
  out.resize(static_cast<std::size_t>(write_leipzig_gloss(gloss, &out[0] + start) - out.data()));
}

bool is_leipzig_gloss(std::string_view gloss) {
  if (gloss.empty() || gloss.front() == '.' || gloss.back() == '.') return false;
  for (std::size_t i = 0; i < gloss.size(); ++i) {
    const char c = gloss[i];
    if (c == '.' ? gloss[i + 1] == '.' : is_gap(c) || is_bracket(c)) return false;
  }
  return true;
}

}  // namespace dralvex
