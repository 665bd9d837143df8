/*
 * Builds the lists that completion offers, one from the lexicon and one from a folder. Both gather
 * what fits the word typed so far and hand it to sort_unique. The lexicon side uses one byte test
 * both to find where the typed word starts and to reject entries, so the two cannot disagree.
 */
#include "app/completions.h"

#include <algorithm>
#include <string>

#include "io/file_system.h"
#include "io/text.h"
#include "lexicon/lexicon.h"
#include "text/word_splitter.h"

namespace dralvex {

namespace {

// The cast keeps bytes from 0x80 up from being passed on as negative numbers where char is signed.
bool breaks_word(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return ends_word(byte) || !is_word_byte(byte);
}

void sort_unique(std::vector<CompletionCandidate>& candidates) {
  auto by_text = [](const CompletionCandidate& a, const CompletionCandidate& b) { return a.text < b.text; };
  std::sort(candidates.begin(), candidates.end(), by_text);
  candidates.erase(std::unique(candidates.begin(), candidates.end(),
                               [](const CompletionCandidate& a, const CompletionCandidate& b) { return a.text == b.text; }),
                   candidates.end());
}

}  // namespace

std::size_t LexiconWordCompletion::word_start(std::string_view before) const {
  std::size_t start = before.size();
  while (start > 0 && !breaks_word(before[start - 1])) --start;
  return start;
}

std::vector<CompletionCandidate> LexiconWordCompletion::candidates(std::string_view word) {
  std::vector<CompletionCandidate> found;
  for (int i = 0; i < lexicon_.size(); ++i) {
    const std::string_view entry = lexicon_[i].word;
    if (entry.empty() || !starts_with(entry, word)) continue;
    if (std::any_of(entry.begin(), entry.end(), breaks_word)) continue;
    found.push_back({std::string(entry)});
  }
  sort_unique(found);
  return found;
}

std::vector<CompletionCandidate> FileNameCompletion::candidates(std::string_view word) {
  const std::size_t slash = word.rfind('/');
  // The folder keeps its slash: "texts/ab" splits into "texts/" and "ab", while "ab" alone leaves
  // the folder empty and "." is listed.
  const std::string folder(word.substr(0, slash == std::string_view::npos ? 0 : slash + 1));
  const std::string_view start = word.substr(folder.size());
  std::vector<FolderEntry> entries;
  if (!fs_.list_folder(folder.empty() ? "." : folder, start, MOST_FILES, entries) || entries.size() > MOST_FILES)
    return {};
  std::vector<CompletionCandidate> found;
  for (const FolderEntry& entry : entries) {
    if (start.empty() && entry.name[0] == '.') continue;
    // The text carries the folder again, and the number beside it is how many leading bytes that
    // takes, 6 for "texts/".
    found.push_back({folder + entry.name + (entry.folder ? "/" : ""), folder.size()});
  }
  sort_unique(found);
  return found;
}

}  // namespace dralvex
