#include "lexicon/lexicon.h"

#include <algorithm>

#include "io/console_io.h"
#include "lexicon/builtin_vocabulary.h"
#include "lexicon/lexicon_file.h"

namespace dralvex {

Lexicon::Lexicon() {
  entries_.reserve(LEXICON_CAPACITY);
  for (const LexiconEntry& row : BUILTIN_VOCABULARY) add_row(row.word, row.gloss, row.category);
}

bool Lexicon::append(std::string_view word, std::string_view gloss, std::int32_t category) {
  if (full()) return false;
  const std::string_view stored_word = texts_.emplace_back(word);
  const std::string_view stored_gloss = texts_.emplace_back(gloss);
  add_row(stored_word, stored_gloss, category);
  return true;
}

void Lexicon::add_row(std::string_view word, std::string_view gloss, std::int32_t category) {
  by_word_[word].push_back(size());
  entries_.push_back({word, gloss, category});
  const auto at = std::lower_bound(word_lengths_.begin(), word_lengths_.end(), word.size());
  if (at == word_lengths_.end() || *at != word.size()) word_lengths_.insert(at, word.size());
}

void Lexicon::collect_prefix_entries(std::string_view text, std::vector<int>& out) const {
  for (const std::size_t length : word_lengths_) {
    if (length > text.size()) break;
    const auto found = by_word_.find(text.substr(0, length));
    if (found != by_word_.end()) out.insert(out.end(), found->second.begin(), found->second.end());
  }
}

void init_lexicon(Lexicon& lexicon, FileSystem& fs, Console& console) {
  const bool complete = load_lexicon(lexicon, fs, LEXICON_FILE_NAME);
  console.write("Vocabulary initialized at " + std::to_string(lexicon.size()) + " entries\n");
  if (!complete) console.write(" The dictionary is full: the rest of zev.lex was not loaded.\n");
}

}  // namespace dralvex
