// The running-text formats over a stand-in analysis: what each shows of a
// word, line by line, in either script.
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "analysis/analyzer.h"
#include "analysis/suggestions.h"
#include "render/driver.h"
#include "render/gloss_renderer.h"
#include "render/page_renderer.h"
#include "lexicon/lexicon.h"
#include "support/memory_file_system.h"
#include "support/test_support.h"

namespace dralvex {
namespace {

// A lexicon in which vISop and Qapla' have readings, and xyz none.
const Lexicon& small_lexicon() {
  static Lexicon lexicon;
  static const bool filled = [] {
    lexicon.append("Sop", "eat", Verb);
    lexicon.append("Qapla'", "success", Noun);
    return true;
  }();
  (void)filled;
  return lexicon;
}

std::string piqad(std::string_view latin) {
  std::string out;
  append_piqad(out, latin);
  return out;
}

// What `renderer` makes of `text`, fed in pieces of `piece` bytes.
std::string rendered(Renderer& renderer, std::string_view text, Script script, std::size_t piece = 1000) {
  Analyzer analyzer(small_lexicon());
  Suggester suggester(small_lexicon());
  TextBuffer bytes;
  Output out(bytes, script);
  RenderDriver driver(renderer, analyzer, suggester, out, 4096);
  driver.begin_input("");
  for (std::size_t at = 0; at < text.size(); at += piece) driver.feed(text.substr(at, piece));
  driver.end_input();
  driver.end_run();
  return std::string(bytes.view());
}

std::string gloss_of(std::string_view text, Script script, std::size_t piece = 1000) {
  GlossRenderer gloss(80);
  return rendered(gloss, text, script, piece);
}

TEST(GlossText, ALinePairForEachLineOfTheText) {
  // Lines without words are left out; a word without a reading stands over
  // "?"; bytes between words other than marks are not shown.
  EXPECT_EQ(gloss_of("vISop Qapla'!\r\n\r\n  \nxyz (vISop)", Script::Latin),
            "vI-Sop     Qapla'!\n"
            "1SG>3-eat  success\n"
            "\n"
            "xyz  vI-Sop\n"
            "?    1SG>3-eat\n");
  // pIqaD reads as Latin letters, in pieces of any size.
  const std::string written = piqad("vISop Qapla'") + "!\n\nxyz vISop";
  for (const std::size_t piece : {std::size_t{1}, std::size_t{1000}})
    EXPECT_EQ(gloss_of(written, Script::Latin, piece), gloss_of("vISop Qapla'!\n\nxyz vISop", Script::Latin));
  EXPECT_EQ(gloss_of("vISop xyz", Script::Piqad),
            piqad("vI-Sop") + "     x" + piqad("y") + "z\n1SG>3-eat  ?\n");
}

// In pIqaD, each word with its Latin letters for the switch, the readings
// with them beside; a suggestion is a link with its own readings after it.
TEST(PageText, TheTextAsWrittenTheReadingsInTheScript) {
  PageRenderer page("text");
  const std::string out = rendered(page, piqad("vISop") + " &<Qapla>", Script::Piqad);
  auto klingon = [](std::string_view latin, std::string_view escaped) {
    return "<span class=\"pq\">" + piqad(latin) + "</span> <span class=\"beside\">(" + std::string(escaped) + ")</span>";
  };
  for (const std::string& part : {
           "<span class=\"w verb\" tabindex=\"0\" role=\"button\"><span class=\"pq\">" + piqad("vISop") +
               "</span><span class=\"lt\">vISop</span><span class=\"tip\" lang=\"en\"><span class=\"reading\">"
               "<span class=\"pos verb\">verb</span>",
           "<span class=\"segments\" lang=\"tlh\">" + klingon("vI-Sop", "vI-Sop") + "</span><span class=\"gloss\">1SG&gt;3-eat",
           "&amp;&lt;<span class=\"w unknown\" tabindex=\"0\" role=\"button\"><span class=\"pq\">" + piqad("Qapla") +
               "</span><span class=\"lt\">Qapla</span><span class=\"tip\" lang=\"en\"><span class=\"reading\">"
               "<span class=\"pos unknown\">not found</span>; did you mean: <a class=\"suggestion\" href=\"#\" "
               "lang=\"tlh\" aria-expanded=\"false\">" + klingon("Qapla'", "Qapla&#39;") + "</a>?</span>"
               "<span class=\"suggested\"><span class=\"panel-word\" lang=\"tlh\">" + klingon("Qapla'", "Qapla&#39;") +
               "</span><span class=\"reading\"><span class=\"pos noun\">noun</span>",
           std::string("<title>text</title>"),
           "<td class=\"word verb\" lang=\"tlh\"><button type=\"button\" class=\"find-word\">" +
               klingon("vISop", "vISop") + "</button></td>",
       })
    EXPECT_NE(out.find(part), std::string::npos) << part << "\n" << out;
  EXPECT_EQ(out.substr(out.size() - 8), "</html>\n");
}

// The page as the driver would make it if it handed every blank to mark():
// all but needs() is the page's own.
class EveryBlankMarked final : public Renderer {
 public:
  explicit EveryBlankMarked(Renderer& page) : page_(page) {}
  RenderNeeds needs() const override {
    RenderNeeds needs = page_.needs();
    needs.blank_after_word_as_is = false;
    return needs;
  }
  void begin_input(std::string_view name, Output& out) override { page_.begin_input(name, out); }
  void word(const WordAnalysis& analysis, Output& out) override { page_.word(analysis, out); }
  bool shows_suggestions(std::string_view latin) const override { return page_.shows_suggestions(latin); }
  void place(const PlacedWord& word, std::string_view bytes, Output& out) override { page_.place(word, bytes, out); }
  void mark(const Mark& mark, Output& out) override { page_.mark(mark, out); }
  void cut(std::string_view written, Output& out) override { page_.cut(written, out); }
  void end_input(Output& out) override { page_.end_input(out); }
  void end_run(std::uint64_t words, Output& out) override { page_.end_run(words, out); }

