/*
 * Cuts the word from the line, fetches its candidates once, and lets the byte length of their
 * common prefix decide between inserting and listing.
 */
#include "io/completion.h"

#include <algorithm>

namespace dralvex {

namespace {

bool continuation_byte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

}  // namespace

TabAction press_tab(Completion& completion, std::string_view before) {
  // A start past the end of the line gives an empty word, where substr alone would throw.
  const std::string_view word = before.substr(std::min(before.size(), completion.word_start(before)));
  const std::vector<CompletionCandidate> candidates = completion.candidates(word);
  TabAction action;
  if (candidates.empty()) return action;
  const std::string& first = candidates.front().text;
  if (candidates.size() == 1) {
    action.insert = first.substr(std::min(first.size(), word.size()));
    if (first.empty() || first.back() != '/') action.insert += completion.after_sole();
    return action;
  }
  // Can only shrink from here: for the word "c" with "car" and "cat" it goes from 3 to 2, and "a"
  // is inserted.
  std::size_t shared = first.size();
  for (const CompletionCandidate& candidate : candidates) {
    const auto differ = std::mismatch(first.begin(), first.begin() + static_cast<std::ptrdiff_t>(shared),
                                      candidate.text.begin(), candidate.text.end());
    shared = static_cast<std::size_t>(differ.first - first.begin());
  }
  while (shared > word.size() && shared < first.size() && continuation_byte(first[shared])) --shared;
  if (shared > word.size()) {
    action.insert = first.substr(word.size(), shared - word.size());
    return action;
  }
  // A listed_from beyond the text lists an empty string instead of throwing.
  for (const CompletionCandidate& candidate : candidates)
    action.listed.push_back(candidate.text.substr(std::min(candidate.text.size(), candidate.listed_from)));
  return action;
}

}  // namespace dralvex
