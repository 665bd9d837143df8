// The dictionary's data about the lexicon's entries: for each entry of the
// data file, its word classes (transitive, verb of quality, name, ...), the
// components of a derived entry, its definitions in eight languages and its
// notes. The file is UTF-8 text, a header line, then one line an entry, with
// tab-separated fields in the order of GrammarField:
//   word category gloss pos components de fr sv ru pt fi zh_HK fa notes
// `pos` is the data's part of speech and its subclasses, such as
// "v:t_c,klcp1" (a verb, transitive) or "n:being,deriv": the part before
// the first ":" names the part of speech, every other item, split at ",",
// a subclass; WORD_CLASS_TAGS turns the subclasses that the grammar uses
// into WordClass bits.
//
// The file's bytes are kept once, as read, and each record holds only the
// offsets of its fields and its classes, so the data costs little more than
// its size and is read in one pass.
#ifndef DRALVEX_LEXICON_LEXICON_GRAMMAR_H_
#define DRALVEX_LEXICON_LEXICON_GRAMMAR_H_

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "io/page_block.h"
#include "lexicon/load_result.h"

namespace dralvex {

class FileSystem;

// Installed beside the lexicon.
inline constexpr std::string_view LEXICON_GRAMMAR_FILE_NAME = "lexicon-grammar.tsv";

enum WordClass : std::uint32_t {
  TransitiveVerb = 1u << 0,      // v:t, v:t_c
  IntransitiveVerb = 1u << 1,    // v:i, v:i_c
  QualityVerb = 1u << 2,         // v:is, a verb of quality ("be big")
  AmbitransitiveVerb = 1u << 3,  // v:ambi
  ProperName = 1u << 4,          // n:name
  Being = 1u << 5,               // n:being, capable of language
  BodyPart = 1u << 6,            // n:body
  InherentPlural = 1u << 7,      // n:inhpl
  InherentSingular = 1u << 8,    // n:inhps, the singular of an inherent plural
  PronounClass = 1u << 9,        // n:pro
  NumberClass = 1u << 10,        // n:num
  Place = 1u << 11,              // n:place
  Derived = 1u << 12,            // deriv: made of other entries
  CommonWord = 1u << 13,         // klcp1: among the words a learner meets first
};

struct WordClassTag {
  std::string_view tag;
  WordClass word_class;
};

inline constexpr WordClassTag WORD_CLASS_TAGS[] = {
    {"t", TransitiveVerb},   {"t_c", TransitiveVerb}, {"i", IntransitiveVerb}, {"i_c", IntransitiveVerb},
    {"is", QualityVerb},     {"ambi", AmbitransitiveVerb}, {"name", ProperName}, {"being", Being},
    {"body", BodyPart},      {"inhpl", InherentPlural}, {"inhps", InherentSingular}, {"pro", PronounClass},
    {"num", NumberClass},    {"place", Place},        {"deriv", Derived},
    {"klcp1", CommonWord},
};

// The classes a verb takes no object in.
inline constexpr std::uint32_t OBJECTLESS_VERB_CLASSES = IntransitiveVerb | QualityVerb;

// The classes of a `pos` field.
std::uint32_t word_classes(std::string_view pos);

enum class GrammarField : std::uint8_t {
  Word,
  Category,
  Gloss,
  Pos,
  Components,
  German,
  French,
  Swedish,
  Russian,
  Portuguese,
  Finnish,
  ChineseHongKong,
  Persian,
  Notes,
};
inline constexpr std::size_t GRAMMAR_FIELD_COUNT = static_cast<std::size_t>(GrammarField::Notes) + 1;

// The languages of the translations, in the order of their fields (from
// GrammarField::German on), by the names a user gives them.
inline constexpr std::string_view TRANSLATION_LANGUAGES[] = {"de", "fr", "sv", "ru", "pt", "fi", "zh-HK", "fa"};
inline constexpr std::size_t TRANSLATION_COUNT = std::size(TRANSLATION_LANGUAGES);
static_assert(static_cast<std::size_t>(GrammarField::German) + TRANSLATION_COUNT ==
              static_cast<std::size_t>(GrammarField::Notes));

// A language of the glosses: an index of TRANSLATION_LANGUAGES, or English,
// the language of the lexicon's own glosses.
inline constexpr int ENGLISH = -1;
inline constexpr std::string_view ENGLISH_NAME = "en";
// The language named `name` ("en", "de", ... "zh-HK", "fa") in `language`;
// false for a name that is none of them.
bool find_language(std::string_view name, int& language);

class LexiconGrammar {
 public:
  static constexpr std::int32_t NO_RECORD = -1;

  // Takes the file's bytes: the first `size` of `bytes`. A line without the
  // fields up to the components, or whose category is no number (the
  // header), is no record; fields missing after them are empty. LF and CR
  // LF end lines.
  LexiconGrammar(PageBlock bytes, std::size_t size);
  // The same of a text, copied.
  explicit LexiconGrammar(std::string_view bytes);

  std::size_t size() const { return records_.size(); }
  std::string_view field(std::size_t record, GrammarField field) const;
  std::int32_t category(std::size_t record) const { return records_[record].category; }
  std::uint32_t classes(std::size_t record) const { return records_[record].classes; }
  // The definition in TRANSLATION_LANGUAGES[language]; empty where the data
  // has none.
  std::string_view translation(std::size_t record, std::size_t language) const;

  // The first record with this word, category and gloss, or NO_RECORD.
  std::int32_t find(std::string_view word, std::int32_t category, std::string_view gloss) const;

 private:
  // The fields whose places a record keeps: those that every word needs.
  static constexpr std::size_t INDEXED_FIELDS = static_cast<std::size_t>(GrammarField::German);

  struct Record {
    // Field f up to the translations is text_[start[f], start[f + 1] - 1):
    // each field ends one byte before the next begins. The translations and
    // the notes, from start[INDEXED_FIELDS] to `end`, are found when asked.
    std::uint32_t start[INDEXED_FIELDS + 1];
    std::uint32_t end;  // of the line
    std::int32_t category;
    std::uint32_t classes;
  };
  std::string_view field_of(const Record& record, GrammarField field) const;

  PageBlock bytes_;
  std::string_view text_;  // the file's, in bytes_
  std::vector<Record> records_;
  static constexpr std::uint32_t NO_NEXT = static_cast<std::uint32_t>(-1);
  // The first record of each word, and for each record the next of its
  // word (NO_NEXT after the last), in file order. The first records are
  // found through an open hash table of the words (io/word_hash.h): a
  // slot holds the hash in its high half and 1 + the record in its low
  // half, 0 where empty; at most half full.
  std::uint32_t first_of_word(std::string_view word, std::uint32_t hash) const;
  std::vector<std::uint64_t> first_of_word_;
  std::vector<std::uint32_t> next_of_word_;
};

// Reads the data file at `path` into `grammar` (left as it was unless the
// file was read). Only a regular file is read; a missing one is Absent and
// any other failure Unreadable, so that the lexicon goes on without
// classes.
LoadResult load_lexicon_grammar(FileSystem& fs, const std::string& path, std::unique_ptr<LexiconGrammar>& grammar);

}  // namespace dralvex

#endif  // DRALVEX_LEXICON_LEXICON_GRAMMAR_H_
