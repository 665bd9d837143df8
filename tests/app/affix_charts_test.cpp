#include "app/affix_charts.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

namespace dralvex {
namespace {

// The chart's lines after the empty lines that lead into it; the last line
// has no line end, so a final line feed would show as one more empty line.
std::vector<std::string> chart_lines(const std::string& chart, std::size_t leading_line_feeds) {
  EXPECT_EQ(chart.substr(0, leading_line_feeds), std::string(leading_line_feeds, '\n'));
  std::vector<std::string> lines;
  std::size_t start = leading_line_feeds;
  for (std::size_t end; (end = chart.find('\n', start)) != std::string::npos; start = end + 1)
    lines.push_back(chart.substr(start, end - start));
  lines.push_back(chart.substr(start));
  return lines;
}

struct ChartCase {
  const char* name;
  std::string (*chart)();
  std::size_t leading_line_feeds;
  std::size_t line_count;
  std::size_t line_length;  // indent included
};

// Names the case in test output instead of dumping its bytes.
void PrintTo(const ChartCase& c, std::ostream* out) { *out << c.name; }

class AffixChartTest : public ::testing::TestWithParam<ChartCase> {};

// A cell one character too wide or too narrow shifts the rest of its line,
// so equal line lengths catch any cell-width fault.
TEST_P(AffixChartTest, EveryLineHasTheChartsLength) {
  const ChartCase& c = GetParam();
  const std::vector<std::string> lines = chart_lines(c.chart(), c.leading_line_feeds);
  ASSERT_EQ(lines.size(), c.line_count);
  for (std::size_t i = 0; i < lines.size(); ++i)
    EXPECT_EQ(lines[i].size(), c.line_length) << "line " << i + 1 << ": \"" << lines[i] << "\"";
}

INSTANTIATE_TEST_SUITE_P(
    Charts, AffixChartTest,
    ::testing::Values(ChartCase{"NounSuffixes", noun_suffix_chart, 1, 19, 77},
                      ChartCase{"VerbPrefixes", verb_prefix_chart, 2, 20, 65},
                      ChartCase{"VerbSuffixes", verb_suffix_chart, 0, 24, 76}),
    [](const ::testing::TestParamInfo<ChartCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace dralvex
