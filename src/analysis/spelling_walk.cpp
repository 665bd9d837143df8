#include "analysis/spelling_walk.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <string>
#include <utility>

#include "analysis/affix_tables.h"
#include "analysis/number_tables.h"
#include "lexicon/lexicon.h"

namespace dralvex {

namespace {

// Where a slot's pieces come from.
enum Source : std::uint8_t { FromLexicon, FromPrefixes, FromNounSuffixes, FromVerbSuffixes, FromTens,
                             FromMultipliers, FromClosings, FromNothing, SOURCE_COUNT };

// The kinds of piece a word is read as, in the shapes the analyzer gives
// readings: [prefix] stem suffixes, a number word and its elements, and a
// compound's second half after a first stem's suffixes.
enum Slot : std::uint8_t {
  Prefix, Stem, PrefixedStem, NounSuffixes, VerbSuffixes, PrefixedVerbSuffixes,
  SecondPrefix, SecondStem, SecondPrefixedStem, SecondNounSuffixes, SecondVerbSuffixes,
  SecondPrefixedVerbSuffixes, Tens, Multiplier, Closing,
  End,  // a whole word has been read; nothing may follow
  SLOT_COUNT
};

constexpr Source SLOT_SOURCES[] = {
    FromPrefixes,     FromLexicon,      FromLexicon,      FromNounSuffixes, FromVerbSuffixes,
    FromVerbSuffixes, FromPrefixes,     FromLexicon,      FromLexicon,      FromNounSuffixes,
    FromVerbSuffixes, FromVerbSuffixes, FromTens,         FromMultipliers,  FromClosings,
    FromNothing,
};
static_assert(std::size(SLOT_SOURCES) == SLOT_COUNT);

// What finished, as a mask: bits 0 to 8 a stem of that category (0: any
// other number), or a slot just entered, an affix, a nominalizer.
constexpr std::uint16_t category(int c) { return static_cast<std::uint16_t>(1u << c); }
constexpr std::uint16_t ANY_STEM = 0x1FF;
constexpr std::uint16_t ENTERED = 1u << 9;
constexpr std::uint16_t ENDS_AFFIX = 1u << 10;
constexpr std::uint16_t ENDS_NOMINALIZER = 1u << 11;

struct Follow {
  Slot slot;
  std::uint16_t when;
  Slot next;
};

// One row per way a piece goes on, grouped by slot.
constexpr Follow FOLLOWS[] = {
    {Prefix, ENDS_AFFIX, PrefixedStem},
    {Stem, ANY_STEM, End},  // a stem alone
    {Stem, category(Noun) | category(Pronoun), NounSuffixes},
    {Stem, category(Verb) | category(Pronoun), VerbSuffixes},
    {Stem, category(Number), Tens},
    {Stem, category(Number), Multiplier},
    {Stem, category(Number), Closing},
    {PrefixedStem, category(Verb), PrefixedVerbSuffixes},
    {NounSuffixes, ENTERED, End},
    {NounSuffixes, ENTERED, SecondPrefix},
    {NounSuffixes, ENTERED, SecondStem},
    {NounSuffixes, ENDS_AFFIX, NounSuffixes},
    {VerbSuffixes, ENTERED, End},
    {VerbSuffixes, ENDS_AFFIX, VerbSuffixes},
    {VerbSuffixes, ENDS_NOMINALIZER, NounSuffixes},
    {PrefixedVerbSuffixes, ENTERED, End},
    {PrefixedVerbSuffixes, ENDS_AFFIX, PrefixedVerbSuffixes},
    {PrefixedVerbSuffixes, ENDS_NOMINALIZER, End},  // the run stops at a nominalizer
    {SecondPrefix, ENDS_AFFIX, SecondPrefixedStem},
    {SecondStem, category(Noun), SecondNounSuffixes},
    {SecondStem, category(Verb), SecondVerbSuffixes},  // which must be nominalized
    {SecondPrefixedStem, category(Verb), SecondPrefixedVerbSuffixes},
    {SecondNounSuffixes, ENTERED, End},
    {SecondNounSuffixes, ENDS_AFFIX, SecondNounSuffixes},
    {SecondVerbSuffixes, ENDS_AFFIX, SecondVerbSuffixes},
    {SecondVerbSuffixes, ENDS_NOMINALIZER, SecondNounSuffixes},
    {SecondPrefixedVerbSuffixes, ENTERED, End},
    {SecondPrefixedVerbSuffixes, ENDS_AFFIX, SecondPrefixedVerbSuffixes},
    {SecondPrefixedVerbSuffixes, ENDS_NOMINALIZER, End},
    {Tens, ENDS_AFFIX, Multiplier},
    {Tens, ENDS_AFFIX, Closing},
    {Tens, ENDS_AFFIX, End},
    {Multiplier, ENDS_AFFIX, Closing},
    {Multiplier, ENDS_AFFIX, End},
    {Closing, ENDS_AFFIX, End},
};

// FOLLOWS_BEGIN[s] to FOLLOWS_BEGIN[s + 1]: the rows of slot s.
constexpr std::array<std::size_t, SLOT_COUNT + 1> follows_begin() {
  std::array<std::size_t, SLOT_COUNT + 1> begin{};
  for (const Follow& row : FOLLOWS) ++begin[row.slot + 1];
  for (std::size_t s = 0; s < SLOT_COUNT; ++s) begin[s + 1] += begin[s];
  return begin;
}
constexpr std::array<std::size_t, SLOT_COUNT + 1> FOLLOWS_BEGIN = follows_begin();

constexpr bool follows_grouped() {
  for (std::size_t i = 1; i < std::size(FOLLOWS); ++i)
    if (FOLLOWS[i].slot < FOLLOWS[i - 1].slot) return false;
  return true;
}
static_assert(follows_grouped(), "FOLLOWS must be grouped by slot, in slot order");

// The starts of the slots are worked out from the last slot to the first.
constexpr bool entering_leads_on() {
  for (const Follow& row : FOLLOWS)
    if ((row.when & (ENTERED | ANY_STEM)) && row.next <= row.slot) return false;
  return true;
}
static_assert(entering_leads_on(), "a slot entered with no byte read must lead only to later slots");

}  // namespace

SpellingWalk::SpellingWalk(const Lexicon& lexicon)
    : lexicon_(lexicon), roots_(SLOT_COUNT, 0), tail_roots_(SLOT_COUNT, 0), pair_rows_(SOURCE_COUNT * PAIR_ROWS) {
  // The texts of each table, and what a piece spelt so finishes.
  std::array<std::vector<TrieWord>, SOURCE_COUNT> tables;
  for (const PrefixEntry& row : VERB_PREFIXES) tables[FromPrefixes].push_back({row.prefix, ENDS_AFFIX});
  for (const SuffixEntry& row : NOUN_SUFFIXES) tables[FromNounSuffixes].push_back({row.suffix, ENDS_AFFIX});
  for (const SuffixEntry& row : VERB_SUFFIXES)
    tables[FromVerbSuffixes].push_back({row.suffix, row.flags & NOMINALIZER ? ENDS_NOMINALIZER : ENDS_AFFIX});
  tables[FromTens].push_back({TENS_ELEMENT, ENDS_AFFIX});
  for (const TextPair& row : MULTIPLIERS) tables[FromMultipliers].push_back({row.key, ENDS_AFFIX});
  for (const ClosingElement& row : CLOSING_ELEMENTS) tables[FromClosings].push_back({row.element, ENDS_AFFIX});
  for (std::size_t source = 0; source < SOURCE_COUNT; ++source) {
    if (source == FromLexicon || source == FromNothing) continue;
    const std::uint32_t root = add_trie(tables[source]);
    const std::uint32_t tail_root = add_reversed_trie(tables[source]);
    add_pair_rows(source, root);
    for (std::size_t slot = 0; slot < SLOT_COUNT; ++slot)
      if (SLOT_SOURCES[slot] == source) {
        roots_[slot] = root;
        tail_roots_[slot] = tail_root;
      }
  }
  affix_nodes_ = nodes_.size();
  affix_label_bytes_ = labels_.size();
  affix_blocks_ = child_by_byte_.size();
}

std::uint32_t SpellingWalk::add_trie(std::vector<TrieWord> words) {
  const auto root = static_cast<std::uint32_t>(nodes_.size());
  nodes_.emplace_back();
  first_bytes_.push_back(0);
  TrieScratch scratch;
  std::vector<TrieWord> other(words.size());
  add_children(root, words.data(), other.data(), words.size(), 0, scratch);
  return root;
}

std::uint32_t SpellingWalk::add_reversed_trie(const std::vector<TrieWord>& words) {
  std::size_t bytes = 0;
  for (const TrieWord& word : words) bytes += word.text.size();
  std::string texts;
  texts.reserve(bytes);  // the views below stay valid
  std::vector<TrieWord> reversed;
  reversed.reserve(words.size());
  for (const TrieWord& word : words) {
    const std::size_t at = texts.size();
    texts.append(word.text.rbegin(), word.text.rend());
    reversed.push_back({std::string_view(texts).substr(at), word.ends});
  }
  return add_trie(std::move(reversed));
}

// The words are grouped by their byte at `depth`, a counting sort over the
// bytes they hold there into `other`, where the children find them: no text
// is compared with another.
std::uint32_t SpellingWalk::open_children(std::uint32_t node, std::size_t count) {
  const auto first = static_cast<std::uint32_t>(nodes_.size());
  nodes_[node].first_child = first;
  nodes_[node].child_count = static_cast<std::uint32_t>(count);
  nodes_.resize(nodes_.size() + count);
  first_bytes_.resize(nodes_.size());
  if (count > FEW_CHILDREN) {
    nodes_[node].block = static_cast<std::uint32_t>(child_by_byte_.size());
    child_by_byte_.resize(child_by_byte_.size() + 256, 0);
  }
  return first;
}

void SpellingWalk::add_children(std::uint32_t node, TrieWord* words, TrieWord* other, std::size_t count,
                                std::size_t depth, TrieScratch& scratch) {
  // The bytes the words that go on hold at `depth`, each the first byte of
  // a child's label, in the order met, and where each one's words begin in
  // `other`. A word that ends here (a text met twice finishes what both
  // do) is in no child.
  const std::size_t groups = scratch.bytes.size();
  std::size_t ending = 0;
  for (std::size_t i = 0; i < count; ++i) {
    if (words[i].text.size() == depth) {
      nodes_[node].ends |= words[i].ends;
      ++ending;
      continue;
    }
    const auto byte = static_cast<unsigned char>(words[i].text[depth]);
    if (scratch.counts[byte]++ == 0) scratch.bytes.push_back(byte);
  }
  const std::size_t child_count = scratch.bytes.size() - groups;
  for (std::size_t at = 0, g = groups; g < scratch.bytes.size(); ++g) {
    std::uint32_t& next = scratch.counts[scratch.bytes[g]];
    const std::size_t size = next;
    scratch.starts.push_back(at);
    next = static_cast<std::uint32_t>(at);  // where the next word of the byte goes
    at += size;
  }
  for (std::size_t i = 0; i < count; ++i)
    if (words[i].text.size() > depth) other[scratch.counts[static_cast<unsigned char>(words[i].text[depth])]++] = words[i];
  for (std::size_t g = groups; g < scratch.bytes.size(); ++g) scratch.counts[scratch.bytes[g]] = 0;

  const std::uint32_t first = open_children(node, child_count);
  if (nodes_[node].block != NO_BLOCK)
    for (std::size_t g = 0; g < child_count; ++g)
      child_by_byte_[nodes_[node].block + scratch.bytes[groups + g]] = static_cast<std::uint16_t>(g + 1);
  for (std::size_t g = 0; g < child_count; ++g) {
    const std::size_t a = scratch.starts[groups + g];
    const std::size_t b = g + 1 < child_count ? scratch.starts[groups + g + 1] : count - ending;
    // The child's label runs as far as all its words agree.
    const std::string_view low = other[a].text;
    std::size_t shared = low.size();
    for (std::size_t i = a + 1; i < b && shared > depth + 1; ++i) {
      const std::string_view text = other[i].text;
      std::size_t same = depth + 1;
      while (same < shared && same < text.size() && text[same] == low[same]) ++same;
      shared = same;
    }
    Node& child = nodes_[first + g];
    child.label = static_cast<std::uint32_t>(labels_.size());
    child.label_size = static_cast<std::uint32_t>(shared - depth);
    labels_.append(low.substr(depth, shared - depth));
    first_bytes_[first + g] = low[depth];
    // The words change places again, back into the room they came from.
    add_children(first + static_cast<std::uint32_t>(g), other + a, words + a, b - a, shared, scratch);
  }
  scratch.bytes.resize(groups);
  scratch.starts.resize(groups);
}

void SpellingWalk::add_pair_rows(std::size_t source, std::uint32_t root) {
  ByteSet* rows = &pair_rows_[source * PAIR_ROWS];
  std::fill(rows, rows + PAIR_ROWS, ByteSet{});
  auto add = [](ByteSet& row, char byte) {
    const auto b = static_cast<unsigned char>(byte);
    row[b / 64] |= std::uint64_t{1} << (b % 64);
  };
  const Node& top = nodes_[root];
  for (std::uint32_t child = top.first_child; child < top.first_child + top.child_count; ++child) {
    const Node& node = nodes_[child];
    const char first = first_bytes_[child];
    if (node.label_size > 1) {
      add(rows[static_cast<unsigned char>(labels_[node.label + 1])], first);
      continue;
    }
    for (std::uint32_t next = node.first_child; next < node.first_child + node.child_count; ++next)
      add(rows[static_cast<unsigned char>(first_bytes_[next])], first);
    // A piece of that one byte may be followed by anything, or end the text.
    if (node.ends != 0)
      for (std::size_t row = 0; row < PAIR_ROWS; ++row) add(rows[row], first);
  }
}

void SpellingWalk::copy_index(std::uint32_t node, std::uint32_t from, IndexCopy& copy) {
  nodes_[node].ends = lexicon_.index_ending(from);
  if (nodes_[node].ends != 0) {
    const std::size_t at = copy.reversed_texts.size();
    copy.reversed_texts.append(copy.path.rbegin(), copy.path.rend());
    copy.reversed.push_back({std::string_view(copy.reversed_texts).substr(at), nodes_[node].ends});
  }
  const std::size_t children = copy.children.size();
  lexicon_.each_index_child(from, [&](std::uint32_t child) { copy.children.push_back(child); });
  const std::size_t child_count = copy.children.size() - children;
  const std::uint32_t first = open_children(node, child_count);
  for (std::size_t g = 0; g < child_count; ++g) {
    const std::uint32_t child = copy.children[children + g];
    const std::string_view label = lexicon_.index_label(child);
    Node& made = nodes_[first + g];
    made.label = static_cast<std::uint32_t>(labels_.size());
    made.label_size = static_cast<std::uint32_t>(label.size());
    labels_.append(label);
    first_bytes_[first + g] = label[0];
    if (nodes_[node].block != NO_BLOCK)
      child_by_byte_[nodes_[node].block + static_cast<unsigned char>(label[0])] = static_cast<std::uint16_t>(g + 1);
    copy.path.append(label);
    copy_index(first + static_cast<std::uint32_t>(g), child, copy);
    copy.path.resize(copy.path.size() - label.size());
  }
  copy.children.resize(children);
}

void SpellingWalk::prepare() {
  nodes_.resize(affix_nodes_);
  first_bytes_.resize(affix_nodes_);
  labels_.resize(affix_label_bytes_);
  child_by_byte_.resize(affix_blocks_);
  // The lexicon's trie is a copy of its index, which also gives each word
  // spelt backwards with the categories of the entries spelt so.
  std::size_t bytes = 0;
  for (int i = 0; i < lexicon_.size(); ++i) bytes += lexicon_[i].word.size();
  // A trie of n words has at most 2n nodes and holds at most their bytes.
  const auto words = static_cast<std::size_t>(lexicon_.size());
  nodes_.reserve(affix_nodes_ + 4 * words + 2);
  first_bytes_.reserve(nodes_.capacity());
  labels_.reserve(affix_label_bytes_ + 2 * bytes);
  IndexCopy copy;
  copy.reversed_texts.reserve(bytes);  // the views of copy.reversed stay valid
  copy.reversed.reserve(words);
  const auto stems = static_cast<std::uint32_t>(nodes_.size());
  nodes_.emplace_back();
  first_bytes_.push_back(0);
  copy_index(stems, 0, copy);
  const std::uint32_t tail_stems = add_trie(std::move(copy.reversed));
  add_pair_rows(FromLexicon, stems);
  for (std::size_t slot = 0; slot < SLOT_COUNT; ++slot)
    if (SLOT_SOURCES[slot] == FromLexicon) {
      roots_[slot] = stems;
      tail_roots_[slot] = tail_stems;
    }

  // A lexicon entry whose word is empty ends where a stem's slot begins.
  const std::uint16_t empty_word = nodes_[stems].ends;
  enters_.assign(SLOT_COUNT, 0);
  for (std::size_t slot = SLOT_COUNT; slot-- > 0;) {
    // A slot's start leads only to slots after it, so theirs are known.
    std::uint32_t& entered = enters_[slot];
    entered = 1u << slot;
    const std::uint16_t what = ENTERED | (SLOT_SOURCES[slot] == FromLexicon ? empty_word : 0);
    for (std::size_t i = FOLLOWS_BEGIN[slot]; i < FOLLOWS_BEGIN[slot + 1]; ++i)
      if (FOLLOWS[i].when & what) entered |= enters_[FOLLOWS[i].next];
  }
  word_starts_ = enters_[Prefix] | enters_[Stem];
  start_.clear();
  for (std::uint8_t slot = 0; slot < SLOT_COUNT; ++slot)
    if (word_starts_ >> slot & 1) start_.push_back(start_of(slot));
  row_enters_.assign(std::size(FOLLOWS), 0);
  for (std::size_t i = 0; i < std::size(FOLLOWS); ++i) row_enters_[i] = enters_[FOLLOWS[i].next];
  follows_by_bit_.assign(SLOT_COUNT * WHAT_BITS, 0);
  for (std::size_t i = 0; i < std::size(FOLLOWS); ++i)
    for (std::size_t bit = 0; bit < WHAT_BITS; ++bit)
      if (FOLLOWS[i].when >> bit & 1) follows_by_bit_[FOLLOWS[i].slot * WHAT_BITS + bit] |= row_enters_[i];
  // Read backwards, a piece of a slot entered by a row is preceded by a
  // piece of the row's slot that finished as the row asks.
  before_.assign(SLOT_COUNT * SLOT_COUNT, 0);
  for (std::size_t i = 0; i < std::size(FOLLOWS); ++i)
    for (std::size_t slot = 0; slot < SLOT_COUNT; ++slot)
      if (row_enters_[i] >> slot & 1) before_[slot * SLOT_COUNT + FOLLOWS[i].slot] |= FOLLOWS[i].when & ~ENTERED;
  // The ways of reading the end of a word backwards: the pieces that may
  // come last.
  tail_end_.clear();
  TailStarts started;
  started.fill(SIZE_MAX);
  for (std::uint8_t slot = 0; slot < SLOT_COUNT; ++slot)
    add_tail_start(slot, before_[End * SLOT_COUNT + slot], started, tail_end_);
  // By slot, the same for the pieces before one of it, one start a source.
  preceding_.clear();
  preceding_begin_.assign(1, 0);
  std::vector<TailPlace> starts;
  for (std::uint8_t slot = 0; slot < SLOT_COUNT; ++slot) {
    starts.clear();
    started.fill(SIZE_MAX);
    for (std::uint8_t before = 0; before < SLOT_COUNT; ++before)
      add_tail_start(before, before_[slot * SLOT_COUNT + before], started, starts);
    for (const TailPlace& start : starts) {
      const auto source = static_cast<std::uint8_t>(SLOT_SOURCES[__builtin_ctz(start.slots)]);
      preceding_.push_back({source, start});
    }
    preceding_begin_.push_back(preceding_.size());
  }
  prepared_for_ = lexicon_.size();
}

std::uint32_t SpellingWalk::follows(std::uint8_t slot, std::uint16_t what) const {
  std::uint32_t starts = 0;
  for (std::uint32_t bits = what; bits != 0; bits &= bits - 1)
    starts |= follows_by_bit_[slot * WHAT_BITS + static_cast<std::size_t>(__builtin_ctz(bits))];
  return starts;
}

std::int64_t SpellingWalk::child(const Node& node, char byte) const {
  if (node.block != NO_BLOCK) {
    const std::uint16_t rank = child_by_byte_[node.block + static_cast<unsigned char>(byte)];
    return rank == 0 ? -1 : std::int64_t{node.first_child} + rank - 1;
  }
  for (std::uint32_t at = node.first_child; at < node.first_child + node.child_count; ++at)
    if (first_bytes_[at] == byte) return at;
  return -1;
}

bool SpellingWalk::advance(std::uint32_t& node, std::uint32_t& offset, char byte, std::uint16_t& ends) const {
  const Node* at = &nodes_[node];
  if (offset < at->label_size) {
    if (labels_[at->label + offset] != byte) return false;
    ++offset;
  } else {
    const std::int64_t next = child(*at, byte);
    if (next < 0) return false;
    node = static_cast<std::uint32_t>(next);
    offset = 1;
    at = &nodes_[node];
  }
  ends = offset == at->label_size ? at->ends : 0;
  return true;
}

const SpellingWalk::Places& SpellingWalk::start() {
  if (prepared_for_ != lexicon_.size()) prepare();
  return start_;
}

// Two places that came from different places are different: the tries are
// trees. Only the start of a slot can be reached twice, so the slots entered
// are all that is checked.
void SpellingWalk::step(const Place* first, std::size_t count, char byte, Places& out) const {
  out.clear();
  std::uint32_t entered = 0;
  for (const Place* place = first; place != first + count; ++place) {
    if (place->slot == End) continue;
    Place next = *place;
    std::uint16_t ends;
    if (!advance(next.node, next.offset, byte, ends)) continue;
    if (goes_on(next.node, next.offset)) out.push_back(next);
    if (ends == 0) continue;
    const std::uint32_t starts = follows(next.slot, ends) & ~entered;
    entered |= starts;
    for (std::uint32_t left = starts; left != 0; left &= left - 1)
      out.push_back(start_of(static_cast<std::uint8_t>(__builtin_ctz(left))));
  }
}

void SpellingWalk::next_bytes(const Place* first, std::size_t count, std::uint64_t (&bytes)[4]) const {
  std::fill(std::begin(bytes), std::end(bytes), 0);
  auto add = [&bytes](char byte) {
    const auto b = static_cast<unsigned char>(byte);
    bytes[b / 64] |= std::uint64_t{1} << (b % 64);
  };
  for (const Place* place = first; place != first + count; ++place) {
    if (place->slot == End) continue;
    const Node& node = nodes_[place->node];
    if (place->offset < node.label_size) {
      add(labels_[node.label + place->offset]);
      continue;
    }
    for (std::uint32_t child = node.first_child; child < node.first_child + node.child_count; ++child)
      add(first_bytes_[child]);
  }
}

std::size_t SpellingWalk::tail_start(std::string_view text) {
  tail_places_ = tail_end_;
  for (std::size_t at = text.size(); at > 0; --at) {
    if (tail_places_.empty()) return at;
    if (!step_back(text[at - 1]) && tail_places_.empty()) return at;
  }
  return 0;
}

void SpellingWalk::add_tail_start(std::uint8_t slot, std::uint16_t want, TailStarts& started,
                                  std::vector<TailPlace>& out) const {
  static_assert(std::tuple_size_v<TailStarts> == SOURCE_COUNT);
  if (want == 0) return;
  std::size_t& at = started[SLOT_SOURCES[slot]];
  if (at == SIZE_MAX) {
    at = out.size();
    out.push_back({1u << slot, want, tail_roots_[slot], 0});
  } else {
    out[at].slots |= 1u << slot;
    out[at].want |= want;
  }
}

bool SpellingWalk::step_back(char byte) {
  bool begins = false;
  more_tail_places_.clear();
  TailStarts started;
  started.fill(SIZE_MAX);
  for (TailPlace place : tail_places_) {
    std::uint16_t ends;
    if (!advance(place.node, place.offset, byte, ends)) continue;
    if (goes_on(place.node, place.offset)) more_tail_places_.push_back(place);
    if (!(ends & place.want)) continue;
    // The whole piece has been read: the word may begin with it, or the
    // piece before it ends here.
    begins = begins || (place.slots & word_starts_) != 0;
    for (std::uint32_t slots = place.slots; slots != 0; slots &= slots - 1) {
      const auto slot = static_cast<std::size_t>(__builtin_ctz(slots));
      for (std::size_t i = preceding_begin_[slot]; i < preceding_begin_[slot + 1]; ++i) {
        const TailPlace& before = preceding_[i].start;
        std::size_t& at = started[preceding_[i].source];
        if (at == SIZE_MAX) {
          at = more_tail_places_.size();
          more_tail_places_.push_back(before);
        } else {
          more_tail_places_[at].slots |= before.slots;
          more_tail_places_[at].want |= before.want;
        }
      }
    }
  }
  tail_places_.swap(more_tail_places_);
  return begins;
}

void SpellingWalk::set_rest(std::string_view text) {
  rest_ = text;
  rest_starts_.assign(text.size() + 1, RestStarts{});
}

bool SpellingWalk::rest_completes(const Place* first, std::size_t count, std::size_t at) {
  return std::any_of(first, first + count, [&](const Place& place) { return reads_rest(place, at); });
}

SpellingWalk::Pieces::Pieces(const std::string_view* texts, std::size_t count) : texts_(texts, texts + count) {
  for (std::size_t k = 0; k < count && k < 32; ++k) {
    all_ |= std::uint32_t{1} << k;
    by_first_byte_[static_cast<unsigned char>(texts[k][0])] |= std::uint32_t{1} << k;
    if (texts[k].size() == 1) single_bytes_ |= std::uint32_t{1} << k;
  }
}

// Most places that read a byte go on with no byte of the rest: that is told
// before any walk.
inline bool SpellingWalk::read_on_from(std::uint8_t slot, std::uint32_t node, std::uint32_t offset, std::size_t at) {
  const Node& here = nodes_[node];
  if (offset == here.label_size) {
    if (here.ends != 0 && starts_read_rest(follows(slot, here.ends), at)) return true;
    if (at == rest_.size() || child(here, rest_[at]) < 0) return false;
  } else if (at == rest_.size() || labels_[here.label + offset] != rest_[at]) {
    return false;
  }
  return reads_rest({slot, node, offset}, at);
}

std::uint32_t SpellingWalk::pieces_completing(const Place* first, std::size_t count, const Pieces& pieces,
                                              std::uint32_t wanted, std::size_t at) {
  wanted &= pieces.all();
  std::uint32_t found = 0;
  // The pieces of `left` read from the place at `node` and `offset`, whose
  // next byte is their first. A piece of one byte is that byte alone.
  auto try_pieces = [&](std::uint8_t slot, std::uint32_t node, std::uint32_t offset, std::uint32_t left) {
    if (const std::uint32_t one = left & pieces.single_bytes(); one != 0) {
      left &= ~one;
      if (read_on_from(slot, node, offset + 1, at)) found |= one;
    }
    for (; left != 0; left &= left - 1)
      if (reads_piece_and_rest({slot, node, offset}, pieces[__builtin_ctz(left)], at)) found |= left & -left;
  };
  for (const Place* place = first; place != first + count && found != wanted; ++place) {
    if (place->slot == End) continue;
    const Node& node = nodes_[place->node];
    if (place->node == roots_[place->slot]) {
      // Of a piece of one byte from the root, only those its row names
      // can read on.
      const ByteSet& row = pair_rows_[SLOT_SOURCES[place->slot] * PAIR_ROWS +
                                      (at == rest_.size() ? END_ROW : static_cast<unsigned char>(rest_[at]))];
      for (std::size_t w = 0; w < row.size(); ++w)
        for (std::uint64_t bits = row[w]; bits != 0; bits &= bits - 1) {
          const auto byte = static_cast<char>(w * 64 + static_cast<std::size_t>(__builtin_ctzll(bits)));
          const std::uint32_t one = pieces.beginning_with(byte) & pieces.single_bytes() & wanted & ~found;
          if (one != 0 && read_on_from(place->slot, static_cast<std::uint32_t>(child(node, byte)), 1, at)) found |= one;
        }
      for (std::uint32_t left = ~pieces.single_bytes() & wanted & ~found; left != 0; left &= left - 1) {
        const std::string_view piece = pieces[__builtin_ctz(left)];
        const std::int64_t next = child(node, piece[0]);
        if (next >= 0 && reads_piece_and_rest({place->slot, static_cast<std::uint32_t>(next), 0}, piece, at))
          found |= left & -left;
      }
      continue;
    }
    if (place->offset < node.label_size) {
      const std::uint32_t left = pieces.beginning_with(labels_[node.label + place->offset]) & wanted & ~found;
      if (left != 0) try_pieces(place->slot, place->node, place->offset, left);
      continue;
    }
    // Each child is read from the start of its label, where the place
    // stands for that child alone.
    for (std::uint32_t child = node.first_child; child < node.first_child + node.child_count; ++child) {
      const std::uint32_t left = pieces.beginning_with(first_bytes_[child]) & wanted & ~found;
      if (left != 0) try_pieces(place->slot, child, 0, left);
    }
  }
  return found;
}

bool SpellingWalk::reads_piece_and_rest(Place place, std::string_view piece, std::size_t at) {
  if (place.slot == End) return false;
  for (std::size_t k = 0; k < piece.size(); ++k) {
    std::uint16_t ends;
    if (!advance(place.node, place.offset, piece[k], ends)) return false;
    if (ends == 0 || k + 1 == piece.size()) continue;
    // The piece of the slot may end here and the pieces that follow read on.
    for (std::uint32_t left = follows(place.slot, ends); left != 0; left &= left - 1)
      if (reads_piece_and_rest(start_of(static_cast<std::uint8_t>(__builtin_ctz(left))), piece.substr(k + 1), at))
        return true;
  }
  return read_on_from(place.slot, place.node, place.offset, at);
}

bool SpellingWalk::reads_rest(Place place, std::size_t at) {
  if (place.slot == End) return at == rest_.size();
  for (; at < rest_.size(); ++at) {
    std::uint16_t ends;
    if (!advance(place.node, place.offset, rest_[at], ends)) return false;
    if (ends != 0 && starts_read_rest(follows(place.slot, ends), at + 1)) return true;
  }
  return false;
}

bool SpellingWalk::starts_read_rest(std::uint32_t starts, std::size_t at) {
  if (starts & rest_starts_[at].read) return true;
  for (std::uint32_t left = starts & ~rest_starts_[at].tried; left != 0; left &= left - 1) {
    const auto slot = static_cast<std::uint8_t>(__builtin_ctz(left));
    rest_starts_[at].tried |= 1u << slot;
    if (reads_rest(start_of(slot), at)) {
      rest_starts_[at].read |= 1u << slot;
      return true;
    }
  }
  return false;
}

}  // namespace dralvex
