#include "analysis/spelling_walk.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <string>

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

// Every byte the affix tables use, once each.
template <typename Row, std::size_t N>
constexpr void add_bytes(const Row (&table)[N], std::string_view Row::*text, bool (&seen)[256], std::size_t& count,
                         char (&bytes)[256]) {
  for (const Row& row : table)
    for (const char byte : row.*text)
      if (!seen[static_cast<unsigned char>(byte)]) {
        seen[static_cast<unsigned char>(byte)] = true;
        bytes[count++] = byte;
      }
}

struct ByteSet {
  char bytes[256] = {};
  std::size_t count = 0;
  constexpr std::size_t size() const { return count; }
  constexpr char operator[](std::size_t i) const { return bytes[i]; }
};

constexpr ByteSet affix_text_bytes() {
  ByteSet set;
  bool seen[256] = {};
  add_bytes(VERB_PREFIXES, &PrefixEntry::prefix, seen, set.count, set.bytes);
  add_bytes(NOUN_SUFFIXES, &SuffixEntry::suffix, seen, set.count, set.bytes);
  add_bytes(VERB_SUFFIXES, &SuffixEntry::suffix, seen, set.count, set.bytes);
  add_bytes(MULTIPLIERS, &TextPair::key, seen, set.count, set.bytes);
  add_bytes(CLOSING_ELEMENTS, &ClosingElement::element, seen, set.count, set.bytes);
  for (const char byte : TENS_ELEMENT)
    if (!seen[static_cast<unsigned char>(byte)]) {
      seen[static_cast<unsigned char>(byte)] = true;
      set.bytes[set.count++] = byte;
    }
  return set;
}
constexpr ByteSet AFFIX_TEXT_BYTES = affix_text_bytes();

}  // namespace

SpellingWalk::SpellingWalk(const Lexicon& lexicon) : lexicon_(lexicon), roots_(SOURCE_COUNT, -1) {
  static_assert(AFFIX_TEXT_BYTES.size() <= AFFIX_BYTES);
  std::fill(std::begin(byte_index_), std::end(byte_index_), -1);
  for (std::size_t i = 0; i < AFFIX_TEXT_BYTES.size(); ++i)
    byte_index_[static_cast<unsigned char>(AFFIX_TEXT_BYTES[i])] = static_cast<std::int8_t>(i);

  auto root = [this](Source source) { return roots_[source] = new_affix_node(); };
  const int prefixes = root(FromPrefixes);
  for (const PrefixEntry& row : VERB_PREFIXES) add_table_word(prefixes, row.prefix, ENDS_AFFIX);
  const int nouns = root(FromNounSuffixes);
  for (const SuffixEntry& row : NOUN_SUFFIXES) add_table_word(nouns, row.suffix, ENDS_AFFIX);
  const int verbs = root(FromVerbSuffixes);
  for (const SuffixEntry& row : VERB_SUFFIXES)
    add_table_word(verbs, row.suffix, row.flags & NOMINALIZER ? ENDS_NOMINALIZER : ENDS_AFFIX);
  add_table_word(root(FromTens), TENS_ELEMENT, ENDS_AFFIX);
  const int multipliers = root(FromMultipliers);
  for (const TextPair& row : MULTIPLIERS) add_table_word(multipliers, row.key, ENDS_AFFIX);
  const int closings = root(FromClosings);
  for (const ClosingElement& row : CLOSING_ELEMENTS) add_table_word(closings, row.element, ENDS_AFFIX);
}

int SpellingWalk::new_affix_node() {
  AffixNode node;
  std::fill(std::begin(node.child), std::end(node.child), -1);
  affixes_.push_back(node);
  return static_cast<int>(affixes_.size() - 1);
}

void SpellingWalk::add_table_word(int root, std::string_view text, std::uint16_t ends) {
  int node = root;
  for (const char byte : text) {
    int child = affix_child(node, byte);
    if (child < 0) {
      child = new_affix_node();
      AffixNode& parent = affixes_[static_cast<std::size_t>(node)];
      parent.child[byte_index_[static_cast<unsigned char>(byte)]] = static_cast<std::int16_t>(child);
      parent.leaf = false;
      const auto b = static_cast<unsigned char>(byte);
      parent.next[b / 64] |= std::uint64_t{1} << (b % 64);
    }
    node = child;
  }
  affixes_[static_cast<std::size_t>(node)].ends |= ends;
}

