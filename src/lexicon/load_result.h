// Loading a lexicon file: the built-in words first, then the file's entries.
#ifndef DRALVEX_LEXICON_LOAD_RESULT_H_
#define DRALVEX_LEXICON_LOAD_RESULT_H_

#include <string>

namespace dralvex {

class Lexicon;

// How a lexicon file was found. Loading prints nothing: whoever loads
// reports this as it sees fit.
struct LoadResult {
  enum class State { Absent, Read, Unreadable };
  State state = State::Absent;
  int error = 0;            // Absent or Unreadable: an errno value, or -1 for
                            // a file that is no regular file
  bool overflowed = false;  // the lexicon filled up before the file's last entry

  // True when the file was read (though perhaps not all of it fitted).
  explicit operator bool() const { return state == State::Read; }
  // Why the file was not read, as a message says it ("No such file or
  // directory", "not a regular file", ...); empty when it was.
  std::string reason() const;
};

// Appends the entries of the lexicon file at `path` to `lexicon` (which
// holds the built-in words from its construction). Only a regular file is
// read; lines that are no entry line are skipped.
LoadResult load_lexicon_file(Lexicon& lexicon, const std::string& path);

}  // namespace dralvex

#endif  // DRALVEX_LEXICON_LOAD_RESULT_H_
