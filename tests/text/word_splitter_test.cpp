#include "text/word_splitter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace dralvex {
namespace {

// The words of `text`, given to the splitter in pieces of `piece` bytes.
std::vector<std::string> words_of(std::string_view text, WordSplitter::Source source, std::size_t piece = 1000) {
  std::vector<std::string> words;
  WordSplitter splitter(source);
  auto take = [&](std::string_view word) { words.emplace_back(word); };
  for (std::size_t at = 0; at < text.size(); at += piece) splitter.feed(text.substr(at, piece), take);
  splitter.finish(take);
  return words;
}

using Words = std::vector<std::string>;

TEST(WordSplitter, WordEndsAndDroppedBytes) {
  struct Case {
    std::string_view text;
    Words words;
  };
  const Case cases[] = {
      {"QaH puchpa' vISop", {"QaH", "puchpa'", "vISop"}},
      {"vISop\tQaH", {"vISop", "QaH"}},
      {"vISop\vQaH\fSop\nDoch", {"vISop", "QaH", "Sop", "Doch"}},
      {"wej,loS", {"wejloS"}},            // other punctuation joins the parts
      {"wej, loS", {"wej", "loS"}},
      {"Sop.QaH.", {"Sop", "QaH"}},
      {"  a  Sop  b ", {"Sop"}},          // one-byte words are not handed on
      {"Qapla'!", {"Qapla'"}},
      {"(jIH)", {"jIH"}},
      {"123 =x", {"123", "=x"}},
      {"", {}},
      {"!!! ,,, ..", {}},
      {"vISop", {"vISop"}},               // the last word counts without a word end
  };
  for (const Case& c : cases) {
    EXPECT_EQ(words_of(c.text, WordSplitter::Source::Line), c.words) << c.text;
    EXPECT_EQ(words_of(c.text, WordSplitter::Source::File), c.words) << c.text;
    EXPECT_EQ(words_of(c.text, WordSplitter::Source::File, 1), c.words) << c.text;
  }
}

TEST(WordSplitter, CarriageReturnAndNulDependOnTheSource) {
  const std::string text("Sop\r\nQaH\rpa' vI\0Sop jIH", 24);
  EXPECT_EQ(words_of(text, WordSplitter::Source::File), (Words{"Sop", "QaHpa'", "vI", "jIH"}));
  EXPECT_EQ(words_of("Sop\r QaH", WordSplitter::Source::Line), (Words{"Sop\r", "QaH"}));
  // A NUL right at the start of a word leaves nothing of it.
  EXPECT_EQ(words_of(std::string("\0QaH Sop", 8), WordSplitter::Source::File), (Words{"Sop"}));
}

// pIqaD, read as Latin letters, whatever the pieces the text comes in.
TEST(WordSplitter, PiqadReadsAsLatinLetters) {
  const std::string v = "\xEF\xA3\xA6", I = "\xEF\xA3\x97", S = "\xEF\xA3\xA2", o = "\xEF\xA3\x9D",
                    p = "\xEF\xA3\x9E", tlh = "\xEF\xA3\xA4", apostrophe = "\xEF\xA3\xA9";
  const std::string full_stop = "\xEF\xA3\xBE", comma = "\xEF\xA3\xBD", four = "\xEF\xA3\xB4";
  struct Case {
    std::string text;
    Words words;
    Words written;
  };
  std::vector<Case> cases = {
      {v + I + S + o + p, {"vISop"}, {v + I + S + o + p}},
      {"vI" + S + "op", {"vISop"}, {"vI" + S + "op"}},                // mixed with Latin letters
      {tlh + apostrophe + full_stop + four + four, {"tlh'", "44"}, {tlh + apostrophe, four + four}},
      {S + o + comma + p, {"Sop"}, {S + o + p}},                       // the comma is dropped
      {"Sop" + comma + "QaH", {"SopQaH"}, {"SopQaH"}},                 // and alone changes nothing written
      {"x\xEF\xA3\xAAy", {"x\xEF\xA3\xAAy"}, {"x\xEF\xA3\xAAy"}},  // U+F8EA is no pIqaD: kept
      {"\xEF\xA3" + S + "o", {"\xEF\xA3So"}, {"\xEF\xA3" + S + "o"}},  // a character cut short
      {"ab\xEF", {"ab\xEF"}, {"ab\xEF"}},
      {"x\xEF\xBB\xBFSop", {"x\xEF\xBB\xBFSop"}, {"x\xEF\xBB\xBFSop"}},  // another character from EF
      {"\xEF\xBB\xBF" + S + "op", {"Sop"}, {S + "op"}},                          // after the byte-order mark
      {v, {}, {}},                                                     // one letter is no word
      // Words that end inside a piece, between ones that need reading.
      {"Sop " + v + I + S + o + p + " QaH. jIH ", {"Sop", "vISop", "QaH", "jIH"}, {"Sop", v + I + S + o + p, "QaH", "jIH"}},
  };
  // A long run keeps as many Latin letters as any word, and as written
  // the characters of those letters.
  std::string long_run;
  for (int i = 0; i < 5000; ++i) long_run += S;
  cases.push_back({long_run + " Sop", {std::string(MAX_WORD_BYTES, 'S'), "Sop"},
                   {long_run.substr(0, 3 * MAX_WORD_BYTES), "Sop"}});
  for (const Case& c : cases) {
    for (const std::size_t piece : {std::size_t{1}, std::size_t{2}, std::size_t{1000}}) {
      Words words, written;
      WordSplitter splitter(WordSplitter::Source::File);
      auto take = [&](std::string_view word) {
        words.push_back(std::string(word));
        written.push_back(std::string(splitter.written()));
      };
      for (std::size_t at = 0; at < c.text.size(); at += piece) splitter.feed(std::string_view(c.text).substr(at, piece), take);
      splitter.finish(take);
      EXPECT_EQ(words, c.words) << c.text << " in pieces of " << piece;
      EXPECT_EQ(written, c.written) << c.text << " in pieces of " << piece;
    }
  }
}

// The mark is skipped at the start of a file only, fed whole or a byte at a
// time; a start that only looks like it is text.
TEST(WordSplitter, AByteOrderMarkIsSkippedAtTheStartOfAFile) {
  const struct {
    std::string text;
    Words file;
  } cases[] = {
      {"\xef\xbb\xbfSop QaH", {"Sop", "QaH"}},
      {"\xef\xbb\xbf", {}},
      {"Sop \xef\xbb\xbfQaH", {"Sop", "\xef\xbb\xbfQaH"}},
      {"\xef\xbbSop", {"\xef\xbbSop"}},
      {"\xef\xbb", {"\xef\xbb"}},
      {"\xef\xbb\xbf\xef\xbb\xbfSop", {"\xef\xbb\xbfSop"}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(words_of(c.text, WordSplitter::Source::File), c.file) << c.text;
    EXPECT_EQ(words_of(c.text, WordSplitter::Source::File, 1), c.file) << c.text << ", a byte at a time";
  }
  EXPECT_EQ(words_of("\xef\xbb\xbfSop", WordSplitter::Source::Line), (Words{"\xef\xbb\xbfSop"}));
}

// A run longer than a word may be keeps its first bytes, whatever the pieces.
TEST(WordSplitter, ALongRunKeepsItsFirstBytes) {
  const std::string run = std::string(MAX_WORD_BYTES - 1, 'a') + "bcd" + std::string(10000, 'e');
  for (const auto source : {WordSplitter::Source::Line, WordSplitter::Source::File}) {
    for (const std::size_t piece : {std::size_t{1}, std::size_t{4095}, std::size_t{100000}}) {
      EXPECT_EQ(words_of(run + " Sop", source, piece), (Words{run.substr(0, MAX_WORD_BYTES), "Sop"})) << piece;
    }
    // A whole word of the largest size, ended inside the piece.
    const std::string largest = run.substr(0, MAX_WORD_BYTES);
    EXPECT_EQ(words_of(largest + " " + largest + "a Sop", source, 100000),
              (Words{largest, largest, "Sop"}));
  }
}

}  // namespace
}  // namespace dralvex
