// The running-text formats over a stand-in analysis: what each shows of a
// word, line by line, in either script.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "analysis/suggestions.h"
#include "console/gloss_text.h"
#include "console/page_text.h"
#include "lexicon/lexicon.h"

namespace dralvex {
namespace {

// vISop and Qapla' have readings; every other word has none.
void show(std::string_view word, ShownWord& shown) {
  static const std::map<std::string, ShownWord, std::less<>> known = {
      {"vISop", {KindVerb, {{"vI-Sop", "1SG>3-eat", "I eat him/her/it/them"}, {"vISop", "x", "y"}}}},
      {"Qapla'", {KindNoun, {{"Qapla'", "success", "success"}}}},
  };
  const auto found = known.find(word);
  shown = found == known.end() ? ShownWord{} : found->second;
}

std::string piqad(std::string_view latin) {
  std::string out;
  append_piqad(out, latin);
  return out;
}

std::string gloss_of(std::string_view text, Script script, std::size_t piece = 1000) {
  std::string out;
  GlossText gloss(out, 80, script, show);
  for (std::size_t at = 0; at < text.size(); at += piece) gloss.feed(text.substr(at, piece));
  gloss.end_input();
  return out;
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

TEST(PageText, TheTextAsWrittenTheReadingsInTheScript) {
  Lexicon lexicon;
  lexicon.append("Qapla'", "success", Noun);
  Suggester suggester(lexicon);
  std::string out;
  PageText page(out, Script::Piqad, show, suggester);
  page.begin_input("");
  page.feed(piqad("vISop") + " &<Qapla>");
  page.end_input();
  page.finish();
  EXPECT_NE(out.find("<span class=\"w verb\" tabindex=\"0\">" + piqad("vISop") + "<span class=\"tip\""), std::string::npos);
  EXPECT_NE(out.find("<span class=\"segments\" lang=\"tlh\">" + piqad("vI-Sop") + "</span><span class=\"gloss\">1SG&gt;3-eat"),
            std::string::npos);
  EXPECT_NE(out.find("&amp;&lt;<span class=\"w unknown\" tabindex=\"0\">Qapla<span class=\"tip\" role=\"tooltip\" "
                     "lang=\"en\"><span class=\"reading\">not found; did you mean: <span lang=\"tlh\">" +
                     piqad("Qapla'") + "</span>?</span></span></span>&gt;"),
            std::string::npos)
      << out;
  EXPECT_EQ(out.substr(out.size() - 8), "</html>\n");
}

}  // namespace
}  // namespace dralvex
