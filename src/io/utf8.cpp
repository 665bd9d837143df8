/*
 * Checks UTF-8 one sequence at a time, by what its lead byte allows. utf8_prefix counts the bytes
 * that fit, utf8_sequence accepts only a full count, and utf8_whole_length uses both to find a
 * sequence cut off at the end of a text. utf8_code_point checks nothing and relies on a length
 * already checked.
 */
#include "io/utf8.h"

namespace dralvex {

namespace {

// The length of the UTF-8 sequence that `lead` starts (0: none), and the
// range its second byte must lie in; later bytes are 0x80-0xBF.
struct Utf8Lead {
  unsigned char length, low, high;
};
constexpr Utf8Lead utf8_lead(unsigned char lead) {
  if (lead >= 0xC2 && lead <= 0xDF) return {2, 0x80, 0xBF};
  if (lead == 0xE0) return {3, 0xA0, 0xBF};
  // Tested before the wider 0xE1 to 0xEF range, which would let surrogates through: 0xED 0xA0
  // starts U+D800.
  if (lead == 0xED) return {3, 0x80, 0x9F};
  if (lead >= 0xE1 && lead <= 0xEF) return {3, 0x80, 0xBF};
  if (lead == 0xF0) return {4, 0x90, 0xBF};
  if (lead >= 0xF1 && lead <= 0xF3) return {4, 0x80, 0xBF};
  if (lead == 0xF4) return {4, 0x80, 0x8F};
  return {0, 0, 0};
}

}  // namespace

std::size_t utf8_prefix(std::string_view text) {
  if (text.empty()) return 0;
  const Utf8Lead lead = utf8_lead(static_cast<unsigned char>(text[0]));
  for (std::size_t i = 1; i < lead.length; ++i) {
    if (i == text.size()) return i;
    const auto c = static_cast<unsigned char>(text[i]);
    const unsigned char low = i == 1 ? lead.low : 0x80, high = i == 1 ? lead.high : 0xBF;
    if (c < low || c > high) return 0;
  }
  return lead.length;
}

std::size_t utf8_sequence(std::string_view text) {
  const std::size_t valid = utf8_prefix(text);
  return valid != 0 && valid == utf8_lead(static_cast<unsigned char>(text[0])).length ? valid : 0;
}

std::size_t utf8_whole_length(std::string_view text) {
  // A cut sequence holds at most 3 bytes, so its lead is no further back.
  for (std::size_t back = 1; back <= 3 && back <= text.size(); ++back) {
    const auto c = static_cast<unsigned char>(text[text.size() - back]);
    if ((c & 0xC0) == 0x80) continue;
    const std::string_view tail = text.substr(text.size() - back);
    return utf8_prefix(tail) == back && utf8_sequence(tail) == 0 ? text.size() - back : text.size();
  }
  return text.size();
}

char32_t utf8_code_point(std::string_view text, std::size_t length) {
  constexpr unsigned char LEAD_BITS[] = {0x7F, 0x7F, 0x1F, 0x0F, 0x07};
  // 0xE2 0x82 0xAC gives 2, then 0x82, then 0x20AC.
  char32_t code_point = static_cast<unsigned char>(text[0]) & LEAD_BITS[length];
  for (std::size_t i = 1; i < length; ++i) code_point = (code_point << 6) | (static_cast<unsigned char>(text[i]) & 0x3F);
  return code_point;
}

}  // namespace dralvex
