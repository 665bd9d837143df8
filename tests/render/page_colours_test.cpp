// The reading page's colours: each kind's is the page's shade of the
// terminal colour the table of kinds gives it, of the same hue, legible on
// every background of its mode, and the one the style sheet names; the
// style and script are named by their true SHA-256.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "analysis/result_kinds.h"
#include "render/page_assets.h"
#include "render/page_colours.h"
#include "render/sha256.h"

namespace dralvex {
namespace {

// Red, green and blue, each from 0 to 1.
struct Rgb {
  double r, g, b;
};

// Takes "#rrggbb", the # included in the seven characters: "#ff8000" gives 1, 128/255 and 0.
Rgb parse(std::string_view hex) {
  EXPECT_EQ(hex.size(), 7u) << hex;
  const long value = std::strtol(std::string(hex.substr(1)).c_str(), nullptr, 16);
  return {((value >> 16) & 255) / 255.0, ((value >> 8) & 255) / 255.0, (value & 255) / 255.0};
}

// The relative luminance of WCAG, 0 for black and 1 for white. The channels are made linear first,
// because sRGB values are not proportional to light.
double luminance(std::string_view hex) {
  auto linear = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
  const Rgb c = parse(hex);
  return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
}

// The WCAG contrast ratio, whichever colour comes first: 1 for equal colours, 1.05 / 0.05 = 21 for
// black and white.
double contrast(std::string_view a, std::string_view b) {
  const double la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The hue in degrees, from 0 up to but not including 360. The channels must not all be equal,
// since their span is the divisor.
double hue(std::string_view hex) {
  const Rgb c = parse(hex);
  const double high = std::max({c.r, c.g, c.b}), low = std::min({c.r, c.g, c.b}), span = high - low;
  double h = high == c.r ? std::fmod((c.g - c.b) / span, 6.0) : high == c.g ? (c.b - c.r) / span + 2 : (c.r - c.g) / span + 4;
  // With red highest the hue can be negative: "#ff0080" gives about -0.5 sixths, so -30 degrees,
  // which becomes 330.
  return std::fmod(h * 60 + 360, 360);
}

// The hue the terminal's colours 31 to 36 stand for.
double terminal_hue(std::string_view sequence) {
  const int colour = sequence[3] - '0';  // "\x1b[3Nm"
  // Indexed by the last digit of the colour, so the first 0 only fills the place of a digit that
  // is not used: "\x1b[36m" gives 6 and so 180, cyan.
  const double hues[] = {0, 0, 120, 60, 240, 300, 180};
  return hues[colour];
}

TEST(PageColours, EachKindInItsTerminalColourLegibleInBothModes) {
  for (const KindRow& row : KINDS) {
    if (row.colour.empty()) continue;
    const PageShade* shade = page_shade(row.colour);
    ASSERT_NE(shade, nullptr) << row.page_class;
    // Rows that share a page class must share a colour, because the style sheet has one variable
    // for a class.
    for (const KindRow& other : KINDS) {
      if (other.page_class != row.page_class || other.colour.empty()) continue;
      EXPECT_EQ(other.colour, row.colour) << row.page_class;
    }
  }
  for (const PageShade& shade : PAGE_SHADES) {
    for (const ThemeIndex theme : {LightTheme, DarkTheme}) {
      const std::string_view colour = theme == LightTheme ? shade.light : shade.dark;
      const double off = std::fabs(hue(colour) - terminal_hue(shade.terminal));
      // Hues lie on a circle: 350 and 0 differ by 350 one way but by 10 the other, and the shorter
      // way counts.
      EXPECT_LT(std::min(off, 360 - off), 30) << colour;
      const PageTheme& page = PAGE_THEMES[theme];
      // 4.5 is the ratio WCAG asks for text of normal size at level AA.
      for (const std::string_view background : {page.paper, page.panel, page.mark})
        EXPECT_GE(contrast(colour, background), 4.5) << colour << " on " << background;
    }
  }
  for (const PageTheme& page : PAGE_THEMES) {
    for (const std::string_view background : {page.paper, page.panel, page.mark})
      EXPECT_GE(contrast(page.ink, background), 4.5) << page.ink << " on " << background;
  }
}

// The style sheet names each kind's shade, the light ones first and the
// dark ones for a dark screen.
TEST(PageColours, TheStyleSheetTakesThemFromTheTable) {
  const std::string style = page_assets().style;
  const std::size_t dark = style.find("@media (prefers-color-scheme: dark)");
  ASSERT_NE(dark, std::string::npos);
  for (const KindRow& row : KINDS) {
    if (row.colour.empty()) continue;
    const PageShade& shade = *page_shade(row.colour);
    const std::string variable = "--" + std::string(row.page_class) + ": ";
    // A missing variable fails here too: find() then returns npos, which is not less than any
    // position.
    EXPECT_LT(style.find(variable + std::string(shade.light) + ";"), dark) << variable;
    EXPECT_NE(style.find(variable + std::string(shade.dark) + ";", dark), std::string::npos) << variable;
    // The rule names the variable and not a colour, so the same rule serves both modes.
    EXPECT_NE(style.find("." + std::string(row.page_class) + " { color: var(--" + std::string(row.page_class) + "); }"),
              std::string::npos);
  }
}

TEST(Sha256, KnownDigestsAcrossTheBlockBounds) {
  // The lengths lie around the padding, which takes at least 9 bytes: 55 bytes still fit one
  // 64-byte block, 56 need a second, 64 fill one before any padding, and 119 are the most that fit
  // two.
  const std::pair<std::string, std::string_view> cases[] = {
      {"", "47DEQpj8HBSa+/TImW+5JCeuQeRkm5NMpJWZG3hSuFU="},
      {"abc", "ungWv48Bz+pBQUDeXa4iI7ADYaOWF3qctBD/YfIAFa0="},
      {std::string(55, 'a'), "n0OQ+NMMLdkuyfCVtl4rmumwqSWlJY4kHJ8ekQ9zQxg="},
      {std::string(56, 'a'), "s1Q5pKxvCUi21vnjxq8PX1kM4g8b3nCQ73lwaG7Gc4o="},
      {std::string(64, 'a'), "/+BU/nrgy23GXDr5th1SCfQ5hR20PQulmXM33xVGaOs="},
      {std::string(119, 'a'), "MeulHDE6XAgiat8Y1KNZz9/Y0ugWsT9K+VL36mWE3Ps="},
      {std::string(1000, 'a'), "Qe3s5C1j6Nm/UVqbppMuHCDLyfWl0TRkWttdsblzfqM="},
  };
  for (const auto& [text, digest] : cases) EXPECT_EQ(sha256_base64(text), digest) << text.size();
  // Three bytes fill four characters; two leave one "=" and one leaves two.
  const std::uint8_t bytes[] = {0x00, 0xFF, 0x10};
  EXPECT_EQ(base64(bytes, 3), "AP8Q");
  EXPECT_EQ(base64(bytes, 2), "AP8=");
  EXPECT_EQ(base64(bytes, 1), "AA==");
}

}  // namespace
}  // namespace dralvex
