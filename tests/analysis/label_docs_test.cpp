// The label tables of docs/reference.md, the manual page and docs/formats.md
// against the affix rows, the closing rows and the abbreviations: each list
// holds exactly the items that the rows make, so a row added or a label
// changed shows here until the documents say the same.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/affix_labels.h"
#include "analysis/affix_tables.h"
#include "analysis/number_tables.h"

namespace dralvex {
namespace {

// Reads a document below the source root, in binary so that its bytes come unchanged. A file that
// does not open fails the test without ending it: the text is then empty, and the searches that
// follow report their own failures.
std::string read_document(const std::string& name) {
  std::ifstream in(std::string(DRALVEX_SOURCE) + "/" + name, std::ios::binary);
  EXPECT_TRUE(in) << name;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The manual's escapes for the characters the labels hold.
std::string unescaped_roff(std::string text) {
  // Each search starts again from the front, and ends because neither replacement contains its own
  // escape: "\-pu\(aq" becomes "-pu\(aq" and then "-pu'".
  for (const auto& [escape, plain] : {std::pair<std::string, std::string>{"\\-", "-"}, {"\\(aq", "'"}})
    for (std::size_t at; (at = text.find(escape)) != std::string::npos;) text.replace(at, escape.size(), plain);
  return text;
}

std::vector<std::string> lines_of(std::string_view text) {
  std::vector<std::string> lines;
  std::istringstream in{std::string(text)};
  // A blank line within the text comes out as an empty string, which table_rows needs to see where
  // a table ends; a final newline adds no further line.
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The text from the line after the first `start` to `end` (empty: to the
// end of the document).
std::string section(const std::string& doc, std::string_view start, std::string_view end) {
  const std::size_t from = doc.find(start);
  EXPECT_NE(from, std::string::npos) << start;
  if (from == std::string::npos) return {};
  const std::size_t line = doc.find('\n', from);
  // The search for `end` begins after the heading's own line, so the two may overlap: from ".SH
  // GLOSSING LABELS" to ".SH " runs to the next section and does not stop at the heading itself.
  const std::size_t to = end.empty() ? std::string::npos : doc.find(end, line);
  if (!end.empty()) {
    // A missing end fails the test, but the rest of the document is still returned, so the
    // caller's comparison also shows what was read.
    EXPECT_NE(to, std::string::npos) << end;
  }
  return doc.substr(line + 1, to == std::string::npos ? std::string::npos : to - line - 1);
}

// A list of items three blanks apart over several lines; the lines of roff
// requests (".RS") are none.
std::multiset<std::string> listed_items(const std::string& text) {
  // A multiset, so the order in the document does not matter but an item listed twice differs from
  // one listed once.
  std::multiset<std::string> items;
  for (const std::string& line : lines_of(text)) {
    if (line.empty() || line[0] == '.') continue;
    std::size_t start = 0;
    // In "a- X   b- Y" the gap is found at 4, giving "a- X", and the next item starts at 7. The
    // last item ends at the line's size, 11, and the step of 3 past it ends the loop. Single
    // blanks stay inside an item; a fourth blank in a gap would become the start of the next item
    // and match no row.
    for (std::size_t gap; start < line.size(); start = gap + 3) {
      gap = line.find("   ", start);
      if (gap == std::string::npos) gap = line.size();
      items.insert(line.substr(start, gap - start));
    }
  }
  return items;
}

// The body rows of a Markdown table: the lines after its "|---" line.
std::multiset<std::string> table_rows(const std::string& text) {
  std::multiset<std::string> rows;
  bool body = false;
  for (const std::string& line : lines_of(text)) {
    // The header row comes before this line and so is not taken. A line that does not start with
    // "|" closes the table, and a later "|---" opens another, so the rows of several tables in one
    // text are gathered together.
    if (line.rfind("|---", 0) == 0) {
      body = true;
    } else if (body && line.rfind("|", 0) == 0) {
      rows.insert(line);
    } else {
      body = false;
    }
  }
  return rows;
}

// Callers name Row themselves, since it cannot be deduced from a lambda passed as a std::function;
// N comes from the array.
template <typename Row, std::size_t N>
std::multiset<std::string> made(const Row (&rows)[N], const std::function<std::string(const Row&)>& item) {
  std::multiset<std::string> items;
  for (const Row& row : rows) items.insert(item(row));
  return items;
}

std::string code(std::string_view text) { return "`" + std::string(text) + "`"; }

// Takes off one blank at most, and checks for an empty text first because back() needs a
// character.
std::string without_final_blank(std::string_view text) {
  return std::string(!text.empty() && text.back() == ' ' ? text.substr(0, text.size() - 1) : text);
}

std::string pair(std::string_view a, std::string_view between, std::string_view b) {
  return std::string(a) + std::string(between) + std::string(b);
}

// The separator is a parameter because the documents differ: "- " in the reference, " - " in the
// manual page.
std::multiset<std::string> prefix_labels(std::string_view dash) {
  return made<PrefixEntry>(VERB_PREFIXES, [&](const PrefixEntry& row) { return pair(row.prefix, dash, row.label); });
}

template <std::size_t N>
std::multiset<std::string> suffix_labels(const SuffixEntry (&table)[N]) {
  return made<SuffixEntry>(table, [](const SuffixEntry& row) { return pair("-" + std::string(row.suffix), " ", row.label); });
}

std::multiset<std::string> closing_labels() {
  return made<ClosingElement>(CLOSING_ELEMENTS,
                              [](const ClosingElement& row) { return pair("-" + std::string(row.element), " ", row.label); });
}

// The object English an indefinite-subject label names.
std::string indefinite_object(std::string_view label) {
  // The English comes from the first element of the label's object. A label without an object, or
  // one whose person has no English, gives "?" in the expected row.
  ParsedLabel parsed;
  EXPECT_TRUE(parse_label(label, parsed)) << label;
  const PersonEnglish* english = parsed.object.count ? person_english(parsed.object.elements[0]) : nullptr;
  return english ? std::string(english->object) : "?";
}

TEST(LabelDocuments, TheReferenceListsTheLabelsOfTheRows) {
  const std::string reference = read_document("docs/reference.md");
  EXPECT_EQ(listed_items(section(reference, "Prefixes (a verb without one: 3):", "With -lu':")), prefix_labels("- "));
  // The form without a prefix has no row in VERB_PREFIXES, so it is put in first; rows with an
  // empty indefinite label are left out.
  std::multiset<std::string> indefinite{pair("none", " ", NO_PREFIX_INDEFINITE_LABEL)};
  for (const PrefixEntry& row : VERB_PREFIXES)
    if (!row.indefinite_label.empty()) indefinite.insert(pair(row.prefix, "- ", row.indefinite_label));
  constexpr std::string_view with_lu = "With -lu': ";
  // These items stand on the same line as their heading, which section() would skip, so they are
  // cut out here, up to the newline.
  const std::size_t line = reference.find(with_lu);
  ASSERT_NE(line, std::string::npos);
  const std::size_t items = line + with_lu.size();
  EXPECT_EQ(listed_items(reference.substr(items, reference.find('\n', items) - items)), indefinite);
  EXPECT_EQ(listed_items(section(reference, "Noun suffixes:", "Verb suffixes:")), suffix_labels(NOUN_SUFFIXES));
  EXPECT_EQ(listed_items(section(reference, "Verb suffixes:", "Numbers and times:")), suffix_labels(VERB_SUFFIXES));
  EXPECT_EQ(listed_items(section(reference, "Numbers and times:", "```")), closing_labels());
  // The heading is searched for above with a literal 3; this ties that digit to NO_PREFIX_LABEL.
  EXPECT_NE(reference.find("Prefixes (a verb without one: " + std::string(NO_PREFIX_LABEL) + "):"), std::string::npos);
}

TEST(LabelDocuments, TheManualPageListsTheLabelsOfTheRows) {
  // The escapes are undone before any search, so headings, items and the ".B" lines below can all
  // be compared in plain characters.
  const std::string manual = unescaped_roff(read_document("docs/dralvex.1"));
  const std::string labels = section(manual, ".SH GLOSSING LABELS", ".SH ");
  EXPECT_EQ(listed_items(section(labels, "or the subject alone:", ".fi")), prefix_labels(" - "));
  EXPECT_EQ(listed_items(section(labels, "Noun suffixes:", ".fi")), suffix_labels(NOUN_SUFFIXES));
  EXPECT_EQ(listed_items(section(labels, "Verb suffixes:", ".fi")), suffix_labels(VERB_SUFFIXES));
  EXPECT_EQ(listed_items(section(labels, "the end of a number or time word by", ".fi")), closing_labels());
  EXPECT_EQ(listed_items(section(labels, "Abbreviations:", ".fi")),
            made<Abbreviation>(ABBREVIATIONS, [](const Abbreviation& row) {
              return pair(row.abbreviation, " ", row.meaning);
            }));
  for (const PrefixEntry& row : VERB_PREFIXES) {
    if (row.indefinite_label.empty()) continue;
    // With -lu' the manual has no list to compare: each prefix stands on a ".B" line of its own
    // with its label starting the next line, so each pair is looked up as one text.
    EXPECT_NE(labels.find(".B " + std::string(row.prefix) + "-\n" + std::string(row.indefinite_label)), std::string::npos)
        << row.prefix;
  }
}

TEST(LabelDocuments, TheFormatsReferenceTabulatesTheRows) {
  const std::string formats = read_document("docs/formats.md");
  std::multiset<std::string> prefixes = made<PrefixEntry>(VERB_PREFIXES, [](const PrefixEntry& row) {
    // Lines are compared whole, so blanks count: an empty object leaves a cell of two blanks
    // without backquotes, while the "(none)" row added below has cells of one.
    const std::string object = without_final_blank(row.object_gloss);
    return "| " + code(std::string(row.prefix) + "-") + " | " + code(row.label) + " | " + code(row.subject_gloss) +
           " | " + (object.empty() ? " |" : code(object) + " |");
  });
  prefixes.insert("| (none) | " + code(NO_PREFIX_LABEL) + " | | |");
  // The prefixes' section has two tables: the labels, then those with -lu'.
  const std::string prefix_tables = section(formats, "### Verb prefixes", "### Noun suffixes");
  // Split here because table_rows would otherwise merge the rows of both tables.
  const std::size_t with_lu = prefix_tables.find("With `-lu'`");
  ASSERT_NE(with_lu, std::string::npos);
  EXPECT_EQ(table_rows(prefix_tables.substr(0, with_lu)), prefixes);
  std::multiset<std::string> indefinite{"| (none) | " + code(NO_PREFIX_INDEFINITE_LABEL) + " | someone ... " +
                                        indefinite_object(NO_PREFIX_INDEFINITE_LABEL) + " |"};
  for (const PrefixEntry& row : VERB_PREFIXES)
    if (!row.indefinite_label.empty())
      indefinite.insert("| " + code(std::string(row.prefix) + "-") + " | " + code(row.indefinite_label) +
                        " | someone ... " + indefinite_object(row.indefinite_label) + " |");
  EXPECT_EQ(table_rows(prefix_tables.substr(with_lu)), indefinite);
  const auto suffix_rows = [](const SuffixEntry& row) {
    return "| " + code("-" + std::string(row.suffix)) + " | " + std::to_string(row.type) + " | " + code(row.gloss) +
           " | " + code(row.label) + " |";
  };
  EXPECT_EQ(table_rows(section(formats, "### Noun suffixes", "### Verb suffixes")),
            made<SuffixEntry>(NOUN_SUFFIXES, suffix_rows));
  EXPECT_EQ(table_rows(section(formats, "### Verb suffixes", "### Number and time words")),
            made<SuffixEntry>(VERB_SUFFIXES, suffix_rows));
  EXPECT_EQ(table_rows(section(formats, "### Number and time words", "### Abbreviations")),
            made<ClosingElement>(CLOSING_ELEMENTS, [](const ClosingElement& row) {
              return "| " + code("-" + std::string(row.element)) + " | " + code(row.label) + " |";
            }));
  std::multiset<std::string> abbreviations = made<Abbreviation>(ABBREVIATIONS, [](const Abbreviation& row) {
    return "| " + code(row.abbreviation) + " | " + std::string(row.meaning) + " |";
  });
  // The three persons share one row of the document, written out here beside those made from
  // ABBREVIATIONS.
  abbreviations.insert("| `1`, `2`, `3` | first, second, third person |");
  // With no end given, the section runs to the end of the document, so the rows of any table
  // placed after this one would be counted as abbreviations.
  EXPECT_EQ(table_rows(section(formats, "### Abbreviations", "")), abbreviations);
}

}  // namespace
}  // namespace dralvex
