// Menu choice 4: reference charts of the noun suffixes, the verb prefixes
// and the verb suffixes.
#ifndef DRALVEX_APP_AFFIX_CHARTS_H_
#define DRALVEX_APP_AFFIX_CHARTS_H_

#include <string>

namespace dralvex {

class Console;

// The charts' text, exactly as printed (the last line has no line end).
std::string noun_suffix_chart();
std::string verb_prefix_chart();
std::string verb_suffix_chart();

// The sub-menu: 1, 2 or 3 shows a chart, reads a line and comes back;
// anything else returns. At a terminal the sub-menu's prompt follows the
// chart and its answer is the next choice.
void affix_charts_menu(Console& console);

}  // namespace dralvex

#endif  // DRALVEX_APP_AFFIX_CHARTS_H_
