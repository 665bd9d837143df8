// The reading page's colours. A kind's colour is the one its row of KINDS
// gives the terminal; PAGE_SHADES says how each of those terminal colours
// looks on the page, in light and in dark mode, so the page and the
// terminal agree (nouns green, verbs cyan, ...). PAGE_THEMES are the page's
// own colours in each mode; every shade is legible on each of its
// backgrounds (a contrast of at least 4.5:1).
#ifndef DRALVEX_RENDER_PAGE_COLOURS_H_
#define DRALVEX_RENDER_PAGE_COLOURS_H_

#include <string_view>

namespace dralvex {

struct PageShade {
  std::string_view terminal;  // the colour sequence of KINDS
  std::string_view light;     // on the light page
  std::string_view dark;      // on the dark page
};

inline constexpr PageShade PAGE_SHADES[] = {
    {"\x1b[31m", "#b3261e", "#ff9b92"},  // red
    {"\x1b[32m", "#1e6e2e", "#6fd37f"},  // green
    {"\x1b[33m", "#765400", "#e5c455"},  // yellow
    {"\x1b[34m", "#1d4fb8", "#8fb4ff"},  // blue
    {"\x1b[35m", "#9c2a8f", "#f49aea"},  // magenta
    {"\x1b[36m", "#00676e", "#4fd1db"},  // cyan
};

// The shade of a terminal colour; null for one the page has none of.
constexpr const PageShade* page_shade(std::string_view terminal) {
  for (const PageShade& shade : PAGE_SHADES)
    if (shade.terminal == terminal) return &shade;
  return nullptr;
}

// The shade warnings are shown in: the terminal's warnings are on red.
inline constexpr std::string_view WARNING_SHADE = "\x1b[31m";

struct PageTheme {
  std::string_view ink;    // the text
  std::string_view paper;  // the page
  std::string_view panel;  // behind the readings
  std::string_view mark;   // behind a word the search found
  std::string_view line;   // rules and borders
};

enum ThemeIndex { LightTheme, DarkTheme };

inline constexpr PageTheme PAGE_THEMES[] = {
    {"#1b1b1b", "#fdfcf8", "#ffffff", "#fff0a8", "#8a8578"},
    {"#e8e6e0", "#1c1c1e", "#2a2a2d", "#3a3216", "#77736a"},
};

}  // namespace dralvex

#endif  // DRALVEX_RENDER_PAGE_COLOURS_H_
