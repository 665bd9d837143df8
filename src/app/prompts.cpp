/*
 * Reads short answers from the console for the menus and dialogs: a selection, a key press or the
 * name of a file to open. The selection and key helpers return a number, with 13 standing for an
 * empty line.
 */
#include "app/prompts.h"

#include <string>

#include "app/completions.h"
#include "io/console_io.h"
#include "io/file_system.h"

namespace dralvex {

int read_selection(Console& console) {
  std::string line;
  console.read_line(line, LineHistory::Menu);
  if (line.empty()) return 13;
  // The signed conversion makes bytes from 128 up negative: 0xC3 comes back as -61, so callers
  // must not use the result as an index.
  return static_cast<signed char>(line[0]);
}

int press_any_key(Console& console) {
  console.write("\n Press any key to continue...");
  return console.at_terminal() ? console.read_key() : read_selection(console);
}

void pause_briefly(int units) {
  // volatile keeps the optimiser from removing the loop.
  volatile long counter = 1;
  const long limit = 200000L * units;
  while (counter < limit) counter = counter + 1;
}

std::unique_ptr<InputFile> ask_for_file(Console& console, FileSystem& fs, std::string_view prompt, std::string& name) {
  console.write(prompt);
  FileNameCompletion file_names(fs);
  console.read_line(name, LineHistory::FileName, &file_names);
  if (name.empty()) return nullptr;
  FileIdentity identity;
  // The caller gets a null pointer both here and for an empty answer; only a failed opening has
  // been reported by then.
  auto file = fs.open_regular_file(name, identity).file;
  if (!file) {
    console.write("\n Cannot open " + name);
    press_any_key(console);
  }
  return file;
}

void tell_cannot_read(Console& console, const std::string& name, int error) {
  console.write("\n Cannot read " + name + ": " + error_text(error));
}

void say_farewell(Console& console) { console.write("\n Qapla'!\n"); }

}  // namespace dralvex
