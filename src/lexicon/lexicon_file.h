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

// Appends the entries of `text`, a lexicon file's bytes, to `lexicon`. An
// entry line holds the word between its first two double quotes, the gloss
// between the next two, then a comma, white space and an integer; text
// elsewhere on the line is ignored, the line ends at its first NUL, and
// other lines are passed over. LF, CR LF and a lone CR each end a line.
// False when an entry did not fit (see Lexicon::has_room): the lines after
// it are passed over too.
bool append_lexicon_entries(std::string_view text, Lexicon& lexicon);

// What the program knows about its lexicon file during a run: where it is
// and what messages call it, how start-up found it, the entries this run
// added, and the file's identity and a hash of its bytes when this run last
// read or wrote it, so that a save never overwrites what someone else wrote
// since. The file's bytes are not kept: a save copies them from the file.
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

  // Start-up: reads the file a block at a time and appends its entries to
  // `lexicon`, keeping no more of it than the entries. LF, CR LF and a lone
  // CR each end a line. Only a regular file is read; a missing one is
  // Absent, any other failure makes it Unreadable and adds nothing. Once an
  // entry does not fit the lexicon (see Lexicon::has_room), it is full and
  // the later lines are passed over. Prints nothing: the result tells how
  // it went.
  LoadResult load(Lexicon& lexicon, FileSystem& fs);

  // The entries of `lexicon` added since the file was read or last saved:
  // what a save would add to it.
  int unsaved_count(const Lexicon& lexicon) const;

  enum class Outcome { Saved, NotRead, Changed, Failed };
  struct SaveResult {
    Outcome outcome;
    int error;  // for Failed: an errno value or NOT_REGULAR_FILE
  };
  // Replaces the file when it was read (or absent) at start-up and is as
  // this run last saw it: gone, newly there or changed means Changed, and
  // nothing is written. The new file holds the file's bytes exactly as
  // read (or last saved), copied from the file in blocks, then each entry
  // added since as `"word", "gloss", category` and the file's last line end
  // (LF when it has none); one is put before the first added entry when
  // the file did not end with one. The program never changes or removes an
  // entry, so nothing of the file is lost. The copy must be of the same
  // file (its identity) and the same bytes (their hash) as were read, or
  // the new file is dropped and the outcome is Changed. The check and the
  // replacement are made under the file system's lock, so of two programs
  // saving at once, the second finds the file changed. A save remembers
  // the new file. With a read-only source, the file is created holding the
  // source's bytes and the added entries only when nothing has its name
  // (else Changed), and never through a link.
  SaveResult save(const Lexicon& lexicon, FileSystem& fs);

  // The add-word snapshot: writes what a save would write to ./temp.lex,
  // with no check of the lexicon file's identity at the start; a file whose
  // bytes changed since fails it with SOURCE_CHANGED. Nothing is written
  // when ./temp.lex is the lexicon file itself, which only a save may
  // replace.
  ReplaceResult write_snapshot(const Lexicon& lexicon, FileSystem& fs) const;

  // What the file held when it was read or last saved.
  struct Contents {
    std::uint64_t hash = 0;  // ContentHash of the bytes
    std::uint64_t size = 0;
    std::string_view line_end = "\n";  // its last line end: CR LF, LF or CR; LF when none
    bool needs_line_end = false;       // not empty, and its last byte ends no line
  };

 private:
  // The file the bytes are read from: the read-only source, else `path_`.
  const std::string& read_path() const { return source_.empty() ? path_ : source_; }
  // Hands `put` the file's bytes, copied from it, then the entries added.
  FileStatus write_contents(const Lexicon& lexicon, FileSystem& fs, const PutBytes& put) const;

  std::string path_;
  std::string name_;
  std::string source_;  // a read-only source; empty when `path_` is read
  bool unreadable_ = false;  // start-up could not read the file, so it is never replaced
  Contents contents_;        // as read, or as last saved
  int saved_count_ = 0;      // the lexicon's size when the file was read or saved
  std::optional<FileIdentity> identity_;  // none: the file is not there
};

}  // namespace dralvex

#endif  // DRALVEX_LEXICON_LEXICON_FILE_H_
