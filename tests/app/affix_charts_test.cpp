#include "app/affix_charts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/affix_labels.h"
#include "analysis/affix_tables.h"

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
    // A suffix chart is six lines of head and frames and a line for each
    // two rows.
    ::testing::Values(ChartCase{"NounSuffixes", noun_suffix_chart, 1, 6 + (std::size(NOUN_SUFFIXES) + 1) / 2, 77},
                      ChartCase{"VerbPrefixes", verb_prefix_chart, 2, 20, 65},
                      ChartCase{"VerbSuffixes", verb_suffix_chart, 0, 6 + (std::size(VERB_SUFFIXES) + 1) / 2, 76}),
    [](const ::testing::TestParamInfo<ChartCase>& info) { return std::string(info.param.name); });

std::string trimmed(const std::string& text) {
  const std::size_t first = text.find_first_not_of(' ');
  return first == std::string::npos ? std::string() : text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The cells of a chart's body lines, those between "|" marks, trimmed.
std::vector<std::vector<std::string>> body_cells(const std::string& chart) {
  std::vector<std::vector<std::string>> rows;
  for (const std::string& line : chart_lines(chart, chart.find_first_not_of('\n'))) {
    std::vector<std::string> cells;
    std::size_t start = line.find('|');
    for (std::size_t end; start != std::string::npos && (end = line.find('|', start + 1)) != std::string::npos;
         start = end) {
      if (end > start + 1) cells.push_back(trimmed(line.substr(start + 1, end - start - 1)));
    }
    if (!cells.empty()) rows.push_back(cells);
  }
  return rows;
}

// Each suffix row once, as "-form type meaning", in whichever half.
template <std::size_t N>
void expect_chart_lists_rows(const std::string& chart, const SuffixEntry (&table)[N]) {
  std::multiset<std::string> expected, shown;
  for (const SuffixEntry& row : table)
    expected.insert("-" + std::string(row.suffix) + " " + (row.type == ROVER ? "R" : std::to_string(row.type)) +
                    " " + std::string(row.chart_meaning));
  for (const std::vector<std::string>& cells : body_cells(chart))
    for (std::size_t half = 0; cells.size() == 6 && half < 2; ++half)
      if (!cells[half * 3].empty() && cells[half * 3][0] == '-')
        shown.insert(cells[half * 3] + " " + cells[half * 3 + 1] + " " + cells[half * 3 + 2]);
  EXPECT_EQ(shown, expected);
}

TEST(AffixCharts, EachSuffixChartListsEveryRowOfItsTableOnceWithItsTypeAndMeaning) {
  expect_chart_lists_rows(noun_suffix_chart(), NOUN_SUFFIXES);
  expect_chart_lists_rows(verb_suffix_chart(), VERB_SUFFIXES);
}

// The prefix chart is of persons: every prefix whose subject is a person
// shows (none hidden behind another in all of its cells), and the
// imperatives, whose subject is no person, do not.
TEST(AffixCharts, ThePrefixChartShowsEveryPrefixOfAPersonalSubject) {
  std::set<std::string> expected, shown;
  for (const PrefixEntry& row : VERB_PREFIXES) {
    ParsedLabel label;
    ASSERT_TRUE(parse_label(row.label, label)) << row.label;
    if (label.subject.elements[0].kind == LabelElement::Kind::Person) expected.insert(std::string(row.prefix) + "-");
  }
  const std::vector<std::vector<std::string>> rows = body_cells(verb_prefix_chart());
  ASSERT_GE(rows.size(), 6u);
  for (auto row = rows.end() - 6; row != rows.end(); ++row)
    for (std::size_t i = 1; i < row->size(); ++i)
      if ((*row)[i].back() == '-' && (*row)[i] != "----") shown.insert((*row)[i]);
  EXPECT_EQ(shown, expected);
}

}  // namespace
}  // namespace dralvex
