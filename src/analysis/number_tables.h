// The elements of number and time words: "maH" (tens), the multipliers and
// the closing elements, with the English each gives and a closing's
// glossing label (the other number parts are labelled by their value).
#ifndef DRALVEX_ANALYSIS_NUMBER_TABLES_H_
#define DRALVEX_ANALYSIS_NUMBER_TABLES_H_

#include <cstddef>
#include <string_view>

namespace dralvex {

struct TextPair {
  std::string_view key;
  std::string_view text;
};

// The number words that take "maH", and the English of the pair.
inline constexpr TextPair TENS[] = {
    {"wa'", "ten"},     {"cha'", "twenty"}, {"wej", "thirty"},    {"loS", "forty"},  {"vagh", "fifty"},
    {"jav", "sixty"},   {"Soch", "seventy"}, {"chorgh", "eighty"}, {"Hut", "ninety"},
};

// Each appends a blank and its text.
inline constexpr TextPair MULTIPLIERS[] = {
    {"vatlh", "hundred"}, {"SaD", "thousand"}, {"SanID", "thousand"}, {"bIp", "hundred thousand"},
    {"'uy'", "million"},
};

inline constexpr std::string_view TENS_ELEMENT = "maH";
inline constexpr std::string_view TENS_ELEMENT_GLOSS = "ten";

enum class Rendering {
  Append,   // a blank and the gloss after the number
  Ordinal,  // "th" after the number, a final "y" becoming "ie"
};

struct ClosingElement {
  std::string_view element;
  Rendering rendering;
  std::string_view gloss;
  std::string_view label;
  const TextPair* specials;  // whole words with a fixed text
  std::size_t special_count;
};

inline constexpr TextPair LES_WORDS[] = {{"wa'leS", "tomorrow"}};
inline constexpr TextPair HU_WORDS[] = {{"wa'Hu'", "yesterday"}};
inline constexpr TextPair NEM_WORDS[] = {{"wa'nem", "next year"}};
inline constexpr TextPair BEN_WORDS[] = {{"wa'ben", "last year"}};
inline constexpr TextPair DICH_WORDS[] = {
    {"wa'DIch", "first"}, {"cha'DIch", "second"},  {"wejDIch", "third"},
    {"vaghDIch", "fifth"}, {"chorghDIch", "eighth"}, {"HutDIch", "ninth"},
};
inline constexpr TextPair LOGH_WORDS[] = {{"wa'logh", "once"}, {"cha'logh", "twice"}};

template <std::size_t N>
constexpr ClosingElement closing(std::string_view element, Rendering rendering, std::string_view gloss,
                                 std::string_view label, const TextPair (&specials)[N]) {
  return {element, rendering, gloss, label, specials, N};
}

inline constexpr ClosingElement CLOSING_ELEMENTS[] = {
    closing("leS", Rendering::Append, "days from now", "days.from.now", LES_WORDS),
    closing("Hu'", Rendering::Append, "days ago", "days.ago", HU_WORDS),
    closing("nem", Rendering::Append, "years from now", "years.from.now", NEM_WORDS),
    closing("ben", Rendering::Append, "years ago", "years.ago", BEN_WORDS),
    closing("DIch", Rendering::Ordinal, "ordinal", "ORD", DICH_WORDS),
    closing("logh", Rendering::Append, "times", "times", LOGH_WORDS),
};

// The row of `rows` whose key is `key`, or null.
inline const TextPair* find_key(const TextPair* rows, std::size_t count, std::string_view key) {
  for (std::size_t i = 0; i < count; ++i)
    if (rows[i].key == key) return &rows[i];
  return nullptr;
}

}  // namespace dralvex

#endif  // DRALVEX_ANALYSIS_NUMBER_TABLES_H_
