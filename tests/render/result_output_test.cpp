/*
 * Checks how readings become text for the console and for the results log, and where that text
 * ends up. The first tests format single readings and gather those of a word, plain or coloured.
 * The next ones drive the log on files in memory, from begin() through append() to close(),
 * including a disk that fills up. The last ones run whole sessions and look at the printed output
 * and the files left behind.
 */
#include "render/result_output.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "analysis/reading_sink.h"
#include "app/results_log.h"
#include "io/console_io.h"
#include "io/file_system.h"
#include "support/memory_file_system.h"
#include "support/screen_texts.h"
#include "support/test_support.h"

namespace dralvex {
namespace {

constexpr const char* WARNING = "\n Incorrect suffix ordering.\n";

// Word and English text are the caller's; the last member of the reading stays empty.
Reading reading(std::int32_t kind, std::string_view word, std::string_view english, bool warning = false) {
  return Reading{kind, word, english, warning, {}};
}

// The kinds 0 and 12 have no line of their own: their record is a bare line feed, whatever the
// word. The NOT FOUND line carries a line feed of its own, so on the console it is followed by an
// empty line.
TEST(FormatResult, LinesOfEveryKind) {
  const struct {
    std::int32_t kind;
    const char* word;
    const char* english;
    const char* line;
  } cases[] = {
      {KindNoun, "paq", " book", " N: paq:  book"},
      {KindVerb, "Sop", "  eat ", " V: Sop:   eat "},
      {KindPronoun, "jIH", "I, me", " P: jIH: I, me"},
      {KindAdverb, "vaj", "thus", " A: vaj: thus"},
      {KindNumber, "cha'maH", "twenty", " #: cha'maH: twenty"},
      {KindConjunction, "je", "and", " &: je: and"},
      {KindExclamation, "Qapla'", "success", " !: Qapla': success"},
      {KindQuestionWord, "nuq", "what", " ?: nuq: what"},
      {Compound, "paqpuch", "book |  toilet", " C: paqpuch: book |  toilet"},
      {NominalizedVerb, "SopwI'pu'", "(pl)  one/thing which is/does eat ",
       " N: SopwI'pu': (pl)  one/thing which is/does eat "},
      {NotFound, "Qapla'", "*** NOT FOUND ***", " X: Qapla': *** NOT FOUND ***\n"},
      {0, "paq", "", ""},
      {12, "paq", "", ""},
  };
  // Old content in the buffer must not show up in the first result, and the buffer is reused from
  // case to case.
  std::string buffer = "stale";
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "kind " << c.kind);
    const ResultText text = format_result(reading(c.kind, c.word, c.english), buffer);
    EXPECT_EQ(text.console, "\n" + std::string(c.line) + "\n");
    EXPECT_EQ(text.record, "\n" + std::string(c.line));
  }
}

TEST(FormatResult, TheWarningLeadsBothTexts) {
  std::string buffer;
  const ResultText text = format_result(reading(KindNoun, "paqDaqmey", "(pl)in book", true), buffer);
  EXPECT_EQ(text.console, std::string(WARNING) + "\n N: paqDaqmey: (pl)in book\n");
  EXPECT_EQ(text.record, std::string(WARNING) + "\n N: paqDaqmey: (pl)in book");
}

// Each reading's console text is its record and a line feed.
TEST(WordTexts, GathersTheConsoleTextAndTheRecordsOfAWord) {
  WordTexts texts;
  texts.take(reading(KindNoun, "paqDaqmey", "(pl)in book", true));
  texts.take(reading(NotFound, "Qapla'", "*** NOT FOUND ***"));
  texts.take(reading(0, "paq", ""));
  // Nothing is put between records, since each brings its leading line feed. The two at the end
  // are the one that closes the NOT FOUND line and the whole record of kind 0.
  EXPECT_EQ(texts.records, std::string(WARNING) + "\n N: paqDaqmey: (pl)in book\n X: Qapla': *** NOT FOUND ***\n\n");
  EXPECT_EQ(texts.console,
            std::string(WARNING) + "\n N: paqDaqmey: (pl)in book\n\n X: Qapla': *** NOT FOUND ***\n\n\n\n");
  texts.clear();
  EXPECT_EQ(texts.console + texts.records, "");
}

