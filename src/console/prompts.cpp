/*
 * Reduces a line of user input to one number that callers can switch on, and supplies the menus'
 * pause and farewell.
 */
#include "console/prompts.h"

#include <string>

#include "io/console_io.h"

namespace dralvex {

int read_selection(Console& console) {
  std::string line;
  console.read_line(line);
  if (line.empty()) return 13;
  // The cast gives the same value whether plain char is signed or not: 0xC3 becomes -61.
  return static_cast<signed char>(line[0]);
}

int press_any_key(Console& console) {
  console.write("\n Press any key to continue...");
  return read_selection(console);
}

void pause_briefly(int units) {
  // volatile keeps the optimiser from removing the loop.
  volatile long counter = 1;
  const long limit = 200000L * units;
  while (counter < limit) counter = counter + 1;
}

void say_farewell(Console& console) { console.write("\n Qapla'!\n"); }

}  // namespace dralvex
