/*
 * Appends numbers in decimal and spells Klingon words in the run's script.
 */
#include "render/output.h"

#include <charconv>

namespace dralvex {

void Output::number(std::uint64_t value) {
  // The largest 64-bit value has 20 digits, so the conversion cannot fail.
  char digits[24];
  const char* end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  text_.append(digits, static_cast<std::size_t>(end - digits));
}

void Output::klingon(std::string_view latin) { append_in_script(text_, latin, script_); }

std::string_view Output::spelled(std::string_view latin) {
  if (!spelled_) spelled_.emplace();
  spelled_->clear();
  append_piqad(*spelled_, latin);
  return spelled_->view();
}

}  // namespace dralvex