// At a console that shows colours each reading goes there at once, coloured;
// its record stays plain.
TEST(WordTexts, AColouredConsoleGetsEachReadingAtOnceAndTheRecordsStayPlain) {
  std::istringstream in;
  std::ostringstream out;
  Console console(in, out);
  // With colour on, take() writes to the console itself, which is why texts.console is still empty
  // at the end.
  console.set_colour(true);
  WordTexts texts(Script::Latin, &console);
  texts.take(reading(KindVerb, "Sop", "  eat "));
  EXPECT_EQ(out.str(), "\n \x1b[36mV\x1b[0m: \x1b[36mSop\x1b[0m:   eat \n");
  EXPECT_EQ(texts.records, "\n V: Sop:   eat ");
  EXPECT_EQ(texts.console, "");
}

// The colour sequences taken out, a coloured record is the plain one.
std::string without_colour(std::string text) {
  // Removes from the escape through the next "m", 5 bytes for "\x1b[32m". The search goes on from
  // the same place, because the rest of the text has moved up to it. An escape must have an "m"
  // after it.
  for (std::size_t at = text.find('\x1b'); at != std::string::npos; at = text.find('\x1b', at))
    text.erase(at, text.find('m', at) + 1 - at);
  return text;
}

TEST(ColouredRecord, TagAndWordInTheColourOfTheirKindAndTheSameBytesBesides) {
  const struct {
    std::int32_t kind;
    const char* colour;
  } cases[] = {
      {KindNoun, "\x1b[32m"},         {NominalizedVerb, "\x1b[32m"},  {KindVerb, "\x1b[36m"},
      {KindPronoun, "\x1b[34m"},      {KindAdverb, "\x1b[34m"},       {KindConjunction, "\x1b[34m"},
      {KindExclamation, "\x1b[34m"},  {KindQuestionWord, "\x1b[34m"}, {KindNumber, "\x1b[33m"},
      {Compound, "\x1b[35m"},         {NotFound, "\x1b[31m"},
  };
  for (const auto& c : cases) {
    for (const bool warning : {false, true}) {
      SCOPED_TRACE(::testing::Message() << "kind " << c.kind << (warning ? " with the warning" : ""));
      const Reading r = reading(c.kind, "paq", " book", warning);
      // Both functions add to the string, so what stood there before must survive.
      std::string coloured = "before";
      append_coloured_record(r, coloured);
      std::string plain = "before";
      append_record(r, plain);
      EXPECT_EQ(without_colour(coloured), plain);
      const std::string tag(result_tag(c.kind));
      // Tag and word are coloured separately; the colon and the space between them stay plain, and
      // so does the English text.
      EXPECT_NE(coloured.find(std::string(" ") + c.colour + tag + "\x1b[0m: " + c.colour + "paq\x1b[0m: "),
                std::string::npos)
          << coloured;
      // The warning must be there exactly when the reading has it. Its line feed comes after the
      // colour is reset.
      EXPECT_EQ(coloured.find("\x1b[1;37;41m Incorrect suffix ordering.\x1b[0m\n") != std::string::npos, warning);
    }
  }
  std::string none;
  append_coloured_record(reading(0, "paq", ""), none);
  EXPECT_EQ(none, "\n");
}

// The results log during a text-file analysis, on files in memory.
class ResultsLogTest : public ::testing::Test {
 protected:
  // Returns what was printed since the last call and empties the stream, so that later checks see
  // only new output.
  std::string take_console() {
    const std::string text = out_.str();
    out_.str("");
    return text;
  }

  // The order of these members matters: the console refers to the two streams, the log to the file
  // system and the console, and members are built in the order they are declared.
  std::istringstream in_;
  std::ostringstream out_;
  Console console_{in_, out_};
  MemoryFileSystem fs_;
  ResultsLog log_{fs_, console_};
};

