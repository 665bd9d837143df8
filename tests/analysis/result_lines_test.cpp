/*
 * Checks how emit_result() turns the state of an AnalysisWorkspace into one reading for a sink,
 * and what it leaves behind. The fixture tests fill the workspace by hand, emit, take the reading
 * out of the collecting sink and compare its text, warning or morphemes. The workspace outlives a
 * reading, so the tests also fix which fields the reset after it clears and which stay. The last
 * test calls reset_workspace() directly.
 */
#include "analysis/result_lines.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "analysis/analysis.h"
#include "analysis/reading_sink.h"
#include "analysis/workspace.h"
#include "lexicon/lexicon.h"

namespace dralvex {
namespace {

// googletest builds a new fixture for each test, so no test sees another's entries or texts.
// Within one test the workspace persists, and a second emission starts from what the first one
// left.
class EmitResult : public ::testing::Test {
 protected:
  // Appends an entry with this gloss and returns its index.
  int entry(const std::string& gloss, std::int32_t category = Noun) {
    // Read before the append: a new entry goes to the end, so the old size is its index.
    const int index = lexicon_.size();
    EXPECT_TRUE(lexicon_.append("stem", gloss, category));
    return index;
  }

  // The reading emitted since the last call; there must be exactly one.
  ReadingCopy take_reading() {
    EXPECT_EQ(sink_.readings.size(), 1u);
    // The check above does not end the function when it fails, and back() on an empty vector is
    // undefined, so an empty sink gives a default reading.
    const ReadingCopy reading = sink_.readings.empty() ? ReadingCopy{} : sink_.readings.back();
    sink_.readings.clear();
    return reading;
  }

