// -f apertium, -f cg and -f unknown byte for byte on small texts: the
// tags, the escapes, the marks, the counts. (stream_formats_check.py runs
// the field's own tools over whole texts.)
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "render/unknown_words.h"
#include "support/memory_file_system.h"
#include "support/test_support.h"

namespace dralvex {
namespace {

// A run with the built-in words.
testing::RunResult run_format(const std::string& format, const std::string& input) {
  MemoryFileSystem fs;
  return testing::run_command(fs, {"-f", format}, input);
}

TEST(Apertium, EachWordAUnitWithEveryReadingAndTheTextBetweenEscaped) {
  const testing::RunResult run = run_format("apertium", "vISop, jIH [paq]? Qapla'x\n");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.output,
            "^vISop/Sop<v><1sg><3>$, "
            "^jIH/jIH<prn>$ "
            "\\[^paq/paq<n>$\\]? "
            "^Qapla'x/*Qapla'x$\n");
}

TEST(Apertium, ACompoundsStemsJoinedByAPlusEachWithItsOwnLabels) {
  EXPECT_EQ(run_format("apertium", "jIHpaq").output, "^jIHpaq/jIH<prn>+paq<n>$");
  EXPECT_EQ(run_format("apertium", "paqDaqpaq").output, "^paqDaqpaq/paq<n><loc>+paq<n>$");
}

TEST(Cg, EachWordACohortAndEachVisibleMarkOneToo) {
  const testing::RunResult run = run_format("cg", "vISop, jIH \"x\" \x01 Qapla'x.\n");
  EXPECT_EQ(run.output,
            "\"<vISop>\"\n\t\"Sop\" v 1sg 3\n"
            "\"<,>\"\n\t\",\" punct\n"
            "\"<jIH>\"\n\t\"jIH\" prn\n"
            "\"<\">\"\n\t\"\"\" sym\n"
            "\"<x>\"\n\t\"x\" ?\n"
            "\"<\">\"\n\t\"\"\" sym\n"
            "\"<Qapla'x>\"\n\t\"Qapla'x\" ?\n"
            "\"<.>\"\n\t\".\" punct\n");
}

TEST(Cg, ACompoundsFirstStemIsASubReadingOfItsLast) {
  EXPECT_EQ(run_format("cg", "paqDaqpaq").output, "\"<paqDaqpaq>\"\n\t\"paq\" n\n\t\t\"paq\" n loc\n");
}

TEST(StreamFormats, AnAnalysisThatTwoReadingsShareIsWrittenOnce) {
  MemoryFileSystem fs;
  fs.files["./zev.lex"] = testing::file_bytes(testing::data_file("lexicon.lex"));
  const auto run = [&fs](const std::string& format, const std::string& text) {
    return testing::run_command(fs, {"-f", format}, text).output;
  };
  // The lexicon's two verbs "Dop" give each word two readings with the same tags.
  const std::string json = run("json", "nIDopchuqbogh");
  const std::string lemma = "\"lemma\":\"Dop\"";
  std::size_t readings = 0;
  for (std::size_t at = json.find(lemma); at != std::string::npos; at = json.find(lemma, at + 1)) ++readings;
  ASSERT_EQ(readings, 2u);
  EXPECT_EQ(run("apertium", "nIDopchuqbogh DopchuqnIS"),
            "^nIDopchuqbogh/Dop<v><3pl><2sg><recp><rel>$ ^DopchuqnIS/Dop<v><recp><need>$");
  EXPECT_EQ(run("cg", "nIDopchuqbogh"), "\"<nIDopchuqbogh>\"\n\t\"Dop\" v 3pl 2sg recp rel\n");
}

TEST(UnknownWords, EachWordWithoutAReadingOnceMostFrequentFirst) {
  const testing::RunResult run = run_format("unknown", "Qapla'x Sop xyz, Qapla'x xyz Qapla'x jIH abc\n");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.output,
            "3\tQapla'x\t\n"
            "2\txyz\t\n"
            "1\tabc\t\n");
  // The suggestions of each, in the run's script.
  EXPECT_EQ(run_format("unknown", "Sopx Sopx").output.substr(0, 7), "2\tSopx\t");
  EXPECT_EQ(run_format("unknown", "").output, "");
}

TEST(UnknownWords, CountsAtMostSoManyDifferentWordsAndTellsHowManyItLeftOut) {
  // Different made-up words: "xq" and the digits of a number as letters.
  std::string text;
  for (std::size_t i = 0; i < MAX_UNKNOWN_WORDS + 3; ++i) {
    std::string word = "xq";
    for (std::size_t n = i; n > 0; n /= 10) word += static_cast<char>('a' + n % 10);
    text += word + " ";
  }
  text += "xq xq\n";  // the first word again: still counted
  MemoryFileSystem fs;
  const testing::RunResult run = testing::run_command(fs, {"--suggest=never", "-f", "unknown"}, text);
  EXPECT_EQ(run.output.substr(0, 5), "3\txq\t");
  EXPECT_EQ(std::count(run.output.begin(), run.output.end(), '\n'), static_cast<long>(MAX_UNKNOWN_WORDS));
  EXPECT_NE(run.errors.find("dralvex: 3 words without a reading were not counted: only the first 100000 "
                            "different ones, in at most 4 MiB, are\n"),
            std::string::npos)
      << run.errors;
}

// The search for suggestions is spared where they would never be shown:
// for a word counted already, and for every new word once the room is
// taken.
TEST(UnknownWords, ShowsTheSuggestionsOnlyOfWordsItMayStillCount) {
  UnknownWordsRenderer renderer;
  TextBuffer bytes;
  Output out(bytes);
  EXPECT_TRUE(renderer.shows_suggestions("xq"));
  renderer.place({"xq", "xq"}, "?xqa", out);
  EXPECT_FALSE(renderer.shows_suggestions("xq"));
  EXPECT_TRUE(renderer.shows_suggestions("xqb"));
  for (std::size_t i = 1; i < MAX_UNKNOWN_WORDS; ++i) {
    const std::string word = "w" + std::to_string(i);
    renderer.place({word, word}, "?", out);
  }
  EXPECT_FALSE(renderer.shows_suggestions("xqb"));
  renderer.end_run(0, out);
  EXPECT_EQ(bytes.view().substr(0, 8), "1\txq\txqa");
}

TEST(UnknownWords, CountsLongWordsInBoundedBytes) {
  // Different words of 4000 bytes each: far fewer than the most words fill
  // the room, and a word seen again is still counted.
  const std::size_t fitting = MAX_UNKNOWN_BYTES / 4000;
  std::string text;
  for (std::size_t i = 0; i < fitting + 5; ++i) {
    std::string word(4000, 'x');
    for (std::size_t n = i, at = 0; n > 0; n /= 10) word[at++] = static_cast<char>('a' + n % 10);
    text += word + "\n";
  }
  text += std::string(4000, 'x') + "\n";
  MemoryFileSystem fs;
  const testing::RunResult run = testing::run_command(fs, {"--suggest=never", "-f", "unknown"}, text);
  EXPECT_EQ(run.output.substr(0, 4003), "2\t" + std::string(4000, 'x') + "\t");
  EXPECT_EQ(std::count(run.output.begin(), run.output.end(), '\n'), static_cast<long>(fitting));
  EXPECT_NE(run.errors.find("dralvex: 5 words without a reading were not counted"), std::string::npos) << run.errors;
}

}  // namespace
}  // namespace dralvex
