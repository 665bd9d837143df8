// The lexicon file: the user's part of the lexicon, one entry a line,
//   "word", "gloss", category
#ifndef DRALVEX_LEXICON_LEXICON_FILE_H_
#define DRALVEX_LEXICON_LEXICON_FILE_H_

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "io/file_system.h"
#include "lexicon/load_result.h"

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

// What the program knows about its lexicon file during a run: where it is
// and what messages call it, whether start-up could read it, the lines that did not
// become entries, and the file's identity when this run last read or wrote
// it, so that a save never overwrites what someone else wrote since.
class LexiconFile {
 public:
  // `path` is what is opened; `name` is what every message says.
  LexiconFile(std::string path, std::string name) : path_(std::move(path)), name_(std::move(name)) {}

  const std::string& name() const { return name_; }
  // The lines, as read, that did not become entries, in file order and
  // without their line ends: the lines that are no entry line, and every
  // line from the first entry that did not fit.
  const std::vector<std::string>& kept_lines() const { return kept_lines_; }

  // Start-up: appends the file's entries to `lexicon` and keeps its other
  // lines. LF, CR LF and a lone CR each end a line. Only a regular file is
  // read; a missing one is Absent, any other failure makes it Unreadable
  // and adds nothing. Prints nothing: the result tells how it went.
  LoadResult load(Lexicon& lexicon, FileSystem& fs);

  // The bytes a save writes: every entry after the built-in ones, one line
  // each, then each kept line followed by a line feed.
  std::string format(const Lexicon& lexicon) const;

  enum class Outcome { Saved, NotRead, Changed, Failed };
  struct SaveResult {
    Outcome outcome;
    int error;  // for Failed: an errno value or NOT_REGULAR_FILE
  };
  // Replaces the file with format() when it was read (or absent) at
  // start-up and is as this run last saw it: gone, newly there or changed
  // means Changed, and nothing is written. A save remembers the new file.
  SaveResult save(const Lexicon& lexicon, FileSystem& fs);

  // The add-word snapshot: writes format() to ./temp.lex, with no check.
  ReplaceResult write_snapshot(const Lexicon& lexicon, FileSystem& fs) const;

 private:
  std::string path_;
  std::string name_;
  bool unreadable_ = false;  // start-up could not read the file, so it is never replaced
  std::vector<std::string> kept_lines_;
  std::optional<FileIdentity> identity_;  // none: the file is not there
};

}  // namespace dralvex

#endif  // DRALVEX_LEXICON_LEXICON_FILE_H_
