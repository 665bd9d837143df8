// Menu choice 4: reference charts of the noun suffixes, the verb prefixes
// and the verb suffixes.
#ifndef DRALVEX_CONSOLE_AFFIX_CHARTS_H_
#define DRALVEX_CONSOLE_AFFIX_CHARTS_H_

#include <string>

namespace dralvex {

class Console;

// The charts' text, exactly as printed (the last line has no line end).
std::string noun_suffix_chart();
std::string verb_prefix_chart();
std::string verb_suffix_chart();

// Each prints its chart, then waits for a line.
void show_noun_suffix_chart(Console& console);
void show_verb_prefix_chart(Console& console);
void show_verb_suffix_chart(Console& console);

// The sub-menu: 1, 2 or 3 shows a chart and comes back; anything else returns.
void affix_charts_menu(Console& console);

}  // namespace dralvex

#endif  // DRALVEX_CONSOLE_AFFIX_CHARTS_H_
