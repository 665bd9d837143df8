// The grammar that knows the dictionary's classes, over the lexicon and the
// classes the program ships: a table of words with a reading each (its
// segments and gloss line), the part of speech and UPOS of that reading,
// the codes of the rules it breaks, whether the grammar added it and its
// rank; the first reading named for a word is its best one.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "analysis/analyzer.h"
#include "analysis/word_grammar.h"
#include "io/file_system.h"
#include "lexicon/lexicon.h"
#include "lexicon/lexicon_grammar.h"
#include "lexicon/load_result.h"
#include "support/test_support.h"

namespace dralvex {
namespace {

class WordClasses : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    lexicon_ = new Lexicon;
    ASSERT_TRUE(load_lexicon_file(*lexicon_, testing::data_file("lexicon.lex")));
    PosixFileSystem fs;
    std::unique_ptr<LexiconGrammar> grammar;
    ASSERT_TRUE(load_lexicon_grammar(fs, testing::data_file("lexicon-grammar.tsv"), grammar));
    lexicon_->attach_grammar(std::move(grammar));
  }
  static void TearDownTestSuite() { delete lexicon_; }

  static Lexicon* lexicon_;
};
Lexicon* WordClasses::lexicon_ = nullptr;

std::string codes_of(const GrammarWarnings& warnings) {
  std::string codes;
  for (const GrammarWarning* w : warnings) codes += (codes.empty() ? "" : ",") + std::string(w->code);
  return codes;
}

