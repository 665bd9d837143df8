// Small console helpers shared by the menus and dialogs.
#ifndef DRALVEX_CONSOLE_PROMPTS_H_
#define DRALVEX_CONSOLE_PROMPTS_H_

namespace dralvex {

class Console;

// Reads one line; returns its first byte as a signed 8-bit value, or 13 for
// an empty line (the end of input reads as an empty line).
int read_selection(Console& console);

// "\n Press any key to continue..." and a line; returns read_selection's result.
int press_any_key(Console& console);

// A counted idle loop of 200000 steps per unit; reads and writes nothing.
void pause_briefly(int units);

// "\n Qapla'!\n". The caller then ends the program with status 0.
void say_farewell(Console& console);

}  // namespace dralvex

#endif  // DRALVEX_CONSOLE_PROMPTS_H_