// Whenever the log is looked at, it ends where a record ends and lacks less
// than a block; it grows a block at a time, a record longer than a block in
// one piece of its own.
TEST_F(ResultsLogTest, WritesBlocksOfWholeRecords) {
  constexpr std::size_t BLOCK = ResultsLog::BLOCK_SIZE;
  ASSERT_TRUE(log_.begin());
  std::string all;
  // Starts with 0, because the log is empty until the first block is written. No record is empty,
  // so the ends rise and can be searched by halves.
  std::vector<std::size_t> ends{0};
  std::size_t longest_growth = 0;
  for (std::size_t i = 0; all.size() < 5 * BLOCK; ++i) {
    // Records have 6 to 102 bytes, except number 2000, which is 7 bytes longer than a block and
    // cannot wait for others to fill one.
    const std::string record = i == 2000 ? std::string(BLOCK + 7, 'L') : "\n N: " + std::string(1 + i % 97, 'a');
    const std::size_t before = fs_.files["temp.tkd"].size();
    log_.append(record);
    all += record;
    ends.push_back(all.size());
    const std::string& written = fs_.files["temp.tkd"];
    ASSERT_TRUE(std::binary_search(ends.begin(), ends.end(), written.size())) << "after record " << i;
    ASSERT_LT(all.size() - written.size(), BLOCK);
    ASSERT_EQ(written, all.substr(0, written.size()));
    // The growth caused by the overlong record is left out, as it may exceed a block.
    if (record.size() <= BLOCK) longest_growth = std::max(longest_growth, written.size() - before);
  }
  EXPECT_LE(longest_growth, BLOCK);
  // A block is written when the next record no longer fits, so less than one record's length, at
  // most 102 bytes, stays unused.
  EXPECT_GT(longest_growth, BLOCK - 110);
  // The last records are still held back here; close() writes them.
  EXPECT_NE(fs_.files["temp.tkd"], all);
  log_.close();
  EXPECT_EQ(fs_.files["temp.tkd"], all);
  EXPECT_FALSE(log_.failed());
  EXPECT_EQ(take_console(), "");
}

// The first failed write is returned once; the records after it are dropped.
TEST_F(ResultsLogTest, AFailedWriteIsReturnedOnceAndDropsTheRest) {
  const std::string record = "\n N: paq:  book";
  ASSERT_TRUE(log_.begin());
  // Lets the first block through and cuts a later write short, so the file ends at exactly this
  // size.
  fs_.limit_writes(ResultsLog::BLOCK_SIZE + 20);
  std::vector<int> failures;
  // Goes on well past the failure, to show that later records neither report it again nor reach
  // the file.
  for (std::size_t appended = 0; appended < 3 * ResultsLog::BLOCK_SIZE; appended += record.size()) {
    if (const FileStatus written = log_.append(record); !written) failures.push_back(written.error);
  }
  // close() could report a failure as well, so its status counts towards the single one expected.
  if (const FileStatus written = log_.close(); !written) failures.push_back(written.error);
  EXPECT_EQ(failures, std::vector<int>{ENOSPC});
  EXPECT_TRUE(log_.failed());
  EXPECT_EQ(fs_.files["temp.tkd"].size(), ResultsLog::BLOCK_SIZE + 20);
  EXPECT_EQ(cannot_write_log(ENOSPC), "\n Cannot write temp.tkd: No space left on device");

  // The next analysis starts with a log of its own.
  ASSERT_TRUE(fs_.remove_file("temp.tkd"));
  fs_.limit_writes(1000);
  // begin() also clears the failure of the analysis before.
  ASSERT_TRUE(log_.begin());
  EXPECT_FALSE(log_.failed());
  EXPECT_TRUE(log_.append(record));
  EXPECT_TRUE(log_.close());
  EXPECT_EQ(fs_.files["temp.tkd"], record);
  EXPECT_EQ(take_console(), "");
}

