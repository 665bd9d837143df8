// What Tab completes at the prompts: the Klingon words of the lexicon
// where words are typed for translation, the names of files where a file
// is asked for.
#ifndef DRALVEX_APP_COMPLETIONS_H_
#define DRALVEX_APP_COMPLETIONS_H_

#include <cstddef>
#include <string_view>
#include <vector>

#include "io/completion.h"

namespace dralvex {

class FileSystem;
class Lexicon;

// The words of the lexicon that begin with the word before the cursor,
// which starts after the last byte that ends or cannot be part of a word
// (as the word splitter reads the line), in byte order. Only words that
// the splitter would read whole are offered.
class LexiconWordCompletion : public Completion {
 public:
  explicit LexiconWordCompletion(const Lexicon& lexicon) : lexicon_(lexicon) {}
  std::size_t word_start(std::string_view before) const override;
  std::vector<CompletionCandidate> candidates(std::string_view word) override;
  std::string_view after_sole() const override { return " "; }

 private:
  const Lexicon& lexicon_;
};

// The names in the folder the line names so far (the whole line is one
// name): each in byte order, a folder's with '/' after it, listed without
// the folder; names starting with '.' only when the typed part does. None
// when the folder cannot be read or holds more than MOST_FILES such names.
class FileNameCompletion : public Completion {
 public:
  static constexpr std::size_t MOST_FILES = 10000;
  explicit FileNameCompletion(FileSystem& fs) : fs_(fs) {}
  std::size_t word_start(std::string_view) const override { return 0; }
  std::vector<CompletionCandidate> candidates(std::string_view word) override;
  std::string_view after_sole() const override { return ""; }

 private:
  FileSystem& fs_;
};

}  // namespace dralvex

#endif  // DRALVEX_APP_COMPLETIONS_H_
