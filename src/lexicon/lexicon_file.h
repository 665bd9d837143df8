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
// and what messages call it, how start-up found it, its bytes as read, the
// entries this run added, and the file's identity when this run last read
// or wrote it, so that a save never overwrites what someone else wrote
// since.
class LexiconFile {
 public:
  // `path` is what is read and replaced; `name` is what every message says.
  LexiconFile(std::string path, std::string name) : path_(std::move(path)), name_(std::move(name)) {}
  // A lexicon read from `source`, which is never written: the first save
  // creates `path` as a new file (see save()), and `path` is the lexicon
  // file from then on.
  static LexiconFile read_only(std::string source, std::string path, std::string name);

  const std::string& name() const { return name_; }
  // What messages about reading the file call it: the read-only source's
  // path, else `name`.
  const std::string& source_name() const { return source_.empty() ? name_ : source_; }
  const std::string& path() const { return path_; }

  // Start-up: appends the file's entries to `lexicon` and keeps the file's
  // bytes. LF, CR LF and a lone CR each end a line. Only a regular file is
  // read; a missing one is Absent, any other failure makes it Unreadable
  // and adds nothing. Prints nothing: the result tells how it went.
  LoadResult load(Lexicon& lexicon, FileSystem& fs);

  // The bytes a save writes: the file's bytes exactly as read (or last
  // saved), then each entry added since as `"word", "gloss", category` and
  // the file's last line end (LF when it has none); one is put before the
  // first added entry when the file did not end with one. The program never
  // changes or removes an entry, so nothing of the file is lost.
  std::string format(const Lexicon& lexicon) const;

  // The entries of `lexicon` added since the file was read or last saved:
  // what a save would add to it.
  int unsaved_count(const Lexicon& lexicon) const;

  enum class Outcome { Saved, NotRead, Changed, Failed };
  struct SaveResult {
    Outcome outcome;
    int error;  // for Failed: an errno value or NOT_REGULAR_FILE
  };
  // Replaces the file with format() when it was read (or absent) at
  // start-up and is as this run last saw it: gone, newly there or changed
  // means Changed, and nothing is written. The check and the replacement
  // are made under the file system's lock, so of two programs saving at
  // once, the second finds the file changed. A save remembers the new file.
  // With a read-only source, the file is created holding format() only
  // when nothing has its name (else Changed), and never through a link.
  SaveResult save(const Lexicon& lexicon, FileSystem& fs);

  // The add-word snapshot: writes format() to ./temp.lex, with no check.
  // Nothing is written when ./temp.lex is the lexicon file itself, which
  // only a save may replace.
  ReplaceResult write_snapshot(const Lexicon& lexicon, FileSystem& fs) const;

 private:
  std::string path_;
  std::string name_;
  std::string source_;  // a read-only source; empty when `path_` is read
  bool unreadable_ = false;  // start-up could not read the file, so it is never replaced
  std::string bytes_;        // as read, or as last saved
  int saved_count_ = 0;      // the lexicon's size when bytes_ were read or saved
  std::optional<FileIdentity> identity_;  // none: the file is not there
};

}  // namespace dralvex

#endif  // DRALVEX_LEXICON_LEXICON_FILE_H_