// The translation prints only, also right after a text-file analysis that
// kept its log (the results file could not be opened).
TEST(PrintedReadings, TranslationLeavesTheLogAlone) {
  testing::TemporaryFolder folder;
  folder.write("words.txt", "paq ");
  // The session names "out" as its results file. A folder of that name cannot be opened for
  // writing, so the analysis leaves its log behind.
  ASSERT_EQ(::mkdir("out", 0777), 0);
  // Choice 2 analyses words.txt; choice 1 then translates Sop in the same session.
  const std::string output = testing::run_session({}, "2\nwords.txt\nout\n\n1\nSop\n\n\n");
  EXPECT_NE(output.find(testing::TRANSLATE + "\n V: Sop:   eat \n" + testing::TRANSLATE), std::string::npos);
  // Only the analysed word is in the log, not the Sop translated after it.
  EXPECT_EQ(folder.read("temp.tkd"), "\n N: paq:  book");

  // A log that was there before must keep its bytes, and below, where there is none, a translation
  // must not create one.
  folder.write("temp.tkd", "kept");
  testing::run_session({"-k", "Sop paq"});
  EXPECT_EQ(folder.read("temp.tkd"), "kept");

  ASSERT_EQ(::unlink("temp.tkd"), 0);
  testing::run_session({"-k", "Sop"});
  EXPECT_FALSE(folder.exists("temp.tkd"));
}

// At a terminal, the translation follows a NOT FOUND line with the
// spellings that have a reading; piped output, -a and results files are
// left as they were.
TEST(PrintedReadings, SuggestionsUnderTheNotFoundLineOnlyAtATerminal) {
  MemoryFileSystem fs;
  fs.files["./zev.lex"] = "\"Qapla'\", \"success\", 1\n";
  fs.files["words.txt"] = "qapla'";
  // The suggestion stands between the NOT FOUND line and the empty line that otherwise follows it
  // directly.
  const std::string suggested = "\n X: qapla': *** NOT FOUND ***\n did you mean: Qapla'?\n\n";
  const std::string plain = "\n X: qapla': *** NOT FOUND ***\n\n";
  // No entry is close to this word, so even at a terminal it gets no suggestion line.
  const std::string nothing_near = "\n X: xxxxxx: *** NOT FOUND ***\n\n";
  for (const bool terminal : {true, false}) {
    SCOPED_TRACE(terminal ? "at a terminal" : "piped");
    // The same two words come once as an argument and once, with no arguments, through the menu
    // from the typed input.
    for (const std::vector<std::string>& args : {std::vector<std::string>{"-k", "qapla' xxxxxx"}, {}}) {
      testing::TestProgram test(fs, "1\nqapla' xxxxxx\n\n\n");
      test.program.output_is_terminal = terminal;
      run_program(test.program, args);
      EXPECT_NE(test.output().find((terminal ? suggested : plain) + nothing_near), std::string::npos) << test.output();
    }
    // Dimmed where colour is on.
    testing::TestProgram coloured(fs);
    coloured.program.output_is_terminal = terminal;
    // Colour is forced on, so that piped output shows that colour alone does not bring the
    // suggestion.
    run_program(coloured.program, {"--color=always", "-k", "qapla'"});
    EXPECT_EQ(coloured.output().find("\x1b[2m did you mean: Qapla'?\x1b[0m\n\n") != std::string::npos, terminal)
        << coloured.output();
    testing::TestProgram analysis(fs, "2\nwords.txt\nresults.txt\n\n\n");
    analysis.program.output_is_terminal = terminal;
    run_program(analysis.program, {});
    EXPECT_EQ(analysis.output().find("did you mean"), std::string::npos);
    // The file holds the record without the line feed that the console adds, hence one byte less.
    EXPECT_EQ(fs.files["results.txt"], plain.substr(0, plain.size() - 1));
    // Both rounds share the file system, so the second must not find the results of the first.
    fs.files.erase("results.txt");
  }
}

}  // namespace
}  // namespace dralvex