  Lexicon lexicon_;
  AnalysisWorkspace ws_;
  CollectingSink sink_;
  Analysis analysis_{lexicon_, ws_, sink_};
};

// One row: the texts to set before emitting and the English they must give. The entry gloss goes
// into the lexicon; IGNORED marks rows whose English must not come from it.
struct LineCase {
  std::int32_t kind;
  const char* entry_gloss;
  const char* word;
  const char* noun_suffix_gloss;
  const char* verb_suffix_gloss;
  const char* prefix_subject;
  const char* prefix_object;
  const char* number_gloss;
  const char* compound_first;
  const char* compound_second;
  const char* expected_english;
};

// Workspace texts as the analysis leaves them; empty texts keep their separators.
TEST_F(EmitResult, EnglishOfEveryKind) {
  const LineCase cases[] = {
      {KindNoun, "book", "paqwIj", "my", "", "", "", "", "", "", "my book"},
      {KindNoun, "book", "paq", "", "", "", "", "", "", "", " book"},
      {KindVerb, "eat", "jISoplaH", "", "can", "I", "", "", "", "", "I can eat "},
      {KindVerb, "eat", "Sop", "", "", "", "", "", "", "", "  eat "},
      {KindVerb, "eat", "vISop", "", "", "I", "him/her/it/them ", "", "", "", "I  eat him/her/it/them "},
      {KindPronoun, "I, me", "jIHtaH", "", "on-going", "", "", "", "", "", "on-going I, me (to be)"},
      {KindPronoun, "I, me", "jIH", "", "", "", "", "", "", "", "I, me"},
      {KindPronoun, "I, me", "jIHvaD", "for", "", "", "", "", "", "", "for I, me"},
      // With both suffix glosses the verb form wins and the noun text is not shown.
      {KindPronoun, "I, me", "jIHtaH", "for", "on-going", "", "", "", "", "", "on-going I, me (to be)"},
      {KindAdverb, "thus", "vaj", "", "", "", "", "", "", "", "thus"},
      {KindNumber, "IGNORED", "cha'maH", "", "", "", "", "twenty", "", "", "twenty"},
      {KindConjunction, "and", "je", "", "", "", "", "", "", "", "and"},
      {KindExclamation, "success", "Qapla'", "", "", "", "", "", "", "", "success"},
      {KindQuestionWord, "what", "nuq", "", "", "", "", "", "", "", "what"},
      {Compound, "IGNORED", "paqpuch", "", "", "", "", "", "book | ", "toilet", "book |  toilet"},
      {NominalizedVerb, "eat", "SopwI'pu'", "(pl)", "one/thing which is/does", "", "", "", "", "",
       "(pl)  one/thing which is/does eat "},
      {NominalizedVerb, "eat", "vISopwI'pu'", "(pl)", "one/thing which is/does", "I", "him/her/it/them ", "", "", "",
       "(pl) I one/thing which is/does eat him/her/it/them "},
      {NotFound, "IGNORED", "Qapla'", "", "", "", "", "", "", "", "*** NOT FOUND ***"},
      {0, "IGNORED", "paq", "my", "", "", "", "", "", "", ""},
      {12, "IGNORED", "paq", "my", "", "", "", "", "", "", ""},
  };
  for (const LineCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "kind " << c.kind << " " << c.word);
    const int index = entry(c.entry_gloss);
    ws_.current_word = c.word;
    // All texts are written for each row because the reset after a reading keeps number_gloss and
    // the compound texts: "twenty" would otherwise still be there for the rows after it.
    ws_.noun_suffix_gloss = c.noun_suffix_gloss;
    ws_.verb_suffix_gloss = c.verb_suffix_gloss;
    ws_.prefix_subject = c.prefix_subject;
    ws_.prefix_object = c.prefix_object;
    ws_.number_gloss = c.number_gloss;
    ws_.compound_first = c.compound_first;
    ws_.compound_second = c.compound_second;
    // Lowered first, so that finding it raised afterwards shows that this emission raised it.
    ws_.result_printed = false;
    emit_result(analysis_, c.kind, index);
    const ReadingCopy reading = take_reading();
    EXPECT_EQ(reading.kind, c.kind);
    EXPECT_EQ(reading.word, c.word);
    EXPECT_EQ(reading.english, c.expected_english);
    EXPECT_FALSE(reading.warning);
    EXPECT_TRUE(ws_.result_printed);
  }
}

TEST_F(EmitResult, LongTextsAreNotCut) {
  // Different fill letters keep word and gloss apart, and comparing whole strings would show a
  // lost tail in either.
  const std::string word(300, 'q');
  const std::string gloss(300, 'g');
  ws_.current_word = word;
  emit_result(analysis_, KindAdverb, entry(gloss, Adverb));
  const ReadingCopy reading = take_reading();
  EXPECT_EQ(reading.word, word);
  EXPECT_EQ(reading.english, gloss);
}

TEST_F(EmitResult, WarningComesWithTheReadingOnlyWhileTheFlagIsRaised) {
  const int book = entry("book");
  ws_.current_word = "paqDaqmey";
  ws_.noun_suffix_gloss = "(pl)in";
  ws_.ordering_error = true;
  emit_result(analysis_, KindNoun, book);
  const ReadingCopy warned = take_reading();
  EXPECT_TRUE(warned.warning);
  EXPECT_EQ(warned.english, "(pl)in book");

  // Nothing is set again: the reset after the first reading has lowered the flag and emptied the
  // suffix gloss, which leaves " book".
  emit_result(analysis_, KindNoun, book);
  const ReadingCopy next = take_reading();
  EXPECT_FALSE(next.warning);
  EXPECT_EQ(next.english, " book");
}

// The reading carries the morphemes found; the reset after it clears what
// the reading consumed and keeps the rest.
TEST_F(EmitResult, HandsOnTheMorphemesThenResetsTheReadingAndKeepsTheRest) {
  const int eat = entry("eat", Verb);
  ws_.current_word = "vIstemlaH";  // the fixture's entries all have the word "stem"
  // The word splits into vI at 0, stem at 2 and laH at 6. add_stem() is given no length; the form
  // expected for it is the entry's four-letter word.
  add_morpheme(ws_, MorphemeRole::Prefix, 0, 2, "I");
  add_stem(ws_, lexicon_, eat, 2);
  add_morpheme(ws_, MorphemeRole::VerbSuffix, 6, 3, "can", 5);
  ws_.noun_suffix_gloss = "(pl)";
  ws_.verb_suffix_gloss = "can";
  ws_.prefix_subject = "I";
  ws_.prefix_object = "him/her/it/them ";
  ws_.compound_first = "first | ";
  ws_.compound_second = "second";
  ws_.number_gloss = "twenty";
  ws_.ordering_error = true;
  ws_.consumed_length = 3;
  ws_.result_printed = false;
  emit_result(analysis_, KindVerb, eat);
  const ReadingCopy reading = take_reading();
  // The reading is a copy, so its morphemes outlast the clearing of the workspace. A wrong count
  // must stop the test here, or the indexing below would run past the end.
  ASSERT_EQ(reading.morphemes.size(), 3u);
  EXPECT_EQ(reading.morphemes[0].form, "vI");
  EXPECT_EQ(reading.morphemes[1].form, "stem");
  EXPECT_EQ(reading.morphemes[1].entry, eat);
  EXPECT_EQ(reading.morphemes[1].gloss, "eat");
  EXPECT_EQ(reading.morphemes[2].form, "laH");

  EXPECT_TRUE(ws_.morphemes.empty());
  EXPECT_EQ(ws_.noun_suffix_gloss, "");
  EXPECT_EQ(ws_.verb_suffix_gloss, "");
  EXPECT_EQ(ws_.prefix_subject, "");
  EXPECT_EQ(ws_.prefix_object, "");
  EXPECT_FALSE(ws_.ordering_error);
  EXPECT_EQ(ws_.consumed_length, 0u);
  // emit_result() does not clear the compound texts and the number gloss, so code that goes on to
  // another word cannot count on it to empty them.
  EXPECT_EQ(ws_.compound_first, "first | ");
  EXPECT_EQ(ws_.compound_second, "second");
  EXPECT_EQ(ws_.number_gloss, "twenty");
  EXPECT_EQ(ws_.current_word, "vIstemlaH");
  EXPECT_TRUE(ws_.result_printed);
}

TEST(ResetWorkspace, LeavesTheWordStateAlone) {
  AnalysisWorkspace ws;
  ws.current_word = "wejmaH";
  ws.noun_suffix_gloss = "in";
  ws.verb_suffix_gloss = "did";
  ws.prefix_subject = "we";
  ws.prefix_object = "them ";
  ws.compound_first = "a | ";
  ws.compound_second = "b";
  ws.number_gloss = "thirty";
  ws.ordering_error = true;
  ws.consumed_length = 6;
  ws.result_printed = true;
  ws.nominalized = true;
  ws.current_entry = 42;
  // This is maH, three letters from offset 3 of wejmaH; it gives the reset a morpheme to remove.
  add_morpheme(ws, MorphemeRole::Tens, 3, 3, "ten");
  reset_workspace(ws);
  EXPECT_TRUE(ws.morphemes.empty());

  EXPECT_EQ(ws.noun_suffix_gloss, "");
  EXPECT_EQ(ws.verb_suffix_gloss, "");
  EXPECT_EQ(ws.prefix_subject, "");
  EXPECT_EQ(ws.prefix_object, "");
  EXPECT_FALSE(ws.ordering_error);
  EXPECT_EQ(ws.consumed_length, 0u);
  EXPECT_EQ(ws.current_word, "wejmaH");
  EXPECT_EQ(ws.compound_first, "a | ");
  EXPECT_EQ(ws.compound_second, "b");
  EXPECT_EQ(ws.number_gloss, "thirty");
  EXPECT_TRUE(ws.result_printed);
  EXPECT_TRUE(ws.nominalized);
  EXPECT_EQ(ws.current_entry, 42);
}

}  // namespace
}  // namespace dralvex
