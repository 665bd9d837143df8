#include "render/reading_page.h"

#include <gtest/gtest.h>

#include <string>

namespace dralvex {
namespace {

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
    std::string out;
    append_html_text(out, text);
    EXPECT_EQ(out, escaped) << text;
  }
}

// A character or a line end split between two pieces stays whole, also
// where a long run of text between words is written before it ends.
TEST(ReadingPage, PiecesOfTextBetweenWordsJoin) {
  const std::string long_run(70000, '-');
  for (const std::string& before : {std::string(), long_run}) {
    std::string out;
    ReadingPage page(out);
    page.begin_text("");
    page.between(before + "a\r");
    page.between("\nb\xC3");
    page.between(before + "\xC3");
    page.between("\xA9");
    page.end_text();
    EXPECT_EQ(out, "<div class=\"text\" lang=\"tlh\">" + before + "a\nb\xEF\xBF\xBD" + before + "\xC3\xA9</div>\n");
  }
}

}  // namespace
}  // namespace dralvex
