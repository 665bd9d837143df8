/*
 * Checks the parts of the HTML reading page: the escaping of text, the joining of text that
 * arrives in pieces, the word list with its counts and orders, and the title. Text goes into a
 * TextBuffer and is compared as bytes. For the word list the section is written out and its rows
 * are read back, so the tests see what the page would hold and not the list's inner state.
 */
#include "render/reading_page.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "io/word_hash.h"
#include "render/page_renderer.h"
#include "render/word_list.h"

namespace dralvex {
namespace {

// A character the page may not hold becomes one U+FFFD, but bytes that are no UTF-8 become one
// each: \xC2\x85 gives a single mark, the three bytes of the surrogate give three. Both "\r\n" and
// a lone "\r" become "\n".
TEST(ReadingPage, EveryByteOfTheTextIsEscaped) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"<script>&\"'", "&lt;script&gt;&amp;&quot;&#39;"},
      {"a\r\nb\rc\n\td\f", "a\nb\nc\n\td\f"},
      {std::string_view("\0\x01\x1b\x7f", 4), "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
      {"\xC2\x85 \xEF\xBF\xBE \xEF\xB7\x90", "\xEF\xBF\xBD \xEF\xBF\xBD \xEF\xBF\xBD"},  // C1, noncharacters
      {"\xFF\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},          // no UTF-8, a surrogate
      {"Qapla\xE2\x80\x99 \xEF\xA3\x9D \xC3\xA9", "Qapla\xE2\x80\x99 \xEF\xA3\x9D \xC3\xA9"},
  };
  for (const auto& [text, escaped] : cases) {
    TextBuffer out;
    append_html_text(out, text);
    EXPECT_EQ(out.view(), escaped) << text;
  }
}

// A character or a line end split between two pieces stays whole, also
// where a long run of text between words is written before it ends.
TEST(ReadingPage, PiecesOfTextBetweenWordsJoin) {
  const std::string long_run(70000, '-');
  for (const std::string& before : {std::string(), long_run}) {
    TextBuffer out;
    ReadingPage page(out);
    page.begin_text("");
    // A "\r" at the end of a piece may be half of a line end. The next piece starts with "\n", and
    // the two must give one line feed.
    page.between(before + "a\r");
    page.between("\nb\xC3");
    // The \xC3 left by the piece before finds no continuation here and becomes U+FFFD, while the
    // one ending this piece is completed by the \xA9 that follows.
    page.between(before + "\xC3");
    page.between("\xA9");
    page.end_text();
    EXPECT_EQ(out.view(), "<div class=\"text\" lang=\"tlh\">" + before + "a\nb\xEF\xBF\xBD" + before + "\xC3\xA9</div>\n");
  }
}

// The rows of a word list's section: each word's cells, with its places in
// the text's order and the alphabet's, and its count.
std::vector<std::string> rows_of(const WordList& list) {
  TextBuffer out;
  Output output(out);
  list.append_section(output);
  std::vector<std::string> rows;
  // Each row a line: <tr data-order="N" data-alpha="N" data-count="N">CELLS<td class="count">N</td></tr>
  std::istringstream lines(std::string(out.view()));
  for (std::string line; std::getline(lines, line);) {
    std::size_t at = 0;
    // Moves on only when the text stands at the present place, so a failed match leaves the place
    // as it was.
    auto take = [&](const std::string& text) {
      const bool there = line.compare(at, text.size(), text) == 0;
      if (there) at += text.size();
      return there;
    };
    auto number = [&] {
      const std::size_t start = at;
      while (at < line.size() && line[at] >= '0' && line[at] <= '9') ++at;
      return line.substr(start, at - start);
    };
    // Lines that do not start a row are passed over; from here on a line that departs from the
    // form fails the test.
    if (!take("<tr data-order=\"")) continue;
    const std::string order = number();
    EXPECT_TRUE(take("\" data-alpha=\"")) << line;
    const std::string alpha = number();
    EXPECT_TRUE(take("\" data-count=\"")) << line;
    const std::string count = number();
    EXPECT_TRUE(take("\">")) << line;
    const std::string cells_end = "<td class=\"count\">";
    // Searched from the end, so that the same text inside a word's cells could not be mistaken for
    // the count.
    const std::size_t cells = line.rfind(cells_end);
    if (cells == std::string::npos || cells < at) {
      ADD_FAILURE() << "a row without its count: " << line;
      continue;
    }
    EXPECT_EQ(line.substr(cells + cells_end.size()), count + "</td></tr>") << line;
    // The place in the text, the place in the alphabet, the count and the cells, as in "1 0 3
    // <td>bach</td>".
    rows.push_back(order + " " + alpha + " " + count + " " + line.substr(at, cells - at));
  }
  return rows;
}

TEST(WordList, EachWordOnceWithItsCountInBothOrders) {
  WordList list;
  TextBuffer empty;
  Output empty_output(empty);
  // A list without words writes nothing at all.
  list.append_section(empty_output);
  EXPECT_EQ(empty.view(), "");
  for (const char* word : {"tlhIngan", "bach", "'a'", "bach", "Qapla'", "chab", "bach", "'a'"}) {
    const std::uint32_t hash = word_hash(word);
    // Cells are made only for a word the list asks them for; a repeated word passes an empty
    // string and keeps its first cells.
    list.count(word, hash, list.needs_cells(word, hash) ? std::string("<td>") + word + "</td>" : "");
  }
  // Rows stand in the order of first appearance. The second number follows the Klingon alphabet,
  // where the apostrophe is the last letter, so 'a' comes after tlhIngan.
  EXPECT_EQ(rows_of(list), (std::vector<std::string>{"0 3 1 <td>tlhIngan</td>", "1 0 3 <td>bach</td>",
                                                      "2 4 2 <td>'a'</td>", "3 2 1 <td>Qapla'</td>",
                                                      "4 1 1 <td>chab</td>"}));
}

// Past its room the list takes no new word and says so; the words it
// holds go on being counted.
TEST(WordList, BoundedItSaysItHoldsTheFirstWords) {
  WordList list(400);
  for (const char* word : {"bach", "chab", "Qapla'", "bach", "tlhIngan", "bach"}) {
    const std::uint32_t hash = word_hash(word);
    list.count(word, hash, list.needs_cells(word, hash) ? std::string(50, 'x') : "");
  }
  // A full list asks for no cells even for a word it does not hold, which spares the caller making
  // them.
  EXPECT_FALSE(list.needs_cells("tlhIngan", word_hash("tlhIngan")));
  const std::vector<std::string> rows = rows_of(list);
  ASSERT_EQ(rows.size(), 2u);
  // The third "bach" comes after "Qapla'" was turned away and is still counted.
  EXPECT_EQ(rows[0].substr(0, 6), "0 0 3 ");
  TextBuffer out;
  Output output(out);
  list.append_section(output);
  EXPECT_NE(out.view().find("<p class=\"note\">The list holds the first 2 distinct words.</p>"), std::string::npos);
}

TEST(PageTitle, TheFileNamesOrTheStandardInput) {
  // A name is cut to what follows its last slash, but "/a/b/" has nothing there and stays whole.
  const std::pair<std::vector<std::string>, std::string_view> cases[] = {
      {{}, "standard input"},
      {{"-"}, "standard input"},
      {{"texts/story.txt"}, "story.txt"},
      {{"/a/b/", "c.txt", "-"}, "/a/b/, c.txt, standard input"},
  };
  for (const auto& [files, title] : cases) EXPECT_EQ(page_title(files), title);
}

// A title is text like any other: a hostile file name cannot add markup.
TEST(ReadingPage, TheTitleIsEscaped) {
  TextBuffer out;
  ReadingPage page(out);
  page.begin("<script>\"x\"</script>");
  const std::string_view text = out.view();
  EXPECT_NE(text.find("<title>&lt;script&gt;&quot;x&quot;&lt;/script&gt;</title>"), std::string::npos);
  EXPECT_NE(text.find("<h1>&lt;script&gt;&quot;x&quot;&lt;/script&gt;</h1>"), std::string::npos);
  // The whole output is searched, so the title may not appear raw in any other place either.
  EXPECT_EQ(text.find("<script>"), std::string::npos);
}

}  // namespace
}  // namespace dralvex
