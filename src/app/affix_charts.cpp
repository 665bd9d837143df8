#include "app/affix_charts.h"

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/affix_labels.h"
#include "analysis/affix_tables.h"
#include "analysis/klingon_letters.h"
#include "app/prompts.h"
#include "io/console_io.h"

namespace dralvex {

namespace {

// A subject or object of the prefix chart, in the chart's order of rows and
// of columns after "none".
struct ChartPerson {
  int person;
  GrammaticalNumber number;
  std::string_view heading;  // the row's first cell
};

constexpr ChartPerson CHART_PERSONS[] = {
    {1, GrammaticalNumber::Singular, "I"},        {2, GrammaticalNumber::Singular, "you"},
    {3, GrammaticalNumber::Singular, "he/she/it"}, {1, GrammaticalNumber::Plural, "we"},
    {2, GrammaticalNumber::Plural, "you (pl)"},   {3, GrammaticalNumber::Plural, "they"},
};

constexpr std::string_view PREFIX_CHART_HEAD[][8] = {
    {"OBJECT", "none", "me", "you", "him/", "us", "you", "them"},
    {"", "", "", "", "her/it", "", "(pl)", ""},
    {"", "", "", "", "", "", "", ""},
    {"SUBJECT", "", "", "", "", "", "", ""},
};

// A cell no prefix fills: a verb without a prefix (a third-person subject
// with a third-person object or none), or a pair no verb can have.
constexpr std::string_view NO_PREFIX_CELL = "O";
constexpr std::string_view NO_SUCH_VERB_CELL = "----";
constexpr int NO_PREFIX_PERSON = 3;

constexpr std::size_t NOUN_WIDTHS[] = {8, 3, 20, 8, 3, 22};
constexpr std::size_t VERB_WIDTHS[] = {8, 3, 24, 8, 3, 22};
constexpr std::size_t PREFIX_WIDTHS[] = {12, 6, 6, 6, 7, 6, 6, 6};

// The type column's mark for a rover.
constexpr std::string_view ROVER_TYPE = "R";

// A cell is a blank, its text, and blanks up to its width.
void append_cell(std::string& out, std::string_view text, std::size_t width) {
  out += ' ';
  out += text;
  if (text.size() + 1 < width) out.append(width - text.size() - 1, ' ');
}

// indent|c1|c2|...|  with "||" between the halves of a suffix chart.
template <typename Cell, std::size_t N>
void append_row(std::string& out, std::string_view indent, const Cell (&cells)[N], const std::size_t (&widths)[N],
                std::size_t half) {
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

// The rows of a suffix table in the order of the Klingon alphabet, in two
// halves side by side: the first half (one more when the count is odd) on
// the left. Each half is suffix, type and chart meaning.
template <std::size_t N, std::size_t W>
void append_suffix_rows(std::string& out, std::string_view indent, const SuffixEntry (&table)[N],
                        const std::size_t (&widths)[W]) {
  static_assert(W == 6);
  std::vector<const SuffixEntry*> rows;
  for (const SuffixEntry& row : table) rows.push_back(&row);
  std::stable_sort(rows.begin(), rows.end(), [](const SuffixEntry* a, const SuffixEntry* b) {
    return klingon_alphabet_before(a->suffix, b->suffix);
  });
  const std::size_t left = (rows.size() + 1) / 2;
  for (std::size_t i = 0; i < left; ++i) {
    std::string cells[6];
    for (const std::size_t half : {std::size_t{0}, std::size_t{1}}) {
      const std::size_t at = i + half * left;
      if (at >= rows.size()) continue;
      const SuffixEntry& row = *rows[at];
      cells[half * 3] = "-" + std::string(row.suffix);
      cells[half * 3 + 1] = row.type == ROVER ? std::string(ROVER_TYPE) : std::to_string(row.type);
      cells[half * 3 + 2] = std::string(row.chart_meaning);
    }
    append_row(out, indent, cells, widths, 3);
  }
}

// Whether a prefix's English (subject or object, a final blank dropped)
// names `who`: that person and number, or that person with no number.
bool names(std::string_view english, std::string_view PersonEnglish::*side, const ChartPerson& who) {
  if (!english.empty() && english.back() == ' ') english.remove_suffix(1);
  for (const PersonEnglish& row : PERSON_ENGLISH)
    if (row.*side == english)
      return row.person == who.person && (row.number == who.number || row.number == GrammaticalNumber::None);
  return false;
}

// The cell of the prefix chart for `subject` and `object` (null: none): the
// first prefix whose English names both.
std::string prefix_cell(const ChartPerson& subject, const ChartPerson* object) {
  for (const PrefixEntry& row : VERB_PREFIXES) {
    if (!names(row.subject_gloss, &PersonEnglish::subject, subject)) continue;
    if (object ? names(row.object_gloss, &PersonEnglish::object, *object) : row.object_gloss.empty())
      return std::string(row.prefix) + "-";
  }
  const bool without_prefix = subject.person == NO_PREFIX_PERSON && (!object || object->person == NO_PREFIX_PERSON);
  return std::string(without_prefix ? NO_PREFIX_CELL : NO_SUCH_VERB_CELL);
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
  append_suffix_rows(out, "     ", NOUN_SUFFIXES, NOUN_WIDTHS);
  out += frame;
  return out;
}

std::string verb_prefix_chart() {
  std::string out = "\n\n";
  append_lines(out, {"\t+--------------------------------------------------------------+\n",
                     "\t|                          VERB PREFIXES                       |\n", PREFIX_ROW_FRAME, "\n"});
  for (const auto& cells : PREFIX_CHART_HEAD) append_row(out, "\t", cells, PREFIX_WIDTHS, 0);
  for (const ChartPerson& subject : CHART_PERSONS) {
    std::string cells[8] = {std::string(subject.heading), prefix_cell(subject, nullptr)};
    for (std::size_t i = 0; i < std::size(CHART_PERSONS); ++i) cells[i + 2] = prefix_cell(subject, &CHART_PERSONS[i]);
    append_lines(out, {PREFIX_ROW_FRAME, "\n"});
    append_row(out, "\t", cells, PREFIX_WIDTHS, 0);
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
  append_suffix_rows(out, "", VERB_SUFFIXES, VERB_WIDTHS);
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
