// The dictionary data: its records and fields, the classes of the part of
// speech, the entries it gives classes to, and loading it (absent,
// unreadable, or not all of it well formed).
#include "lexicon/lexicon_grammar.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <memory>
#include <string>

#include "lexicon/lexicon.h"
#include "support/memory_file_system.h"
#include "support/test_support.h"

namespace dralvex {
namespace {

// Names 14 columns, eight of them translations. The header gives no record because its second
// field is no number; it is not skipped for being first, as a text without it loads its first line
// too.
const std::string HEADER = "word\tcategory\tgloss\tpos\tcomponents\tde\tfr\tsv\tru\tpt\tfi\tzh_HK\tfa\tnotes\n";

// Builds one full record. The eight translations are fixed marks in column order, so that
// translation 0 is "DE" and translation 7 is "FA".
std::string line(const std::string& word, int category, const std::string& gloss, const std::string& pos,
                 const std::string& components = "", const std::string& notes = "") {
  return word + "\t" + std::to_string(category) + "\t" + gloss + "\t" + pos + "\t" + components +
         "\tDE\tFR\tSV\tRU\tPT\tFI\tZH\tFA\t" + notes + "\n";
}

TEST(LexiconGrammar, ThePartOfSpeechGivesTheClasses) {
  // The tags behind the part of speech are split at commas and their classes combined with OR.
  // Tags without a class, such as "weap" or "1", add nothing. A tag can count under a part of
  // speech that has no class itself, as "ques:klcp1" shows.
  const struct {
    const char* pos;
    std::uint32_t classes;
  } cases[] = {
      {"v:t_c,klcp1", TransitiveVerb | CommonWord},
      {"v:is", QualityVerb},
      {"v:2,i_c", IntransitiveVerb},
      {"v:ambi", AmbitransitiveVerb},
      {"n:being,deriv,klcp1,weap", Being | Derived | CommonWord},
      {"n:name,fic", ProperName},
      {"n:1,pro,klcp1", PronounClass | CommonWord},
      {"n:inhpl", InherentPlural},
      {"n", 0},
      {"", 0},
      {"ques:klcp1", CommonWord},
      {"n,name", ProperName},  // a subclass after the bare part of speech
      {"v:ist", 0},            // a tag counts only whole
  };
  for (const auto& c : cases) EXPECT_EQ(word_classes(c.pos), c.classes) << c.pos;
}

TEST(LexiconGrammar, RecordsHoldEveryFieldAndMalformedLinesAreNone) {
  const std::string bytes = HEADER + line("Sop", 2, "eat", "v:t_c", "", "a note") +
                            "short\tline\n" +                                // too few fields
                            line("tIn", 2, "be big", "v:is").insert(4, "x") +  // category "x2": no number
                            "jIH\t3\tI, me\tn:pro\t\t\t\t\t\t\t\t\t\t\r\n" +   // CR LF, empty fields
                            line("muSHa'", 2, "love", "v:t_c,deriv", "muS:v, -Ha':v");
  const LexiconGrammar grammar(bytes);
  // Records are numbered without gaps: the two malformed lines take no number, so "jIH" is record
  // 1 and "muSHa'" record 2.
  ASSERT_EQ(grammar.size(), 3u);
  EXPECT_EQ(grammar.field(0, GrammarField::Word), "Sop");
  EXPECT_EQ(grammar.field(0, GrammarField::Gloss), "eat");
  EXPECT_EQ(grammar.field(0, GrammarField::Notes), "a note");
  EXPECT_EQ(grammar.translation(0, 0), "DE");
  EXPECT_EQ(grammar.translation(0, 7), "FA");
  // Index 8 is one past the last translation and gives an empty text instead of an error.
  EXPECT_EQ(grammar.translation(0, 8), "");
  EXPECT_EQ(grammar.category(1), 3);
  // Also shows that the CR belongs to the line end; otherwise the last field would hold it.
  EXPECT_EQ(grammar.field(1, GrammarField::Notes), "");
  EXPECT_EQ(grammar.classes(1), PronounClass);
  EXPECT_EQ(grammar.field(2, GrammarField::Components), "muS:v, -Ha':v");
  EXPECT_EQ(grammar.classes(2), TransitiveVerb | Derived);
  // Word, category and gloss must all agree; the next two lines each change one of them and find
  // nothing.
  EXPECT_EQ(grammar.find("jIH", 3, "I, me"), 1);
  EXPECT_EQ(grammar.find("jIH", 1, "I, me"), LexiconGrammar::NO_RECORD);
  EXPECT_EQ(grammar.find("Sop", 2, "eat something"), LexiconGrammar::NO_RECORD);
  EXPECT_EQ(LexiconGrammar("").size(), 0u);
  // Twelve characters reach only into the fourth field, "v:", which is too few for a record.
  // Twenty characters reach "FR", two fields past the components, and that is enough: the missing
  // fields read as empty.
  EXPECT_EQ(LexiconGrammar(line("Sop", 2, "eat", "v:t").substr(0, 12)).size(), 0u);  // no components field
  const LexiconGrammar cut(line("Sop", 2, "eat", "v:t").substr(0, 20));                // "Sop\t2\teat\tv:t\t\tDE\tFR"
  ASSERT_EQ(cut.size(), 1u);
  EXPECT_EQ(cut.translation(0, 1), "FR");
  EXPECT_EQ(cut.translation(0, 2), "");
  EXPECT_EQ(cut.field(0, GrammarField::Notes), "");
}

TEST(LexiconGrammar, EntriesOfTheSameWordCategoryAndGlossGetTheirRecord) {
  Lexicon lexicon;
  ASSERT_TRUE(lexicon.append("tIn", "be big", Verb));
  ASSERT_TRUE(lexicon.append("tIn", "be large", Verb));  // another gloss: no record
  // Entries are matched to records at this call, so the words must be appended before it. The
  // lexicon takes over ownership of the grammar. Its records are 0 for "Sop", 1 for "tIn" as a
  // verb and 2 for "tIn" as a noun.
  lexicon.attach_grammar(std::make_unique<LexiconGrammar>(
      HEADER + line("Sop", 2, "eat", "v:t_c") + line("tIn", 2, "be big", "v:is") + line("tIn", 1, "be big", "n")));
  // The two appended words are the last entries, so "be big" is at size - 2. It must get record 1,
  // not 2, which differs only in its category.
  const int big = lexicon.size() - 2;
  EXPECT_EQ(lexicon.classes(big), QualityVerb);
  EXPECT_EQ(lexicon.grammar_record(big), 1);
  EXPECT_EQ(lexicon.classes(big + 1), 0u);
  // The built-in Sop "eat" matches too; an entry appended afterwards never does.
  int sop = -1;
  for (int i = 0; i < lexicon.size(); ++i)
    if (lexicon[i].word == "Sop") sop = i;
  EXPECT_EQ(lexicon.classes(sop), TransitiveVerb);
  ASSERT_TRUE(lexicon.append("Sop", "eat", Verb));
  EXPECT_EQ(lexicon.classes(lexicon.size() - 1), 0u);
  EXPECT_EQ(lexicon.grammar_record(lexicon.size() - 1), LexiconGrammar::NO_RECORD);
}

TEST(LexiconGrammar, TheShippedDataHasALineForEveryEntryOfTheLexicon) {
  Lexicon lexicon;
  ASSERT_TRUE(load_lexicon_file(lexicon, testing::data_file("lexicon.lex")));
  PosixFileSystem fs;
  std::unique_ptr<LexiconGrammar> grammar;
  ASSERT_TRUE(load_lexicon_grammar(fs, testing::data_file("lexicon-grammar.tsv"), grammar));
  lexicon.attach_grammar(std::move(grammar));
  int matched = 0;
  // Adds 1 for each entry that has a record. The built-in words are left out, so a missing line
  // for one of them would not fail this test.
  for (int i = BUILTIN_WORD_COUNT; i < lexicon.size(); ++i) matched += lexicon.grammar_record(i) >= 0;
  EXPECT_EQ(matched, lexicon.size() - BUILTIN_WORD_COUNT);
}

TEST(LexiconGrammar, LoadingTellsAbsentAndUnreadableAndKeepsWhatItHad) {
  MemoryFileSystem fs;
  std::unique_ptr<LexiconGrammar> grammar;
  LoadResult loaded = load_lexicon_grammar(fs, "./lexicon-grammar.tsv", grammar);
  EXPECT_EQ(loaded.state, LoadResult::State::Absent);
  EXPECT_EQ(grammar, nullptr);
  fs.files["./lexicon-grammar.tsv"] = HEADER + line("Sop", 2, "eat", "v:t_c");
  // Whether opening or reading fails, the result is the same and the pointer stays null, so no
  // partly read grammar gets out. The failures are set on a copy, which leaves `fs` able to load
  // the file afterwards.
  for (const auto operation : {MemoryFileSystem::Operation::OpenForReading, MemoryFileSystem::Operation::Read}) {
    MemoryFileSystem faulty;
    faulty.files = fs.files;
    faulty.fail(operation, "./lexicon-grammar.tsv", EIO);
    loaded = load_lexicon_grammar(faulty, "./lexicon-grammar.tsv", grammar);
    EXPECT_EQ(loaded.state, LoadResult::State::Unreadable);
    EXPECT_EQ(loaded.error, EIO);
    EXPECT_EQ(grammar, nullptr);
  }
  loaded = load_lexicon_grammar(fs, "./lexicon-grammar.tsv", grammar);
  EXPECT_TRUE(loaded);
  ASSERT_NE(grammar, nullptr);
  EXPECT_EQ(grammar->size(), 1u);
}

}  // namespace
}  // namespace dralvex
