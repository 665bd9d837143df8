#include "console/word_splitter.h"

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

}  // namespace
}  // namespace dralvex
