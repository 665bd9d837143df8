#include "analysis/result_lines.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <sstream>
#include <string>
#include <sys/stat.h>

#include "analysis/analysis.h"
#include "analysis/results_log.h"
#include "analysis/workspace.h"
#include "io/console_io.h"
#include "io/file_system.h"
#include "lexicon/lexicon.h"
#include "support/test_support.h"

namespace dralvex {
namespace {

constexpr const char* WARNING = "\n Incorrect suffix ordering.\n";

class EmitResult : public ::testing::Test {
 protected:
  // Appends an entry with this gloss and returns its index.
  int entry(const std::string& gloss, std::int32_t category = Noun) {
    const int index = lexicon_.size();
    EXPECT_TRUE(lexicon_.append("stem", gloss, category));
    return index;
  }

  std::string take_console() {
    const std::string text = out_.str();
    out_.str("");
    return text;
  }

  Lexicon lexicon_;
  AnalysisWorkspace ws_;
  std::istringstream in_;
  std::ostringstream out_;
  Console console_{in_, out_};
  PosixFileSystem fs_;
  ResultsLog log_{fs_, console_};
  Analysis analysis_{lexicon_, ws_, console_, log_};
};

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
  const char* expected_line;
};

// Workspace texts as the analysis leaves them; empty texts keep their separators.
TEST_F(EmitResult, LinesOfEveryKind) {
  const LineCase cases[] = {
      {KindNoun, "book", "paqwIj", "my", "", "", "", "", "", "", " N: paqwIj: my book"},
      {KindNoun, "book", "paq", "", "", "", "", "", "", "", " N: paq:  book"},
      {KindVerb, "eat", "jISoplaH", "", "can", "I", "", "", "", "", " V: jISoplaH: I can eat "},
      {KindVerb, "eat", "Sop", "", "", "", "", "", "", "", " V: Sop:   eat "},
      {KindVerb, "eat", "vISop", "", "", "I", "him/her/it/them ", "", "", "", " V: vISop: I  eat him/her/it/them "},
      {KindPronoun, "I, me", "jIHtaH", "", "on-going", "", "", "", "", "", " P: jIHtaH: on-going I, me (to be)"},
      {KindPronoun, "I, me", "jIH", "", "", "", "", "", "", "", " P: jIH: I, me"},
      {KindPronoun, "I, me", "jIHvaD", "for", "", "", "", "", "", "", " P: jIHvaD: for I, me"},
      // With both suffix glosses the verb form wins and the noun text is not shown.
      {KindPronoun, "I, me", "jIHtaH", "for", "on-going", "", "", "", "", "", " P: jIHtaH: on-going I, me (to be)"},
      {KindAdverb, "thus", "vaj", "", "", "", "", "", "", "", " A: vaj: thus"},
      {KindNumber, "IGNORED", "cha'maH", "", "", "", "", "twenty", "", "", " #: cha'maH: twenty"},
      {KindConjunction, "and", "je", "", "", "", "", "", "", "", " &: je: and"},
      {KindExclamation, "success", "Qapla'", "", "", "", "", "", "", "", " !: Qapla': success"},
      {KindQuestionWord, "what", "nuq", "", "", "", "", "", "", "", " ?: nuq: what"},
      {Compound, "IGNORED", "paqpuch", "", "", "", "", "", "book | ", "toilet", " C: paqpuch: book |  toilet"},
      {NominalizedVerb, "eat", "SopwI'pu'", "(pl)", "one/thing which is/does", "", "", "", "", "",
       " N: SopwI'pu': (pl)  one/thing which is/does eat "},
      {NominalizedVerb, "eat", "vISopwI'pu'", "(pl)", "one/thing which is/does", "I", "him/her/it/them ", "", "", "",
       " N: vISopwI'pu': (pl) I one/thing which is/does eat him/her/it/them "},
      {NotFound, "IGNORED", "Qapla'", "", "", "", "", "", "", "", " X: Qapla': *** NOT FOUND ***\n"},
      {0, "IGNORED", "paq", "my", "", "", "", "", "", "", ""},
      {12, "IGNORED", "paq", "my", "", "", "", "", "", "", ""},
  };
  for (const LineCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "kind " << c.kind << " " << c.word);
    const int index = entry(c.entry_gloss);
    ws_.current_word = c.word;
    ws_.noun_suffix_gloss = c.noun_suffix_gloss;
    ws_.verb_suffix_gloss = c.verb_suffix_gloss;
    ws_.prefix_subject = c.prefix_subject;
    ws_.prefix_object = c.prefix_object;
    ws_.number_gloss = c.number_gloss;
    ws_.compound_first = c.compound_first;
    ws_.compound_second = c.compound_second;
    ws_.result_printed = false;
    emit_result(analysis_, c.kind, index);
    EXPECT_EQ(take_console(), "\n" + std::string(c.expected_line) + "\n");
    EXPECT_TRUE(ws_.result_printed);
  }
}

TEST_F(EmitResult, LongLinesAreNotCut) {
  const std::string word(300, 'q');
  const std::string gloss(300, 'g');
  ws_.current_word = word;
  emit_result(analysis_, KindAdverb, entry(gloss, Adverb));
  EXPECT_EQ(take_console(), "\n A: " + word + ": " + gloss + "\n");
}