void SpellingWalk::prepare() {
  // A lexicon entry whose word is empty ends where a stem's slot begins.
  const std::uint16_t empty_word = lexicon_.categories_ending_at({});
  entries_.assign(SLOT_COUNT, {});
  for (std::uint8_t slot = 0; slot < SLOT_COUNT; ++slot) {
    std::uint32_t entered = 0;
    enter(slot, empty_word, entered, entries_[slot]);
  }
  std::fill(std::begin(root_next_), std::end(root_next_), 0);
  lexicon_.add_next_bytes({}, root_next_);
  prepared_for_ = lexicon_.size();
}

void SpellingWalk::next_bytes(const Place* first, std::size_t count, std::uint64_t (&bytes)[4]) const {
  std::fill(std::begin(bytes), std::end(bytes), 0);
  for (const Place* place = first; place != first + count; ++place) {
    const Source source = SLOT_SOURCES[place->slot];
    if (source == FromNothing) continue;
    if (source != FromLexicon) {
      const AffixNode& node = affixes_[place->node];
      for (std::size_t i = 0; i < 4; ++i) bytes[i] |= node.next[i];
    } else if (place->node == 0 && place->offset == 0) {
      for (std::size_t i = 0; i < 4; ++i) bytes[i] |= root_next_[i];
    } else {
      lexicon_.add_next_bytes({place->node, place->offset}, bytes);
    }
  }
}

void SpellingWalk::enter(std::uint8_t slot, std::uint16_t empty_word, std::uint32_t& entered, Places& out) const {
  if (entered & (1u << slot)) return;
  entered |= 1u << slot;
  const Source source = SLOT_SOURCES[slot];
  const std::uint32_t root = source == FromLexicon || source == FromNothing ? 0 : static_cast<std::uint32_t>(roots_[source]);
  out.push_back({slot, root, 0});
  std::uint16_t what = ENTERED;
  if (source == FromLexicon) what |= empty_word;
  for (std::size_t i = FOLLOWS_BEGIN[slot]; i < FOLLOWS_BEGIN[slot + 1]; ++i)
    if (FOLLOWS[i].when & what) enter(FOLLOWS[i].next, empty_word, entered, out);
}

void SpellingWalk::finish(std::uint8_t slot, std::uint16_t what, std::uint32_t& entered, Places& out) const {
  for (std::size_t i = FOLLOWS_BEGIN[slot]; i < FOLLOWS_BEGIN[slot + 1]; ++i) {
    if (!(FOLLOWS[i].when & what)) continue;
    for (const Place& root : entries_[FOLLOWS[i].next]) {
      if (entered & (1u << root.slot)) continue;
      entered |= 1u << root.slot;
      out.push_back(root);
    }
  }
}

void SpellingWalk::start(Places& out) {
  if (prepared_for_ != lexicon_.size()) prepare();
  out.clear();
  std::uint32_t entered = 0;
  for (const Slot slot : {Prefix, Stem})
    for (const Place& root : entries_[slot])
      if (!(entered & (1u << root.slot))) {
        entered |= 1u << root.slot;
        out.push_back(root);
      }
}

// Two places that came from different places are different: the index and
// the tables are trees. Only the start of a slot can be reached twice, so
// the slots entered are all that is checked.
void SpellingWalk::step(const Place* first, std::size_t count, char byte, Places& out) const {
  out.clear();
  std::uint32_t entered = 0;
  for (const Place* place = first; place != first + count; ++place) {
    const Source source = SLOT_SOURCES[place->slot];
    if (source == FromNothing) continue;
    if (source == FromLexicon) {
      Lexicon::IndexPlace at{place->node, place->offset};
      if (!lexicon_.step(at, byte)) continue;
      out.push_back({place->slot, at.node, at.offset});
      if (const std::uint16_t ending = lexicon_.categories_ending_at(at); ending != 0)
        finish(place->slot, ending, entered, out);
      continue;
    }
    const int child = affix_child(static_cast<int>(place->node), byte);
    if (child < 0) continue;
    const AffixNode& node = affixes_[static_cast<std::size_t>(child)];
    if (!node.leaf) out.push_back({place->slot, static_cast<std::uint32_t>(child), 0});
    if (node.ends != 0) finish(place->slot, node.ends, entered, out);
  }
}

bool SpellingWalk::complete_span(const Place* first, std::size_t count) const {
  return std::any_of(first, first + count, [](const Place& p) { return p.slot == End; });
}

}  // namespace dralvex
