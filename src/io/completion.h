// Completion at a prompt: what Tab offers for the word before the cursor,
// and what pressing it does to the line. The prompts say which texts may
// stand there; the keyboard applies the result.
#ifndef DRALVEX_IO_COMPLETION_H_
#define DRALVEX_IO_COMPLETION_H_

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace dralvex {

// A text that may stand where the word is typed; a list of them shows
// each from `listed_from` on (a file name without its folder).
struct CompletionCandidate {
  std::string text;
  std::size_t listed_from = 0;
};

class Completion {
 public:
  virtual ~Completion() = default;
  // Where the word being completed starts in `before`, the line up to the
  // cursor.
  virtual std::size_t word_start(std::string_view before) const = 0;
  // Every candidate that begins with `word`, in the order a list shows
  // them, none twice.
  virtual std::vector<CompletionCandidate> candidates(std::string_view word) = 0;
  // What follows a sole candidate, so that the next word can be typed: a
  // blank after a word, nothing after a file name.
  virtual std::string_view after_sole() const = 0;
};

// What one press of Tab does where `before` is the line up to the cursor:
// inserts the rest of a sole candidate and after_sole() (unless the
// candidate ends in '/', a folder whose names come next), or what all
// candidates share beyond the word, never ending inside a UTF-8 character;
// when there is nothing to insert, lists the candidates. Neither (nothing
// to insert, nothing listed) when no candidate begins with the word.
struct TabAction {
  std::string insert;
  std::vector<std::string> listed;
};
TabAction press_tab(Completion& completion, std::string_view before);

}  // namespace dralvex

#endif  // DRALVEX_IO_COMPLETION_H_
