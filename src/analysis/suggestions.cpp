#include "analysis/suggestions.h"

#include <algorithm>
#include <array>
#include <utility>

#include "analysis/klingon_letters.h"
#include "io/text.h"
#include "lexicon/lexicon.h"

namespace dralvex {

namespace {

// What stands for an apostrophe in texts typed outside a Klingon keyboard:
// ’ ‘ ʼ (U+2019, U+2018, U+02BC), the grave accent and the acute accent ´.
constexpr std::string_view APOSTROPHE_LOOKALIKES[] = {"\xE2\x80\x99", "\xE2\x80\x98", "\xCA\xBC", "`", "\xC2\xB4"};

// By byte: whether a lookalike begins with it.
constexpr std::array<bool, 256> lookalike_starts() {
  std::array<bool, 256> table{};
  for (const std::string_view lookalike : APOSTROPHE_LOOKALIKES) table[static_cast<unsigned char>(lookalike[0])] = true;
  return table;
}
constexpr std::array<bool, 256> LOOKALIKE_START = lookalike_starts();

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

}  // namespace

std::string orthography_fix(std::string_view word) {
  std::string out;
  bool last_changed = false;  // the byte before was written in the wrong case
  while (!word.empty()) {
    const auto lookalike = !LOOKALIKE_START[static_cast<unsigned char>(word[0])]
                               ? std::end(APOSTROPHE_LOOKALIKES)
                               : std::find_if(std::begin(APOSTROPHE_LOOKALIKES), std::end(APOSTROPHE_LOOKALIKES),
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

std::string& Suggester::add_pending() {
  if (pending_count_ == pending_.size()) pending_.emplace_back();
  return pending_[pending_count_++];
}

void Suggester::try_pending() {
  order_.assign(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(pending_count_));
  pending_count_ = 0;
  std::sort(order_.begin(), order_.end());
  const std::size_t earlier = found_.size();  // of the kinds before
  std::size_t singles = 0;
  for (std::size_t k = 0; k < order_.size() && earlier + singles < MAX_SUGGESTIONS; ++k) {
    const std::string_view spelling = order_[k];
    // The splitter never hands on a word of one byte, so neither is
    // suggested; a spelling met twice keeps its first, best, fix.
    if (spelling.size() < 2 || spelling == word_ || (k > 0 && spelling == order_[k - 1])) continue;
    if (std::any_of(found_.begin(), found_.begin() + static_cast<std::ptrdiff_t>(earlier),
                    [&](const Candidate& c) { return c.spelling == spelling; }))
      continue;
    verdict_.clear();
    analyzer_.analyze(spelling, verdict_);
    if (!verdict_.found()) continue;
    if (verdict_.best_is_compound()) {
      found_.push_back({std::string(spelling), true});
    } else {
      found_.insert(found_.begin() + static_cast<std::ptrdiff_t>(earlier + singles++), {std::string(spelling), false});
    }
  }
}

Suggester::Span Suggester::read_on(Span from, std::string_view piece) {
  for (const char byte : piece) {
    if (from.count == 0) break;
    walk_.step(from.first, from.count, byte, more_);
    scratch_.swap(more_);
    from = {scratch_.data(), scratch_.size()};
  }
  return from;
}

void Suggester::try_edits(std::string_view fixed) {
  const std::size_t n = units_.size();
  const std::size_t reach = places_begin_.size() - 1;  // edits at units from here on cannot help
  // The spelling of `fixed` with its units [i, j) replaced by `pieces`.
  auto add_edit = [&](std::size_t i, std::size_t j, auto... pieces) {
    std::string& spelling = add_pending();
    spelling.assign(fixed.substr(0, offsets_[i]));
    (spelling.append(pieces), ...);
    spelling.append(fixed.substr(offsets_[j]));
  };
  // The letters of a mask of KLINGON_LETTERS, in their order.
  auto each_letter = [](std::uint32_t mask, auto&& use) {
    for (; mask != 0; mask &= mask - 1) use(KLINGON_LETTERS[__builtin_ctz(mask)]);
  };
  // Spellings are ranked by their fix first, so once as many have a
  // reading as are shown, no spelling of a later kind could place.
  auto enough = [&] { return found_.size() >= MAX_SUGGESTIONS; };
  walk_.set_rest(fixed);
  for (std::size_t i = 0; i <= n && i < reach; ++i) {
    if (!tail_reached(i)) continue;
    const Span here = at_unit(i);
    each_letter(walk_.pieces_completing(here.first, here.count, letters_, ALL_LETTERS, offsets_[i]),
                [&](std::string_view letter) { add_edit(i, i, letter); });
  }
  try_pending();
  if (enough()) return;
  for (std::size_t i = 0; i < n && i < reach; ++i)
    if (tail_reached(i + 1) && completes(at_unit(i), i + 1)) add_edit(i, i + 1);
  try_pending();
  if (enough()) return;
  for (std::size_t i = 0; i < n && i < reach; ++i) {
    if (!tail_reached(i + 1)) continue;
    const Span here = at_unit(i);
    const int same = klingon_letter_index(units_[i]);  // not put in its own place
    const std::uint32_t wanted = same < 0 ? ALL_LETTERS : ALL_LETTERS & ~(std::uint32_t{1} << same);
    each_letter(walk_.pieces_completing(here.first, here.count, letters_, wanted, offsets_[i + 1]),
                [&](std::string_view letter) { add_edit(i, i + 1, letter); });
  }
  try_pending();
  if (enough()) return;
  for (std::size_t i = 0; i + 1 < n && i < reach; ++i)
    if (units_[i + 1] != units_[i] && tail_reached(i + 2) &&
        completes(read_on(read_on(at_unit(i), units_[i + 1]), units_[i]), i + 2))
      add_edit(i, i + 2, units_[i + 1], units_[i]);
  try_pending();
}

const std::vector<std::string>& Suggester::suggest(std::string_view word) {
  // Such a word is never searched, so it is not remembered either.
  if (!searching_ || word.size() > MAX_SUGGESTED_WORD) return NO_SUGGESTIONS;
  if (remembered_size_ != lexicon_.size()) {
    memory_.clear();
    remembered_size_ = lexicon_.size();
  }
  if (const std::vector<std::string>* known = memory_.find(word)) return *known;
  return memory_.keep(word, find(word));
}

std::vector<std::string> Suggester::find(std::string_view word) {
  word_ = word;
  found_.clear();

  const std::string fixed = orthography_fix(word);
  std::array<std::size_t, MAX_FLIPPED_Q> qs;
  std::size_t q_count = 0;
  for (std::size_t i = 0; i < fixed.size() && q_count < MAX_FLIPPED_Q; ++i)
    if (fixed[i] == 'q' || fixed[i] == 'Q') qs[q_count++] = i;
  const SpellingWalk::Places& start = walk_.start();
  for (std::size_t flips = 0; flips < (std::size_t{1} << q_count); ++flips) {
    std::string& spelling = add_pending();
    spelling = fixed;
    for (std::size_t bit = 0; bit < q_count; ++bit)
      if (flips & (std::size_t{1} << bit)) spelling[qs[bit]] = spelling[qs[bit]] == 'q' ? 'Q' : 'q';
    walk_.set_rest(spelling);
    // The word itself is no suggestion, nor what the walk rejects: its room
    // is given back.
    if (spelling == word_ || !walk_.rest_completes(start.data(), start.size(), 0)) --pending_count_;
  }
  try_pending();
  // Orthography ranks first: with enough of those, no edit could place.
  if (found_.size() < MAX_SUGGESTIONS) {
    units_.clear();
    offsets_.assign(1, 0);
    for (std::string_view rest = fixed; !rest.empty(); rest.remove_prefix(units_.back().size())) {
      units_.push_back(rest.substr(0, letter_length(rest)));
      offsets_.push_back(offsets_.back() + units_.back().size());
    }
    const std::size_t tail = walk_.tail_start(fixed);
    tail_unit_ = 0;
    while (offsets_[tail_unit_] < tail) ++tail_unit_;
    // The places after each unit, as long as some word begins so: an edit
    // behind the last of them leaves the word's dead end in place.
    prefix_places_ = start;
    places_begin_.assign({0, prefix_places_.size()});
    for (std::size_t i = 0; i < units_.size(); ++i) {
      const Span after = read_on(at_unit(i), units_[i]);
      if (after.count == 0) break;
      prefix_places_.insert(prefix_places_.end(), after.first, after.first + after.count);
      places_begin_.push_back(prefix_places_.size());
    }
    try_edits(fixed);
  }

  std::vector<std::string> out;
  for (std::size_t i = 0; i < found_.size() && i < MAX_SUGGESTIONS; ++i) out.push_back(std::move(found_[i].spelling));
  return out;
}

}  // namespace dralvex