TEST_F(EmitResult, WarningPrecedesTheLineOnlyWhileTheFlagIsRaised) {
  const int book = entry("book");
  ws_.current_word = "paqDaqmey";
  ws_.noun_suffix_gloss = "(pl)in";
  ws_.ordering_error = true;
  emit_result(analysis_, KindNoun, book);
  EXPECT_EQ(take_console(), std::string(WARNING) + "\n N: paqDaqmey: (pl)in book\n");

  emit_result(analysis_, KindNoun, book);
  EXPECT_EQ(take_console(), "\n N: paqDaqmey:  book\n");
}

// The reset after a line clears what the reading consumed and keeps the rest.
TEST_F(EmitResult, ResetsTheReadingAndKeepsTheRest) {
  const int eat = entry("eat", Verb);
  ws_.current_word = "vISoplaH";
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
  ws_.output_mode = InteractiveTranslation;
  emit_result(analysis_, KindVerb, eat);

  EXPECT_EQ(ws_.noun_suffix_gloss, "");
  EXPECT_EQ(ws_.verb_suffix_gloss, "");
  EXPECT_EQ(ws_.prefix_subject, "");
  EXPECT_EQ(ws_.prefix_object, "");
  EXPECT_FALSE(ws_.ordering_error);
  EXPECT_EQ(ws_.consumed_length, 0u);
  EXPECT_EQ(ws_.compound_first, "first | ");
  EXPECT_EQ(ws_.compound_second, "second");
  EXPECT_EQ(ws_.number_gloss, "twenty");
  EXPECT_EQ(ws_.current_word, "vISoplaH");
  EXPECT_EQ(ws_.output_mode, InteractiveTranslation);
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
  ws.output_mode = TextFileAnalysis;
  reset_workspace(ws);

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
  EXPECT_EQ(ws.output_mode, TextFileAnalysis);
}

// The results log in text-file analysis; each test runs in a fresh folder.
class ResultsLogRecords : public EmitResult {
 protected:
  testing::TemporaryFolder folder_;
};

TEST_F(ResultsLogRecords, OneRecordPerLineCompleteAfterEachLine) {
  folder_.write("temp.tkd", "left over");
  const int book = entry("book");
  ws_.output_mode = TextFileAnalysis;
  log_.begin();

  ws_.current_word = "paqDaqmey";
  ws_.noun_suffix_gloss = "(pl)in";
  ws_.ordering_error = true;
  emit_result(analysis_, KindNoun, book);
  std::string expected = std::string("left over") + WARNING + "\n N: paqDaqmey: (pl)in book";
  EXPECT_EQ(folder_.read("temp.tkd"), expected);
  EXPECT_EQ(take_console(), std::string(WARNING) + "\n N: paqDaqmey: (pl)in book\n");

  ws_.current_word = "paq";
  emit_result(analysis_, KindNoun, book);
  expected += "\n N: paq:  book";
  EXPECT_EQ(folder_.read("temp.tkd"), expected);
  EXPECT_EQ(take_console(), "\n N: paq:  book\n");

  ws_.current_word = "Qapla'";
  emit_result(analysis_, NotFound, book);
  expected += "\n X: Qapla': *** NOT FOUND ***\n";
  EXPECT_EQ(folder_.read("temp.tkd"), expected);

  emit_result(analysis_, 0, book);
  expected += "\n";
  EXPECT_EQ(folder_.read("temp.tkd"), expected);
  EXPECT_EQ(take_console(), "\n X: Qapla': *** NOT FOUND ***\n\n\n\n");
}

TEST_F(ResultsLogRecords, InteractiveTranslationLeavesTheLogAlone) {
  const int book = entry("book");
  ws_.output_mode = InteractiveTranslation;
  ws_.current_word = "paq";
  emit_result(analysis_, KindNoun, book);
  EXPECT_FALSE(folder_.exists("temp.tkd"));

  folder_.write("temp.tkd", "kept");
  emit_result(analysis_, KindNoun, book);
  EXPECT_EQ(folder_.read("temp.tkd"), "kept");
}

// The log is reopened for every line, so one removed between two lines is
// created afresh with the later line.
TEST_F(ResultsLogRecords, UnopenableLogIsReportedOncePerAnalysis) {
  ASSERT_EQ(::mkdir("temp.tkd", 0777), 0);
  const int book = entry("book");
  ws_.output_mode = TextFileAnalysis;

  log_.begin();
  ws_.current_word = "paq";
  emit_result(analysis_, KindNoun, book);
  ws_.current_word = "paqmey";
  ws_.noun_suffix_gloss = "(pl)";
  emit_result(analysis_, KindNoun, book);
  EXPECT_EQ(take_console(), "\n N: paq:  book\n\n Cannot open temp.tkd\n N: paqmey: (pl) book\n");
  EXPECT_EQ(ws_.noun_suffix_gloss, "");
  EXPECT_TRUE(ws_.result_printed);

  log_.begin();
  ws_.current_word = "paq";
  emit_result(analysis_, KindNoun, book);
  EXPECT_EQ(take_console(), "\n N: paq:  book\n\n Cannot open temp.tkd");
}

}  // namespace
}  // namespace dralvex
