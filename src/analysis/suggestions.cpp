#include "analysis/suggestions.h"

#include <algorithm>
#include <array>
#include <tuple>
#include <utility>

#include "analysis/klingon_letters.h"
#include "io/text.h"
#include "lexicon/lexicon.h"

namespace dralvex {

namespace {

// What stands for an apostrophe in texts typed outside a Klingon keyboard:
// ’ ‘ ʼ (U+2019, U+2018, U+02BC), the grave accent and the acute accent ´.
constexpr std::string_view APOSTROPHE_LOOKALIKES[] = {"\xE2\x80\x99", "\xE2\x80\x98", "\xCA\xBC", "`", "\xC2\xB4"};

// By byte: the case a letter is written in, or 0 where the byte keeps its
// case (q and Q, h and H, and every byte that is no letter).
constexpr std::array<char, 256> case_table() {
  std::array<char, 256> table{};
  for (const char c : std::string_view("ABCEGJLMNOPRTUVWY")) table[static_cast<unsigned char>(c)] = static_cast<char>(c - 'A' + 'a');
  for (const char c : std::string_view("dis")) table[static_cast<unsigned char>(c)] = static_cast<char>(c - 'a' + 'A');
  return table;
}
constexpr std::array<char, 256> LETTER_CASE = case_table();

bool ends_with(std::string_view text, std::string_view end) {
  return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

// At most this many q and Q are tried both ways, so a word costs at most
// 2^5 spellings at this step.
constexpr std::size_t MAX_FLIPPED_Q = 5;

constexpr std::size_t CACHED_WORDS = 4096;

}  // namespace

std::string orthography_fix(std::string_view word) {
  std::string out;
  bool last_changed = false;  // the byte before was written in the wrong case
  while (!word.empty()) {
    const auto lookalike = std::find_if(std::begin(APOSTROPHE_LOOKALIKES), std::end(APOSTROPHE_LOOKALIKES),
                                        [&](std::string_view a) { return starts_with(word, a); });
    if (lookalike != std::end(APOSTROPHE_LOOKALIKES)) {
      out += '\'';
      word.remove_prefix(lookalike->size());
      last_changed = false;
      continue;
    }
    const char c = word[0];
    word.remove_prefix(1);
    char fixed = LETTER_CASE[static_cast<unsigned char>(c)];
    // h is small only as the end of ch, gh or tlh. A capital H ends one of
    // them after c, after a g that is not the end of ng, and after a ng or
    // tl written in capitals (NGH, TLH).
    if (c == 'h' && !ends_with(out, "c") && !ends_with(out, "g") && !ends_with(out, "tl")) fixed = 'H';
    if (c == 'H' && (ends_with(out, "c") || (ends_with(out, "g") && (!ends_with(out, "ng") || last_changed)) ||
                     (ends_with(out, "tl") && last_changed)))
      fixed = 'h';
    out += fixed != 0 ? fixed : c;
    last_changed = fixed != 0;
  }
  return out;
}

void Suggester::Verdict::take(const Reading& reading) {
  if (reading.kind == NotFound) return;
  const bool single = reading.kind != Compound;
  if (reading.warning) {
    warned_ = true;
    warned_single_ = warned_single_ || single;
  } else {
    clean_ = true;
    clean_single_ = clean_single_ || single;
  }
}

void Suggester::add(std::string spelling, Fix fix) {
  // The splitter never hands on a word of one byte, so neither is suggested.
  if (spelling.size() < 2 || spelling == word_) return;
  candidates_.push_back({std::move(spelling), fix});
}

void Suggester::add_edits(std::string_view word) {
  std::vector<std::string_view> units;
  for (std::string_view rest = word; !rest.empty(); rest.remove_prefix(units.back().size()))
    units.push_back(rest.substr(0, letter_length(rest)));
  // Each kind of edit in its own pass, the better kinds first, so a
  // spelling that several edits reach is met first with its best one.
  auto each_unit = [&](auto&& edit) {
    std::size_t offset = 0;
    for (std::size_t i = 0; i <= units.size(); ++i) {
      const std::string_view here = i < units.size() ? units[i] : std::string_view();
      edit(i, word.substr(0, offset), here, word.substr(offset + here.size()));
      offset += here.size();
    }
  };
  each_unit([&](std::size_t, std::string_view before, std::string_view here, std::string_view after) {
    for (const std::string_view letter : KLINGON_LETTERS)
      add(std::string(before).append(letter).append(here).append(after), Fix::Insertion);
  });
  each_unit([&](std::size_t, std::string_view before, std::string_view here, std::string_view after) {
    if (!here.empty()) add(std::string(before).append(after), Fix::Deletion);
  });
  each_unit([&](std::size_t, std::string_view before, std::string_view here, std::string_view after) {
    if (here.empty()) return;
    for (const std::string_view letter : KLINGON_LETTERS)
      if (letter != here) add(std::string(before).append(letter).append(after), Fix::Replacement);
  });
  each_unit([&](std::size_t i, std::string_view before, std::string_view here, std::string_view after) {
    if (i + 1 >= units.size() || units[i + 1] == here) return;
    const std::string_view next = units[i + 1];
    add(std::string(before).append(next).append(here).append(after.substr(next.size())), Fix::Swap);
  });
}

void Suggester::keep_found(std::size_t first) {
  for (auto it = candidates_.begin() + static_cast<std::ptrdiff_t>(first); it != candidates_.end(); ++it) {
    if (!tried_.insert(it->spelling).second) continue;
    verdict_.clear();
    analyzer_.analyze(it->spelling, verdict_);
    if (!verdict_.found()) continue;
    it->compound = verdict_.best_is_compound();
    found_.push_back(std::move(*it));
  }
}

const std::vector<std::string>& Suggester::suggest(std::string_view word) {
  if (cached_size_ != lexicon_.size() || cache_.size() >= CACHED_WORDS) {
    cache_.clear();
    cached_size_ = lexicon_.size();
  }
  word_ = word;
  const auto [at, added] = cache_.try_emplace(word_);
  if (added) find(word, at->second);
  return at->second;
}

void Suggester::find(std::string_view word, std::vector<std::string>& out) {
  candidates_.clear();
  found_.clear();
  tried_.clear();
  if (word.size() > MAX_SUGGESTED_WORD) return;

  const std::string fixed = orthography_fix(word);
  std::vector<std::size_t> qs;
  for (std::size_t i = 0; i < fixed.size() && qs.size() < MAX_FLIPPED_Q; ++i)
    if (fixed[i] == 'q' || fixed[i] == 'Q') qs.push_back(i);
  for (std::size_t flips = 0; flips < (std::size_t{1} << qs.size()); ++flips) {
    std::string spelling = fixed;
    for (std::size_t bit = 0; bit < qs.size(); ++bit)
      if (flips & (std::size_t{1} << bit)) spelling[qs[bit]] = spelling[qs[bit]] == 'q' ? 'Q' : 'q';
    add(std::move(spelling), Fix::Orthography);
  }
  keep_found(0);
  // Orthography ranks first: with enough of those, no edit could place.
  if (found_.size() < MAX_SUGGESTIONS) {
    const std::size_t edits = candidates_.size();
    add_edits(fixed);
    keep_found(edits);
  }

  std::sort(found_.begin(), found_.end(), [](const Candidate& a, const Candidate& b) {
    return std::tie(a.fix, a.compound, a.spelling) < std::tie(b.fix, b.compound, b.spelling);
  });
  for (std::size_t i = 0; i < found_.size() && i < MAX_SUGGESTIONS; ++i) out.push_back(found_[i].spelling);
}

}  // namespace dralvex