TEST_F(WordClasses, ReadingsWarningsAndRanksOfTheWordsOfTheGrammar) {
  const struct {
    const char* word;
    const char* segments;
    const char* gloss;
    const char* pos;
    const char* upos;
    const char* warnings;
    bool added;
    int rank;
  } cases[] = {
      // Two suffixes of one type; the rovers may repeat.
      {"puqwIjlIj", "puq-wIj-lIj", "child-1SG.POSS-2SG.POSS", "noun", "NOUN", "type-twice", false, 1},
      {"Sopqa'choH", "Sop-qa'-choH", "eat-resume-change", "verb", "VERB", "type-twice", false, 1},
      {"SoplaHlu'", "Sop-laH-lu'", "eat-can-INDF", "verb", "VERB", "type-twice", false, 1},
      {"Soppu'taH", "Sop-pu'-taH", "eat-PFV-CONT", "verb", "VERB", "type-twice", false, 1},
      {"SopHa'be'qu'", "Sop-Ha'-be'-qu'", "eat-undo-NEG-EMPH", "verb", "VERB", "", false, 1},
      // -lu' with a prefix that names a subject; vI- names the object.
      {"bISoplu'", "bI-Sop-lu'", "2SG-eat-INDF", "verb", "VERB", "lu-prefix", false, 1},
      {"jISoplu'", "jI-Sop-lu'", "1SG-eat-INDF", "verb", "VERB", "lu-prefix", false, 1},
      {"yISoplu'", "yI-Sop-lu'", "IMP.2>3SG-eat-INDF", "verb", "VERB", "lu-prefix", false, 1},
      {"vISoplu'", "vI-Sop-lu'", "INDF>1SG-eat-INDF", "verb", "VERB", "", false, 1},
      // -'egh and -chuq with a prefix that names an object; -chuq plural.
      {"vISop'egh", "vI-Sop-'egh", "1SG>3-eat-REFL", "verb", "VERB", "refl-object", false, 1},
      {"jISop'egh", "jI-Sop-'egh", "1SG-eat-REFL", "verb", "VERB", "", false, 1},
      {"jISopchuq", "jI-Sop-chuq", "1SG-eat-RECP", "verb", "VERB", "refl-object", false, 1},
      {"maSopchuq", "ma-Sop-chuq", "1PL-eat-RECP", "verb", "VERB", "", false, 1},
      // A prefix on a verb made a noun: the reading is a noun all the same.
      {"jISopwI'", "jI-Sop-wI'", "1SG-eat-AGT.NMLZ", "noun", "NOUN", "nmlz-prefix", false, 1},
      {"SopqangHa'", "Sop-qang-Ha'", "eat-willing-undo", "verb", "VERB", "ha-place", false, 1},
      {"SopQo'be'", "Sop-Qo'-be'", "eat-refuse-NEG", "verb", "VERB", "qo-be", false, 1},
      // An object on a verb of quality or an intransitive one, softer;
      // -moH gives the verb its object.
      {"vIQuch", "vI-Quch", "1SG>3-be.happy", "verb", "VERB", "object-intransitive", false, 1},
      {"vIQuchmoH", "vI-Quch-moH", "1SG>3-be.happy-CAUS", "verb", "VERB", "", false, 1},
      {"vIqet", "vI-qet", "1SG>3-run", "verb", "VERB", "object-intransitive", false, 1},
      // The walk gives the reading with a warning first; it ranks after.
      {"DImoH", "DI-moH", "1PL>3PL-exert.undue.influence.on", "verb", "VERB", "", false, 1},
      {"DImoH", "DI-moH", "1PL>3PL-be.ugly", "verb", "VERB", "object-intransitive", false, 2},
      {"Sutu'lu'", "Su-tu'lu'", "2PL-there.is", "verb", "VERB", "", false, 1},
      {"Sutu'lu'", "Su-tu'-lu'", "2PL-discover-INDF", "verb", "VERB", "lu-prefix", false, 2},
      // A soft warning ranks before a hard one, whatever the walk's order.
      {"cheHoH'egh", "che-HoH'egh", "2PL>1PL-commit.suicide", "verb", "VERB", "object-intransitive", false, 1},
      {"cheHoH'egh", "che-HoH-'egh", "2PL>1PL-kill-REFL", "verb", "VERB", "refl-object", false, 2},
      // A verb of quality as an adjective.
      {"tInDaq", "tIn-Daq", "big-LOC", "adjective", "ADJ", "", true, 1},
      {"QaQ'e'", "QaQ-'e'", "good-TOP", "adjective", "ADJ", "", true, 1},
      {"Doqvo'", "Doq-vo'", "orange-ABL", "adjective", "ADJ", "", true, 1},
      {"tInqu'Daq", "tIn-qu'-Daq", "big-EMPH-LOC", "adjective", "ADJ", "", true, 1},
      // A pronoun as "to be", -'a' included, before the walk's "big you".
      {"SoH'a'", "SoH-'a'", "you-Q", "pronoun", "PRON", "", true, 1},
      {"SoH'a'", "SoH-'a'", "you-AUG", "pronoun", "PRON", "", false, 2},
      {"jIHbej", "jIH-bej", "I-certainly", "pronoun", "PRON", "", false, 1},
      {"ghaHtaH", "ghaH-taH", "he-CONT", "pronoun", "PRON", "", false, 1},
      // The noun's reading after the walk stopped at a nominalized verb.
      // -wI' after a noun of a being is "my" (and -vaD "for" it), after a
      // verb the agent.
      {"qa'wI'vaD", "qa'-wI'-vaD", "spirit-1SG.POSS-BEN", "noun", "NOUN", "", true, 1},
      {"qa'wI'vaD", "qa'-wI'-vaD", "replace-AGT.NMLZ-BEN", "noun", "NOUN", "", false, 2},
      {"ta'wI'vaD", "ta'-wI'-vaD", "emperor-1SG.POSS-BEN", "noun", "NOUN", "", true, 1},
      {"ta'wI'vaD", "ta'-wI'-vaD", "accomplish-AGT.NMLZ-BEN", "noun", "NOUN", "", false, 2},
      {"ta'wI'vaD", "ta'-wI'-vaD", "deed-1SG.POSS-BEN", "noun", "NOUN", "", true, 3},
      // Entries that end in -Ha', -wI' as stems with further suffixes.
      {"muSHa'ghachDaj", "muSHa'-ghach-Daj", "love-NMLZ-3SG.POSS", "noun", "NOUN", "", true, 1},
      {"muSHa'ghachDaj", "muS-Ha'-ghach-Daj", "hate-undo-NMLZ-3SG.POSS", "noun", "NOUN", "", false, 2},
      {"toy'wI'pu'", "toy'wI'-pu'", "servant-PL", "noun", "NOUN", "", true, 1},
      // The doubled apostrophe of a join splits the number.
      {"wa''uy'", "wa'-'uy'", "1-1000000", "number", "NUM", "", false, 1},
      {"wa'SaD", "wa'SaD", "1000", "number", "NUM", "", false, 1},
      // -Qo' is NEG.IMP only after an imperative prefix.
      {"vIlo'choHQo'", "vI-lo'-choH-Qo'", "1SG>3-use-change-refuse", "verb", "VERB", "", false, 1},
      {"yISopQo'", "yI-Sop-Qo'", "IMP.2>3SG-eat-NEG.IMP", "verb", "VERB", "", false, 1},
      {"ngaghQo'wI'", "ngagh-Qo'-wI'", "mate.with-refuse-AGT.NMLZ", "noun", "NOUN", "", false, 1},
      {"peSop", "pe-Sop", "IMP.2PL-eat", "verb", "VERB", "", false, 1},
      {"tISop", "tI-Sop", "IMP.2>3PL-eat", "verb", "VERB", "", false, 1},
      {"HISop", "HI-Sop", "IMP.2>1SG-eat", "verb", "VERB", "", false, 1},
      {"ghoSop", "gho-Sop", "IMP.2>1PL-eat", "verb", "VERB", "", false, 1},
      {"molwI'", "mol-wI'", "bury-AGT.NMLZ", "noun", "NOUN", "", false, 1},
      // Names, question words, pronouns; glosses in Leipzig form.
      {"cheng", "cheng", "Chang", "name", "PROPN", "", false, 1},
      {"'Iv", "'Iv", "who", "question", "PRON", "", false, 1},
      {"nuq", "nuq", "what", "question", "PRON", "", false, 1},
      {"'ar", "'ar", "how.many", "question", "PRON", "", false, 1},
      {"ghorgh", "ghorgh", "when", "question", "ADV", "", false, 1},
      {"nuqDaq", "nuqDaq", "where", "question", "ADV", "", false, 1},
      {"chay'", "chay'", "how", "question", "ADV", "", false, 1},
      {"qatlh", "qatlh", "why", "question", "ADV", "", false, 1},
      {"tlhIH", "tlhIH", "you", "pronoun", "PRON", "", false, 1},
      {"'ej", "'ej", "and", "conjunction", "CCONJ", "", false, 1},
      {"HoSDo'", "HoSDo'", "energy.beings", "noun", "NOUN", "", false, 1},
  };
  Analyzer analyzer(*lexicon_);
  WordGrammar grammar;
  std::string previous;
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.word) + " " + c.gloss);
    grammar.clear();
    analyzer.analyze(c.word, grammar);
    grammar.finish(lexicon_);
    std::size_t found = grammar.size();
    for (std::size_t i = 0; i < grammar.size(); ++i)
      if (grammar.grammar(i).segments == c.segments && grammar.grammar(i).gloss == c.gloss && found == grammar.size())
        found = i;
    ASSERT_LT(found, grammar.size());
    const ReadingGrammar& g = grammar.grammar(found);
    EXPECT_EQ(g.pos(), c.pos);
    EXPECT_EQ(g.upos(), c.upos);
    EXPECT_EQ(codes_of(g.warnings), c.warnings);
    EXPECT_EQ(g.added, c.added);
    EXPECT_EQ(g.rank, c.rank);
    if (previous != c.word) {
      EXPECT_EQ(grammar.ranked().front(), found) << "the first reading named is the best";
    }
    previous = c.word;
  }
}

