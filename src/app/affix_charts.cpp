#include "app/affix_charts.h"

#include <initializer_list>
#include <string_view>

#include "app/prompts.h"
#include "io/console_io.h"

namespace dralvex {

namespace {

// One row of a suffix chart: suffix, type and meaning, twice.
struct SuffixChartRow {
  std::string_view cells[6];
};

constexpr SuffixChartRow NOUN_CHART_ROWS[] = {
    {{"-chaj", "4", "their", "-oy", "1", "endearment"}},
    {{"-Daj", "4", "his/her", "-pu'", "2", "plural (language)"}},
    {{"-Daq", "5", "locative", "-qoq", "3", "so-called"}},
    {{"-Du'", "2", "plural (body part)", "-raj", "4", "your (pl)"}},
    {{"-Hey", "3", "apparent", "-ra'", "4", "your (pl) (language)"}},
    {{"-Hom", "1", "diminutive", "-vaD", "5", "for"}},
    {{"-lIj", "4", "your", "-vam", "4", "this"}},
    {{"-lI'", "4", "your (language)", "-vetlh", "4", "that"}},
    {{"-maj", "4", "our", "-vo'", "5", "from"}},
    {{"-ma'", "4", "our (language)", "-wIj", "4", "my"}},
    {{"-mey", "2", "plural (general)", "-wI'", "4", "my (language)"}},
    {{"-mo'", "5", "due to", "-'a'", "1", "augmentative"}},
    {{"-na'", "3", "definite", "-'e'", "5", "topic"}},
};

constexpr SuffixChartRow VERB_CHART_ROWS[] = {
    {{"-ba'", "6", "obviously", "-moH", "4", "cause"}},
    {{"-beH", "2", "ready, set up (devices)", "-mo'", "9", "because"}},
    {{"-bej", "6", "certainly, undoubtedly", "-neS", "8", "honorific"}},
    {{"-be'", "R", "not", "-nIS", "2", "need"}},
    {{"-bogh", "9", "which (relative-clause)", "-pa'", "9", "before"}},
    {{"-choH", "3", "change", "-pu'", "7", "perfective"}},
    {{"-chugh", "9", "if", "-qang", "2", "willing"}},
    {{"-chuq", "1", "one another", "-qa'", "3", "do again,resume"}},
    {{"-chu'", "6", "clearly, perfectly", "-qu'", "R", "emphatic"}},
    {{"-DI'", "9", "as soon as, when", "-Qo'", "R", "don't!,won't"}},
    {{"-ghach", "9", "nominalizer", "-rup", "2", "ready,prepared"}},
    {{"-Ha'", "R", "undo", "-taH", "7", "continuous"}},
    {{"-jaj", "9", "may", "-ta'", "7", "accomplished, done"}},
    {{"-laH", "5", "can, able", "-vIp", "2", "afraid"}},
    {{"-law'", "6", "seems, apparently", "-vIS", "9", "while"}},
    {{"-lI'", "7", "in progress", "-wI'", "9", "one/thing who is/does"}},
    {{"-lu'", "5", "indefinite subject", "-'a'", "9", "interrogative"}},
    {{"-meH", "9", "for (purpose-clause)", "-'egh", "1", "oneself"}},
};

struct PrefixChartRow {
  std::string_view cells[8];
};

constexpr PrefixChartRow PREFIX_CHART_HEAD[] = {
    {{"OBJECT", "none", "me", "you", "him/", "us", "you", "them"}},
    {{"", "", "", "", "her/it", "", "(pl)", ""}},
    {{"", "", "", "", "", "", "", ""}},
    {{"SUBJECT", "", "", "", "", "", "", ""}},
};

constexpr PrefixChartRow PREFIX_CHART_BODY[] = {
    {{"I", "jI-", "----", "qa-", "vI-", "----", "Sa-", "vI-"}},
    {{"you", "bI-", "cho-", "----", "Da-", "ju-", "----", "Da-"}},
    {{"he/she/it", "O", "mu-", "Du-", "O", "nu-", "lI-", "O"}},
    {{"we", "ma-", "----", "pI-", "wI-", "----", "re-", "DI-"}},
    {{"you (pl)", "Su-", "tu-", "----", "bo-", "che-", "----", "bo-"}},
    {{"they", "O", "mu-", "nI-", "lu-", "nu-", "lI-", "O"}},
};

constexpr std::size_t NOUN_WIDTHS[] = {8, 3, 20, 8, 3, 22};
constexpr std::size_t VERB_WIDTHS[] = {8, 3, 24, 8, 3, 22};
constexpr std::size_t PREFIX_WIDTHS[] = {12, 6, 6, 6, 7, 6, 6, 6};

// A cell is a blank, its text, and blanks up to its width.
void append_cell(std::string& out, std::string_view text, std::size_t width) {
  out += ' ';
  out += text;
  if (text.size() + 1 < width) out.append(width - text.size() - 1, ' ');
}

// indent|c1|c2|...|  with "||" between the halves of a suffix chart.
template <std::size_t N>
void append_row(std::string& out, std::string_view indent, const std::string_view (&cells)[N],
                const std::size_t (&widths)[N], std::size_t half) {
  out += indent;
  out += '|';
  for (std::size_t i = 0; i < N; ++i) {
    if (i > 0) out += (i == half) ? "||" : "|";
    append_cell(out, cells[i], widths[i]);
  }
  out += "|\n";
}

void append_lines(std::string& out, std::initializer_list<std::string_view> lines) {
  for (const std::string_view line : lines) out += line;
}

constexpr std::string_view PREFIX_ROW_FRAME = "\t+------------+------+------+------+-------+------+------+------+";

}  // namespace

std::string noun_suffix_chart() {
  constexpr std::string_view frame = "     +--------+---+--------------------++--------+---+----------------------+";
  std::string out = "\n";
  append_lines(out, {"     +----------------------------------------------------------------------+\n",
                     "     |                           NOUN SUFFIXES                              |\n",
                     "     +---------------------------------++-----------------------------------+\n",
                     "     | Suffix Type  Meaning            || Suffix Type  Meaning              |\n", frame, "\n"});
  for (const SuffixChartRow& row : NOUN_CHART_ROWS) append_row(out, "     ", row.cells, NOUN_WIDTHS, 3);
  out += frame;
  return out;
}

std::string verb_prefix_chart() {
  std::string out = "\n\n";
  append_lines(out, {"\t+--------------------------------------------------------------+\n",
                     "\t|                          VERB PREFIXES                       |\n", PREFIX_ROW_FRAME, "\n"});
  for (const PrefixChartRow& row : PREFIX_CHART_HEAD) append_row(out, "\t", row.cells, PREFIX_WIDTHS, 0);
  for (const PrefixChartRow& row : PREFIX_CHART_BODY) {
    append_lines(out, {PREFIX_ROW_FRAME, "\n"});
    append_row(out, "\t", row.cells, PREFIX_WIDTHS, 0);
  }
  out += PREFIX_ROW_FRAME;
  return out;
}

std::string verb_suffix_chart() {
  constexpr std::string_view frame = "+--------+---+------------------------++--------+---+----------------------+";
  std::string out;
  append_lines(out, {"+--------------------------------------------------------------------------+\n",
                     "|                                   VERBS                                  |\n",
                     "+-------------------------------------++-----------------------------------+\n",
                     "|Suffix  Type  Meaning                ||Suffix  Type  Meaning              |\n", frame, "\n"});
  for (const SuffixChartRow& row : VERB_CHART_ROWS) append_row(out, "", row.cells, VERB_WIDTHS, 3);
  out += frame;
  return out;
}

namespace {

constexpr std::string_view CHARTS_PROMPT = "  Type in number <enter>(or <enter>): ";

using ChartText = std::string (*)();
constexpr ChartText CHARTS[] = {noun_suffix_chart, verb_prefix_chart, verb_suffix_chart};

// The chart that a choice of the sub-menu names, or null.
ChartText chart_of(int choice) { return choice >= '1' && choice <= '3' ? CHARTS[choice - '1'] : nullptr; }

}  // namespace

void affix_charts_menu(Console& console) {
  bool list_charts = true;
  for (;;) {
    console.write("\n\n");
    if (list_charts) {
      console.write("  1. Noun Suffixes\n");
      console.write("  2. Verb Prefixes\n");
      console.write("  3. Verb Suffixes\n\n");
    }
    console.write(CHARTS_PROMPT);
    const ChartText chart = chart_of(read_selection(console));
    if (chart == nullptr) return;
    console.write(chart());
    // At a terminal the prompt shows again under the chart and its answer
    // is the next choice; elsewhere a line is read and the list comes again.
    list_charts = !console.at_terminal();
    if (list_charts) read_selection(console);
  }
}

}  // namespace dralvex
