#include "render/interlinear_gloss.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace dralvex {
namespace {

using Line = std::vector<std::pair<std::string, std::string>>;  // top, bottom; "" bottom: punctuation

std::string gloss(const std::vector<Line>& lines, std::size_t width) {
  TextBuffer out;
  InterlinearGloss g(out, width);
  for (const Line& line : lines) {
    for (const auto& [top, bottom] : line) {
      if (bottom.empty()) {
        g.punctuation(top);
      } else {
        g.word(top, bottom);
      }
    }
    g.end_line();
  }
  return std::string(out.view());
}

TEST(InterlinearGloss, ColumnsAsWideAsTheirLongerPiece) {
  EXPECT_EQ(gloss({{{"vI-Sop-be'-pu'", "1SG>3-eat-NEG-PFV"}, {"Qapla'", "success"}}}, 80),
            "vI-Sop-be'-pu'     Qapla'\n"
            "1SG>3-eat-NEG-PFV  success\n");
  // Punctuation joins the word before it; a line without words is skipped;
  // an empty line stands between lines of the text.
  EXPECT_EQ(gloss({{{"Qapla'", "success"}, {"!", ""}}, {}, {{",", ""}, {"xyz", "?"}}}, 80),
            "Qapla'!\n"
            "success\n"
            "\n"
            ",  xyz\n"
            "   ?\n");
}

TEST(InterlinearGloss, WrapsWholeColumnsAtTheWidth) {
  // Each column 5 wide with its gap 7: three fit in 19 columns, not four.
  const Line line = {{"aaaaa", "A"}, {"bbbbb", "B"}, {"ccccc", "C"}, {"ddddd", "D"}, {"eeeeeeeeeeeeeeeeeeeeee", "E"}};
  EXPECT_EQ(gloss({line}, 19),
            "aaaaa  bbbbb  ccccc\n"
            "A      B      C\n"
            "ddddd\n"
            "D\n"
            "eeeeeeeeeeeeeeeeeeeeee\n"  // wider than the page: alone on its row
            "E\n");
  // The marks after a word count toward its column's width.
  EXPECT_EQ(gloss({{{"aaaaa", "A"}, {"bbbbb", "B"}, {"!!", ""}}}, 13),
            "aaaaa\n"
            "A\n"
            "bbbbb!!\n"
            "B\n");
  // pIqaD letters are one column each, though three bytes.
  EXPECT_EQ(gloss({{{"\xEF\xA3\xA2\xEF\xA3\x9D\xEF\xA3\x9E", "eat"}, {"x", "?"}}}, 80),
            "\xEF\xA3\xA2\xEF\xA3\x9D\xEF\xA3\x9E  x\n"
            "eat  ?\n");
}

}  // namespace
}  // namespace dralvex