 private:
  Renderer& page_;
};

// The driver writes a blank right after a word itself: the page is the
// same as where the page is handed the blank, also after bytes it held
// back, a line end or a mark, in either script and in pieces of any size.
TEST(PageText, ABlankAfterAWordIsWrittenAsThePageWouldWriteIt) {
  const std::string text = "Sop\xC3Sop Sop\r Sop\r\n Sop  Sop\xE2\x80 Sop, Sop " + piqad("vISop") +
                           " xyz\tSop &Sop\xC3";
  for (const Script script : {Script::Latin, Script::Piqad})
    for (const std::size_t piece : {std::size_t{1}, std::size_t{5}, std::size_t{1000}}) {
      PageRenderer page("text"), inner("text");
      EveryBlankMarked marked(inner);
      EXPECT_EQ(testing::first_difference(rendered(page, text, script, piece), rendered(marked, text, script, piece)), "")
          << "pieces of " << piece;
    }
}

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The columns of a line of the glosses: where each piece starts, and the
// piece. Pieces hold no blank, and two blanks or more stand between them.
std::vector<std::pair<std::size_t, std::string>> columns_of(const std::string& line) {
  std::vector<std::pair<std::size_t, std::string>> columns;
  std::size_t width = 0;  // in characters, as the screen shows them
  for (std::size_t i = 0; i < line.size();) {
    if (line[i] == ' ') {
      ++i, ++width;
      continue;
    }
    const std::size_t end = std::min(line.find(' ', i), line.size());
    EXPECT_TRUE(columns.empty() || width >= columns.back().first + display_width(columns.back().second) + 2) << line;
    columns.push_back({width, line.substr(i, end - i)});
    width += display_width(line.substr(i, end - i));
    i = end;
  }
  return columns;
}

// -f gloss over the project's text: every gloss starts at its word's
// column, rows fit 80 columns unless one piece is wider, and the words and
// glosses are those -f conllu gives each word (its Segm and Gloss, or the
// word over "?").
TEST(GlossText, EveryGlossStandsUnderItsWordInTheProjectText) {
  MemoryFileSystem fs;
  fs.files["text.txt"] = testing::file_bytes(testing::data_file("text.txt"));
  fs.files["./zev.lex"] = testing::file_bytes(testing::full_lexicon_file());
  const testing::RunResult glossed = testing::run_command(fs, {"-f", "gloss", "text.txt"});
  ASSERT_EQ(glossed.status, 0);
  std::vector<std::pair<std::string, std::string>> expected;  // each word's top and bottom
  for (const std::string& line : lines_of(testing::run_command(fs, {"-f", "conllu", "text.txt"}).output)) {
    std::vector<std::string> fields;
    std::istringstream columns(line);
    for (std::string field; std::getline(columns, field, '\t');) fields.push_back(field);
    // The tokens that are no word: punctuation, digits, other characters.
    if (fields.size() != 10 || fields[3] == "PUNCT" || (fields[3] == "NUM" && fields[4] == "_") ||
        (fields[3] == "X" && fields[2] != "_"))
      continue;
    const std::string misc = fields[9];
    if (fields[3] == "X") {
      expected.push_back({fields[1], "?"});
      continue;
    }
    // A warned reading's segments stand after "!".
    const std::size_t gloss = misc.find("Gloss=") + 6, segments = misc.find("|Segm=");
    const std::string warned = misc.find("|Warn=") != std::string::npos ? "!" : "";
    expected.push_back({warned + misc.substr(segments + 6, misc.find('|', segments + 1) - segments - 6),
                        misc.substr(gloss, segments - gloss)});
  }
  const std::vector<std::string> lines = lines_of(glossed.output);
  std::vector<std::pair<std::string, std::string>> shown;
  std::size_t rows = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].empty()) continue;  // between the lines of the text
    ASSERT_LT(i + 1, lines.size());
    const auto top = columns_of(lines[i]), bottom = columns_of(lines[++i]);
    ++rows;
    ASSERT_EQ(top.size(), bottom.size()) << lines[i - 1] << "\n" << lines[i];
    for (std::size_t c = 0; c < top.size(); ++c) {
      EXPECT_EQ(bottom[c].first, top[c].first) << lines[i - 1] << "\n" << lines[i];
      // Punctuation stands on the top line after its word.
      const std::string word = top[c].second.substr(0, top[c].second.find_last_not_of(".?!,;:") + 1);
      shown.push_back({word, bottom[c].second});
    }
    if (top.size() > 1) {
      EXPECT_LE(display_width(lines[i - 1]), DEFAULT_PAGE_WIDTH) << lines[i - 1];
      EXPECT_LE(display_width(lines[i]), DEFAULT_PAGE_WIDTH) << lines[i];
    }
  }
  EXPECT_EQ(shown, expected);
  EXPECT_GT(rows, 400u);
}

}  // namespace
}  // namespace dralvex
