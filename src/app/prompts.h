// Small console helpers shared by the menus and dialogs.
#ifndef DRALVEX_APP_PROMPTS_H_
#define DRALVEX_APP_PROMPTS_H_

#include <memory>
#include <string>
#include <string_view>

namespace dralvex {

class Console;
class FileSystem;
class InputFile;

// Reads one line; returns its first byte as a signed 8-bit value, or 13 for
// an empty line (the end of input reads as an empty line).
int read_selection(Console& console);

// "\n Press any key to continue..." and a line; returns read_selection's
// result. At a terminal one key is enough: returns Console::read_key's.
int press_any_key(Console& console);

// A counted idle loop of 200000 steps per unit; reads and writes nothing.
void pause_briefly(int units);

// Prints `prompt` and reads a file name into `name`, then opens the file,
// which must be a regular file (links followed), without waiting. Null for
// an empty answer (nothing more printed) and for a file that cannot be
// opened or is no regular file, which is reported as "\n Cannot open NAME"
// and a pause.
std::unique_ptr<InputFile> ask_for_file(Console& console, FileSystem& fs, std::string_view prompt, std::string& name);

// "\n Cannot read NAME: REASON", REASON being error_text(error).
void tell_cannot_read(Console& console, const std::string& name, int error);

// "\n Qapla'!\n". The caller then ends the program with status 0.
void say_farewell(Console& console);

}  // namespace dralvex

#endif  // DRALVEX_APP_PROMPTS_H_
