/*
 * Indexes a tab-separated grammar table held in one memory block, so that a row can be found by
 * its word, category and gloss. The constructor cuts the text into lines, keeps byte offsets
 * instead of copied fields, drops lines it cannot use, then builds a hash table from each word to
 * a chain of its records. Lookups walk that chain and hand out record numbers, which the field
 * accessors turn into views of the block, so those views last only as long as the grammar's bytes.
 */
#include "lexicon/lexicon_grammar.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <limits>

#include "io/file_system.h"
#include "io/word_hash.h"

namespace dralvex {

// Leaves the part itself out of the search: "a:b,c" looks up "b" and "c", "a,b" looks up "b", and
// "a" alone gives 0. A tag with no row in WORD_CLASS_TAGS adds nothing.
std::uint32_t word_classes(std::string_view pos) {
  // The first item is "part:subclass" or the part alone.
  const std::size_t colon = pos.find(':');
  const std::size_t first_comma = pos.find(',');
  // A colon after the first comma belongs to a later item, so the first item counts as a bare
  // part.
  if (colon == std::string_view::npos || (first_comma != std::string_view::npos && first_comma < colon)) {
    if (first_comma == std::string_view::npos) return 0;
    pos.remove_prefix(first_comma + 1);
  } else {
    pos.remove_prefix(colon + 1);
  }
  std::uint32_t classes = 0;
  while (true) {
    const std::size_t comma = pos.find(',');
    const std::string_view tag = pos.substr(0, comma);
    for (const WordClassTag& row : WORD_CLASS_TAGS)
      if (row.tag == tag) classes |= row.word_class;
    if (comma == std::string_view::npos) return classes;
    pos.remove_prefix(comma + 1);
  }
}

namespace {

PageBlock copy_of(std::string_view text) {
  PageBlock block(text.size());
  // An empty view may hold a null pointer, which memcpy must not be given even for zero bytes.
  if (!text.empty()) std::memcpy(block.get(), text.data(), text.size());
  return block;
}

}  // namespace

LexiconGrammar::LexiconGrammar(std::string_view bytes) : LexiconGrammar(copy_of(bytes), bytes.size()) {}

LexiconGrammar::LexiconGrammar(PageBlock bytes, std::size_t size)
    : bytes_(std::move(bytes)), text_(bytes_.get(), size) {
  // Offsets are 32 bits: a larger file keeps only what they reach.
  const std::size_t limit = std::min<std::size_t>(text_.size(), std::numeric_limits<std::uint32_t>::max() - 1);
  const char* const base = text_.data();
  // Where the line from `from` ends.
  const auto line_feed = [base, limit](std::size_t from) {
    const void* const found = std::memchr(base + from, '\n', limit - from);
    return found == nullptr ? limit : static_cast<std::size_t>(static_cast<const char*>(found) - base);
  };
  // Counted first, the records take their room once.
  std::size_t lines = 0;
  // With no line feed left, line_feed gives limit, and the added 1 ends the loop.
  for (std::size_t from = 0; from < limit; from = line_feed(from) + 1) ++lines;
  records_.reserve(lines);
  std::size_t at = 0;
  while (at < limit) {
    const std::size_t end = line_feed(at);
    std::size_t line_end = end;
    if (line_end > at && text_[line_end - 1] == '\r') --line_end;
    Record record{};
    std::size_t field = 0;
    record.start[0] = static_cast<std::uint32_t>(at);
    const char* tab = base + at;
    for (; field < INDEXED_FIELDS; ++field) {
      // The search stops at the line's end, so a short line cannot borrow tabs from the next one.
      tab = static_cast<const char*>(std::memchr(tab, '\t', static_cast<std::size_t>(base + line_end - tab)));
      if (tab == nullptr) break;
      // Each start lies one past a tab. For "ab", tab, "c", tab at offset 0 the starts are 0, 3
      // and 5.
      record.start[field + 1] = static_cast<std::uint32_t>(++tab - base);
    }
    record.end = static_cast<std::uint32_t>(line_end);
    at = end + 1;
    if (field < INDEXED_FIELDS) continue;
    records_.push_back(record);
    const std::string_view number = field_of(records_.back(), GrammarField::Category);
    const auto parsed = std::from_chars(number.data(), number.data() + number.size(), records_.back().category);
    // The number must fill its field: "5" is kept, while "5x", "5 " and "+5" drop the line.
    if (number.empty() || parsed.ec != std::errc() || parsed.ptr != number.data() + number.size()) {
      records_.pop_back();
      continue;
    }
    records_.back().classes = word_classes(field_of(records_.back(), GrammarField::Pos));
  }
  // Records of one word are chained in file order, from the first.
  std::size_t slots = 16;
  while (slots < 2 * records_.size()) slots *= 2;
  // A slot holds the word's hash in its upper 32 bits and the first record's index plus 1 in its
  // lower, so 0 can mean empty. At most half the slots fill (9 records get 32), so a probe always
  // meets an empty one.
  first_of_word_.assign(slots, 0);
  next_of_word_.assign(records_.size(), NO_NEXT);
  const std::size_t mask = slots - 1;
  // Going backwards puts the earliest record at the head: for one word in records 2, 5 and 9, the
  // links become 2 to 5 to 9.
  for (std::size_t i = records_.size(); i-- > 0;) {
    const std::string_view word = field(i, GrammarField::Word);
    const std::uint32_t hash = word_hash(word);
    std::size_t slot = hash & mask;
    for (; first_of_word_[slot] != 0; slot = (slot + 1) & mask) {
      const std::uint64_t held = first_of_word_[slot];
      const auto first = static_cast<std::uint32_t>(held) - 1;
      if (static_cast<std::uint32_t>(held >> 32) == hash && field(first, GrammarField::Word) == word) break;
    }
    if (first_of_word_[slot] != 0) next_of_word_[i] = static_cast<std::uint32_t>(first_of_word_[slot]) - 1;
    first_of_word_[slot] = std::uint64_t{hash} << 32 | (i + 1);
  }
}

// `hash` must be word_hash(word), as in the constructor, or the probe starts at the wrong slot.
std::uint32_t LexiconGrammar::first_of_word(std::string_view word, std::uint32_t hash) const {
  const std::size_t mask = first_of_word_.size() - 1;
  for (std::size_t slot = hash & mask; first_of_word_[slot] != 0; slot = (slot + 1) & mask) {
    const std::uint64_t held = first_of_word_[slot];
    const auto first = static_cast<std::uint32_t>(held) - 1;
    if (static_cast<std::uint32_t>(held >> 32) == hash && field(first, GrammarField::Word) == word) return first;
  }
  return NO_NEXT;
}

std::string_view LexiconGrammar::field_of(const Record& record, GrammarField field) const {
  const auto f = static_cast<std::size_t>(field);
  const std::string_view bytes = text_;
  // The 1 taken off is the tab between the fields.
  if (f < INDEXED_FIELDS) return bytes.substr(record.start[f], record.start[f + 1] - 1 - record.start[f]);
  // A line cut short has its missing fields empty.
  const std::string_view rest = bytes.substr(record.start[INDEXED_FIELDS], record.end - record.start[INDEXED_FIELDS]);
  std::size_t from = 0;
  for (std::size_t skip = INDEXED_FIELDS; skip < f; ++skip) {
    const std::size_t tab = rest.find('\t', from);
    if (tab == std::string_view::npos) return {};
    from = tab + 1;
  }
  // In the last field find gives npos, and substr cuts the huge length to what remains.
  return rest.substr(from, rest.find('\t', from) - from);
}

std::string_view LexiconGrammar::field(std::size_t record, GrammarField field) const {
  return field_of(records_[record], field);
}

bool find_language(std::string_view name, int& language) {
  if (name == ENGLISH_NAME) {
    language = ENGLISH;
    return true;
  }
  for (std::size_t i = 0; i < TRANSLATION_COUNT; ++i)
    if (TRANSLATION_LANGUAGES[i] == name) {
      language = static_cast<int>(i);
      return true;
    }
  return false;
}

// Adds the language to the German column, so TRANSLATION_LANGUAGES must keep the order of the
// GrammarField columns.
std::string_view LexiconGrammar::translation(std::size_t record, std::size_t language) const {
  if (language >= TRANSLATION_COUNT) return {};
  return field(record, static_cast<GrammarField>(static_cast<std::size_t>(GrammarField::German) + language));
}

// Of records alike in all three, the earliest in the file wins.
std::int32_t LexiconGrammar::find(std::string_view word, std::int32_t category, std::string_view gloss) const {
  for (std::uint32_t at = first_of_word(word, word_hash(word)); at != NO_NEXT; at = next_of_word_[at])
    if (records_[at].category == category && field(at, GrammarField::Gloss) == gloss) return static_cast<std::int32_t>(at);
  return NO_RECORD;
}

// `grammar` is replaced only after a full read; on failure it stays as it was.
LoadResult load_lexicon_grammar(FileSystem& fs, const std::string& path, std::unique_ptr<LexiconGrammar>& grammar) {
  LoadResult result;
  PageBlock contents;
  std::size_t size = 0;
  FileIdentity identity;
  if (const FileStatus read = read_regular_file(fs, path, contents, size, identity); !read) {
    result.state = read.error == ENOENT ? LoadResult::State::Absent : LoadResult::State::Unreadable;
    result.error = read.error;
    return result;
  }
  result.state = LoadResult::State::Read;
  grammar = std::make_unique<LexiconGrammar>(std::move(contents), size);
  return result;
}

}  // namespace dralvex
