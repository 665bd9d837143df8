// The morphemes of each reading: the pieces of the word, in order.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "analysis/analyzer.h"
#include "analysis/reading_sink.h"
#include "app/translation.h"
#include "io/file_system.h"
#include "support/memory_file_system.h"
#include "lexicon/lexicon.h"
#include "lexicon/lexicon_file.h"
#include "support/collecting_sink.h"
#include "support/test_support.h"

namespace dralvex {
namespace {

// The readings of every word of `text`, split line by line as the
// translation splits a line; CR bytes are skipped, as a text file is read.
std::vector<ReadingCopy> readings_of(const Lexicon& lexicon, std::string text) {
  // The erase comes before `rest` is taken, since removing bytes afterwards would shift the text
  // under the view. `text` is a copy, so the caller's string keeps its CRs.
  text.erase(std::remove(text.begin(), text.end(), '\r'), text.end());
  Analyzer analyzer(lexicon);
  CollectingSink collected;
  std::string_view rest = text;
  while (!rest.empty()) {
    // Without a further newline `find` gives npos, and the minimum turns that into the rest of the
    // text, so a last line with no newline is still split.
    const std::size_t end = std::min(rest.find('\n'), rest.size());
    split_line(analyzer, rest.substr(0, end), collected);
    // Skips the line and its newline, but never more than is left, which `remove_prefix` requires.
    // For "ab\ncd" the first pass removes 3 bytes; in the second `end` is 2, and 3 is cut to 2,
    // which empties `rest` and ends the loop.
    rest.remove_prefix(std::min(end + 1, rest.size()));
  }
  return collected.readings;
}

// Joins the forms with nothing between them, so a piece that is lost, repeated or out of order
// makes the result differ from the reading's word.
std::string joined_forms(const ReadingCopy& reading) {
  std::string word;
  for (const MorphemeCopy& m : reading.morphemes) word += m.form;
  return word;
}

// Every word of the project's text with its full lexicon: the forms spell
// the word, and each stem is the lexicon entry it names.
TEST(Morphemes, SpellTheWordAndNameTheirEntriesThroughoutTheText) {
  PosixFileSystem disk;
  MemoryFileSystem memory;
  // The lexicon's bytes go from disk into the memory file system under the path that `LexiconFile`
  // is given below, so the load itself reads no disk.
  ASSERT_TRUE(read_whole_file(disk, std::string(DRALVEX_DATA) + "/lexicon.lex", memory.files["./zev.lex"]));
  std::string text;
  ASSERT_TRUE(read_whole_file(disk, std::string(DRALVEX_DATA) + "/text.txt", text));
  Lexicon lexicon;
  LexiconFile file("./zev.lex", "zev.lex");
  file.load(lexicon, memory);
  // An incomplete load stops the test here; with fewer entries, more words could end as NotFound
  // and pass by the stem checks.
  ASSERT_EQ(lexicon.size(), BUILTIN_WORD_COUNT + 4698);

  const std::vector<ReadingCopy> readings = readings_of(lexicon, text);
  std::size_t found = 0;
  // A set keeps each role once, so its size reaches the number of role names only when every role
  // has turned up.
  std::set<MorphemeRole> roles_seen;
  for (const ReadingCopy& reading : readings) {
    SCOPED_TRACE(testing::describe({reading}));
    if (reading.kind == NotFound) {
      EXPECT_TRUE(reading.morphemes.empty());
      continue;
    }
    ++found;
    EXPECT_EQ(joined_forms(reading), reading.word);
    int stems = 0;
    for (const MorphemeCopy& m : reading.morphemes) {
      roles_seen.insert(m.role);
      // Only stems point into the lexicon; each other piece must carry -1, so that its entry can't
      // be taken for an index.
      if (m.role != MorphemeRole::Stem) {
        EXPECT_EQ(m.entry, -1);
        continue;
      }
      ++stems;
      // These bounds are fatal checks because the lines after them index the lexicon with
      // `m.entry`.
      ASSERT_GE(m.entry, 0);
      ASSERT_LT(m.entry, lexicon.size());
      EXPECT_EQ(lexicon[m.entry].word, m.form);
      EXPECT_EQ(lexicon[m.entry].gloss, m.gloss);
      EXPECT_EQ(lexicon[m.entry].category, m.category);
    }
    // In a number word only the leading number is a stem: cha'maHvatlhleS counts one, as maH,
    // vatlh and leS have roles of their own.
    EXPECT_EQ(stems, reading.kind == Compound ? 2 : 1);
  }
  // The text must exercise every kind of piece, and most of its words must
  // have readings, for the checks above to mean something.
  EXPECT_EQ(roles_seen.size(), std::size(MORPHEME_ROLE_NAMES));
  EXPECT_GT(found, readings.size() / 2);
}

// The expected side of one morpheme. It has no entry or category, so the hand-picked cases leave
// those two unchecked.
struct Piece {
  std::string form;
  // Spelled as `morpheme_role_name` gives it, such as "verb suffix".
  std::string role;
  // 0 for a piece without a numbered type, such as a stem, prefix or rover; laH has 5.
  int type;
  std::string gloss;
  // Filled for a prefix that also names an object, as vI does and jI does not; its trailing blank
  // is part of the comparison.
  std::string object_gloss;
};

// One reading, its pieces in word order; NotFound has none.
struct Expected {
  std::int32_t kind;
  std::vector<Piece> pieces;
};

TEST(Morphemes, OfHandPickedWords) {
  Lexicon lexicon;
  // wa'DIch needs this Number entry as its stem.
  ASSERT_TRUE(lexicon.append("wa'", "one", Number));
  const std::string which = "one/thing which is/does";
  const struct {
    const char* word;
    std::vector<Expected> readings;
  } cases[] = {
      {"vISop", {{KindVerb, {{"vI", "prefix", 0, "I", "him/her/it/them "}, {"Sop", "stem", 0, "eat", ""}}}}},
      {"jISoplaH",
       {{KindVerb, {{"jI", "prefix", 0, "I", ""}, {"Sop", "stem", 0, "eat", ""}, {"laH", "verb suffix", 5, "can", ""}}}}},
      {"Sopbe'", {{KindVerb, {{"Sop", "stem", 0, "eat", ""}, {"be'", "rover", 0, "not", ""}}}}},
      {"SopwI'pu'",
       {{NominalizedVerb,
         {{"Sop", "stem", 0, "eat", ""}, {"wI'", "nominalizer", 9, which, ""}, {"pu'", "noun suffix", 2, "(pl)", ""}}}}},
      // The compound of two stems comes before the whole word's own entry.
      {"puchpa'",
       {{Compound, {{"puch", "stem", 0, "toilet", ""}, {"pa'", "stem", 0, "room", ""}}},
        {KindNoun, {{"puchpa'", "stem", 0, "bathroom", ""}}}}},
      {"paqvISop",
       {{Compound,
         {{"paq", "stem", 0, "book", ""}, {"vI", "prefix", 0, "I", "him/her/it/them "}, {"Sop", "stem", 0, "eat", ""}}}}},
      {"paqmeypa'Daq",
       {{Compound,
         {{"paq", "stem", 0, "book", ""},
          {"mey", "noun suffix", 2, "(pl)", ""},
          {"pa'", "stem", 0, "room", ""},
          {"Daq", "noun suffix", 5, "in", ""}}}}},
      {"cha'maHvatlhleS",
       {{KindNumber,
         {{"cha'", "stem", 0, "two", ""},
          {"maH", "tens", 0, "ten", ""},
          {"vatlh", "multiplier", 0, "hundred", ""},
          {"leS", "closing", 0, "days from now", ""}}}}},
      {"wa'DIch", {{KindNumber, {{"wa'", "stem", 0, "one", ""}, {"DIch", "closing", 0, "ordinal", ""}}}}},
      {"Qapla'", {{NotFound, {}}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.word);
    const std::vector<ReadingCopy> readings = readings_of(lexicon, c.word);
    // Readings are compared by position, so their order counts too. A different number of them
    // ends the whole test, since the loop below indexes both lists together.
    ASSERT_EQ(readings.size(), c.readings.size()) << testing::describe(readings);
    for (std::size_t r = 0; r < readings.size(); ++r) {
      EXPECT_EQ(readings[r].kind, c.readings[r].kind);
      const std::vector<MorphemeCopy>& got = readings[r].morphemes;
      const std::vector<Piece>& want = c.readings[r].pieces;
      ASSERT_EQ(got.size(), want.size()) << testing::describe(readings);
      for (std::size_t i = 0; i < want.size(); ++i) {
        SCOPED_TRACE(want[i].form);
        EXPECT_EQ(got[i].form, want[i].form);
        EXPECT_EQ(morpheme_role_name(got[i].role), want[i].role);
        EXPECT_EQ(got[i].type, want[i].type);
        EXPECT_EQ(got[i].gloss, want[i].gloss);
        EXPECT_EQ(got[i].object_gloss, want[i].object_gloss);
      }
    }
  }
}

}  // namespace
}  // namespace dralvex
