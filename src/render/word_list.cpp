#include "render/word_list.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "analysis/klingon_letters.h"
#include "io/word_hash.h"

namespace dralvex {

namespace {

// What a listed word is counted to cost besides its texts: its entry and
// its slots in the index.
constexpr std::size_t ENTRY_BYTES = 96;

}  // namespace

const char* WordList::TextArena::keep(std::string_view text) {
  if (text.empty()) return nullptr;
  // A text larger than a block takes one of its own size.
  if (blocks_.empty() || used_ + text.size() > blocks_.back().size()) {
    blocks_.emplace_back(std::max(BLOCK_BYTES, text.size()));
    used_ = 0;
  }
  char* const at = blocks_.back().get() + used_;
  std::memcpy(at, text.data(), text.size());
  used_ += text.size();
  return at;
}

void WordList::index(std::size_t word, std::uint32_t hash) {
  const auto put = [this](std::uint64_t slot) {
    const std::size_t mask = slots_.size() - 1;
    std::size_t i = static_cast<std::uint32_t>(slot >> 32) & mask;
    while (slots_[i] != 0) i = (i + 1) & mask;
    slots_[i] = slot;
  };
  if (2 * (word + 1) > slots_.size()) {
    std::vector<std::uint64_t> old(std::max<std::size_t>(1024, 2 * slots_.size()), 0);
    old.swap(slots_);
    for (const std::uint64_t slot : old)
      if (slot != 0) put(slot);
  }
  put(std::uint64_t{hash} << 32 | (word + 1));
}

bool WordList::needs_cells(std::string_view latin, std::uint32_t hash) const {
  return !full_ && find(latin, hash) == nullptr;
}

std::uint32_t WordList::add(std::string_view latin, std::uint32_t hash, std::string_view cells) {
  if (full_ || cells.empty()) return 0;  // no room was left when its cells were asked for
  const std::size_t cost = 2 * latin.size() + cells.size() + ENTRY_BYTES;
  if (bytes_ + cost > capacity_) {
    full_ = true;
    return 0;
  }
  bytes_ += cost;
  if (words_.empty()) {
    words_.reserve(capacity_ / ENTRY_BYTES);
    counts_.reserve(capacity_ / ENTRY_BYTES);
  }
  words_.push_back({words_text_.keep(latin), cells_text_.keep(cells), static_cast<std::uint32_t>(latin.size()),
                    static_cast<std::uint32_t>(cells.size())});
  counts_.push_back(1);
  latin_bytes_ += latin.size();
  index(words_.size() - 1, hash);
  return static_cast<std::uint32_t>(words_.size());
}

void WordList::append_section(Output& output) const {
  TextBuffer& out = output.buffer();
  if (words_.empty()) return;
  // Each word's key is made once, not at every comparison of the sort,
  // and its first bytes are packed into a number that most comparisons
  // settle on.
  std::string keys;
  keys.reserve(latin_bytes_);
  struct Sorted {
    std::uint64_t prefix;
    std::uint32_t key_at, key_size;
    std::uint32_t word;
  };
  std::vector<Sorted> sorted;
  sorted.reserve(words_.size());
  for (const Listed& word : words_) {
    const std::size_t at = keys.size();
    append_alphabet_key(keys, latin(word));
    std::uint64_t prefix = 0;
    for (std::size_t i = 0; i < sizeof prefix; ++i)
      prefix = prefix << 8 | (at + i < keys.size() ? static_cast<unsigned char>(keys[at + i]) : 0u);
    sorted.push_back({prefix, static_cast<std::uint32_t>(at), static_cast<std::uint32_t>(keys.size() - at),
                      static_cast<std::uint32_t>(sorted.size())});
  }
  const auto key = [&keys](const Sorted& s) { return std::string_view(keys).substr(s.key_at, s.key_size); };
  // A key ends where its prefix may hold zero bytes, so equal prefixes
  // leave the keys to compare; the keys of two words are never the same,
  // and the order of places breaks a tie all the same.
  const auto before = [&key](const Sorted& a, const Sorted& b) {
    if (a.prefix != b.prefix) return a.prefix < b.prefix;
    const int order = key(a).compare(key(b));
    return order != 0 ? order < 0 : a.word < b.word;
  };
  std::sort(sorted.begin(), sorted.end(), before);
  std::vector<std::size_t> place_in_alphabet(words_.size());
  for (std::size_t i = 0; i < sorted.size(); ++i) place_in_alphabet[sorted[i].word] = i;

  out += "<section class=\"words\" aria-labelledby=\"words-heading\">\n<h2 id=\"words-heading\">Word list</h2>\n";
  if (full_) {
    out += "<p class=\"note\">The list holds the first ";
    output.number(words_.size());
    out += " distinct words.</p>\n";
  }
  out += "<div class=\"sort\" role=\"group\" aria-label=\"Order of the list\">Order:"
         " <button type=\"button\" data-sort=\"order\" aria-pressed=\"true\">as in the text</button>"
         " <button type=\"button\" data-sort=\"alpha\" aria-pressed=\"false\">alphabet</button>"
         " <button type=\"button\" data-sort=\"count\" aria-pressed=\"false\">count</button></div>\n"
         "<table>\n<thead><tr><th scope=\"col\">Word</th><th scope=\"col\">Best reading</th>"
         "<th scope=\"col\" class=\"count\">Count</th></tr></thead>\n<tbody>\n";
  for (std::size_t i = 0; i < words_.size(); ++i) {
    out += "<tr data-order=\"";
    output.number(i);
    out += "\" data-alpha=\"";
    output.number(place_in_alphabet[i]);
    out += "\" data-count=\"";
    output.number(counts_[i]);
    out += "\">";
    out += cells(words_[i]);
    out += "<td class=\"count\">";
    output.number(counts_[i]);
    out += "</td></tr>\n";
    output.word_ended();
  }
  out += "</tbody>\n</table>\n</section>\n";
}

}  // namespace dralvex
