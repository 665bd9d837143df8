// The lexicon file: the user's part of the lexicon, one entry a line,
//   "word", "gloss", category
#ifndef DRALVEX_LEXICON_LEXICON_FILE_H_
#define DRALVEX_LEXICON_LEXICON_FILE_H_

#include <cstdint>
#include <string>
#include <string_view>

#include "io/file_system.h"

namespace dralvex {

class Lexicon;

inline constexpr const char* LEXICON_FILE_NAME = "zev.lex";
inline constexpr const char* SNAPSHOT_FILE_NAME = "temp.lex";

struct ParsedLine {
  std::string_view word;
  std::string_view gloss;
  std::int32_t category;
};

// Takes one line apart: the word between the first two double quotes, the
// gloss between the next two, then a comma, white space and an integer.
// Text elsewhere on the line is ignored; the line ends at its first NUL.
// False for a line that is no entry line.
bool parse_lexicon_line(std::string_view line, ParsedLine& parsed);

// A name is looked up in the current folder (./name) unless it is an
// absolute path.
//
// Appends one entry per entry line of ./name, in file order, skipping other
// lines silently. Returns false when the lexicon filled up before the file
// ended; a file that cannot be opened adds nothing and returns true.
bool load_lexicon(Lexicon& lexicon, FileSystem& fs, const std::string& name);

// The bytes save_lexicon writes: every entry after the built-in ones.
std::string format_lexicon(const Lexicon& lexicon);

// Replaces ./name atomically with format_lexicon(). Silent; on a failure
// the old file is left as it was.
FileStatus save_lexicon(const Lexicon& lexicon, FileSystem& fs, const std::string& name);

}  // namespace dralvex

#endif  // DRALVEX_LEXICON_LEXICON_FILE_H_
