/*
 * Lays a paradigm out as text in two passes. Each cell is first built as a string, heading
 * included; then the column widths are taken over all rows, and the lines are padded and appended
 * to the output. Whether the type and warnings columns exist is the same for the whole table, so
 * each row has as many cells as the heading.
 */
#include "render/paradigm_table.h"

#include <algorithm>
#include <vector>

#include "analysis/word_grammar.h"
#include "lexicon/lexicon.h"
#include "render/interlinear_gloss.h"

namespace dralvex {

namespace {

constexpr std::size_t COLUMN_GAP = 2;

std::string in_script(std::string_view latin, Script script) {
  std::string text;
  append_in_script(text, latin, script);
  return text;
}

std::string joined(const std::vector<std::string_view>& codes) {
  std::string text;
  for (const std::string_view code : codes) {
    if (!text.empty()) text += ',';
    text += code;
  }
  return text;
}

}  // namespace

void append_paradigm_table(std::string& out, const Paradigm& paradigm, const Lexicon& lexicon, Script script) {
  const LexiconEntry& entry = lexicon[paradigm.entry];
  // A category outside Noun to QuestionWord falls back to 0, so that it never indexes POS_NAMES.
  const std::int32_t category = entry.category >= Noun && entry.category <= QuestionWord ? entry.category : 0;
  out += in_script(entry.word, script);
  out += " (";
  out += POS_NAMES[category];
  out += "): ";
  out += entry.gloss;
  out += '\n';
  if (paradigm.forms.empty()) {
    out += "(no prefixes or suffixes)\n";
    return;
  }

  const bool warnings = std::any_of(paradigm.forms.begin(), paradigm.forms.end(),
                                    [](const ParadigmForm& f) { return !f.generated.warnings.empty(); });
  std::vector<std::vector<std::string>> rows;
  std::vector<std::string> heading;
  if (!paradigm.prefixes) heading.push_back("type");
  heading.insert(heading.end(), {paradigm.prefixes ? "prefix" : "suffix", "label", "word", "English"});
  if (warnings) heading.push_back("warnings");
  rows.push_back(heading);
  for (const ParadigmForm& form : paradigm.forms) {
    std::vector<std::string> row;
    if (!paradigm.prefixes) row.push_back(std::to_string(form.type));
    row.push_back(in_script(form.affix, script));
    row.emplace_back(form.label);
    row.push_back(form.generated.formed ? in_script(form.generated.word, script) : "+?");
    row.push_back(form.generated.readable);
    if (warnings) row.push_back(joined(form.generated.warnings));
    rows.push_back(std::move(row));
  }

  // Sized by the heading: a row with more cells would write past the end, so a new column must be
  // added to both under the same condition.
  std::vector<std::size_t> widths(heading.size(), 0);
  for (const auto& row : rows)
    for (std::size_t c = 0; c < row.size(); ++c) widths[c] = std::max(widths[c], display_width(row[c]));
  for (const auto& row : rows) {
    std::string line;
    for (std::size_t c = 0; c < row.size(); ++c) {
      line += row[c];
      // Padding goes by display width, not bytes, as a pIqaD letter takes several bytes. In a
      // column 6 wide, a cell 3 wide gets 6 + 2 - 3 = 5 blanks.
      if (c + 1 < row.size()) line.append(widths[c] + COLUMN_GAP - display_width(row[c]), ' ');
    }
    while (!line.empty() && line.back() == ' ') line.pop_back();
    out += line;
    out += '\n';
  }
}

}  // namespace dralvex