TEST_F(WordClasses, AWordTheUserAddsHasNoClassAndNoRuleThatNeedsOne) {
  Lexicon lexicon;
  ASSERT_TRUE(load_lexicon_file(lexicon, testing::data_file("lexicon.lex")));
  PosixFileSystem fs;
  std::unique_ptr<LexiconGrammar> data;
  ASSERT_TRUE(load_lexicon_grammar(fs, testing::data_file("lexicon-grammar.tsv"), data));
  lexicon.attach_grammar(std::move(data));
  // An intransitive verb of the user's own, after the classes were given.
  ASSERT_TRUE(lexicon.append("tIngh", "be quiet", Verb));
  const int added = lexicon.size() - 1;
  EXPECT_EQ(lexicon.classes(added), 0u);
  EXPECT_EQ(lexicon.grammar_record(added), LexiconGrammar::NO_RECORD);
  Analyzer analyzer(lexicon);
  WordGrammar grammar;
  analyzer.analyze("vItIngh", grammar);
  grammar.finish(&lexicon);
  ASSERT_EQ(grammar.size(), 1u);
  EXPECT_EQ(codes_of(grammar.grammar(0).warnings), "");
  // Classes no entry has: the adjective reading needs v:is.
  grammar.clear();
  analyzer.analyze("tIngh'e'", grammar);
  grammar.finish(&lexicon);
  EXPECT_EQ(grammar.size(), 0u);
}

}  // namespace
}  // namespace dralvex
