// A word at the limit of its bytes in every format: the limit counts the
// bytes as read, so two words that differ within it never share the cache's
// output; a word is never cut inside a character; CoNLL-U stays valid
// UTF-8 without control characters whatever the lexicon holds.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <sstream>
#include <string>
#include <vector>

#include "analysis/klingon_letters.h"
#include "io/utf8.h"
#include "support/memory_file_system.h"
#include "support/test_support.h"
#include "text/read_characters.h"

namespace dralvex {
namespace {

std::string repeated(const std::string& unit, std::size_t times) {
  std::string text;
  for (std::size_t i = 0; i < times; ++i) text += unit;
  return text;
}

std::string output_of(const std::vector<std::string>& args, const std::string& text) {
  MemoryFileSystem fs;
  const testing::RunResult run = testing::run_command(fs, args, text);
  EXPECT_EQ(run.status, 0) << run.errors;
  return run.output;
}

bool valid_utf8(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t length = static_cast<unsigned char>(text[i]) < 0x80 ? 1 : utf8_sequence(text.substr(i));
    if (length == 0) return false;
    i += length;
  }
  return true;
}

// Two words that the old limit, 4096 bytes as written, cut to one: each
// gives its own output even when the other came before and is cached.
TEST(WordLimits, WordsThatDifferWithinTheLimitNeverShareOutput) {
  const std::string a_piqad = repeated("\xEF\xA3\x90", 1366);  // U+F8D0, "a", 1366 times
  const std::string typographic = repeated("\xE2\x80\x99", 1366);
  const struct {
    std::string name, first, second;
  } pairs[] = {
      {"pIqaD", a_piqad + "\xEF\xA3\x91", a_piqad + "\xEF\xA3\x93"},  // ...b, ...D
      {"typographic apostrophes", "Sop" + typographic + "b", "Sop" + typographic + "D"},
      {"Latin past the limit", repeated("a", 5000) + "b", repeated("a", 5000) + "c"},  // one word once cut
  };
  const std::vector<std::vector<std::string>> modes = {{"-a"}, {"-j"}, {"-f", "tsv"}, {"--pIqaD", "-a"}};
  for (const auto& pair : pairs) {
    for (const auto& mode : modes) {
      SCOPED_TRACE(pair.name + " " + mode.back());
      // -a ends its output with one line feed of its own.
      auto alone = [&](const std::string& word) {
        std::string out = output_of(mode, word);
        if (mode.back() == "-a") out.pop_back();
        return out;
      };
      std::string together = output_of(mode, pair.first + " " + pair.second + " " + pair.first + " " + pair.second);
      if (mode.back() == "-a") together.pop_back();
      const std::string each = alone(pair.first) + alone(pair.second);
      EXPECT_EQ(together, each + each) << testing::first_difference(together, each + each);
      EXPECT_EQ(alone(pair.first) == alone(pair.second), pair.name == "Latin past the limit");
    }
  }
}

// The limit is MAX_WORD_BYTES of Latin letters; a character that does not
// fit whole is left out, so the word and its written form end at a
// character's end.
TEST(WordLimits, AWordIsCutAtACharactersEnd) {
  // 2000 pIqaD tlh: 1365 of them fit, as 4095 Latin letters.
  const std::string tlh = "\xEF\xA3\xA4";
  const nlohmann::json word = nlohmann::json::parse(output_of({"-j"}, repeated(tlh, 2000)));
  EXPECT_EQ(word["word"], repeated("tlh", 1365));
  EXPECT_EQ(word["written"], repeated(tlh, 1365));
  // Any UTF-8 in -a's words, a character split by the limit taken back.
  for (const std::size_t letters : {std::size_t{0}, std::size_t{1}, std::size_t{2}}) {
    const std::string text = repeated("a", letters) + repeated("\xC3\xA9", 3000) + " Sop";
    const std::string records = output_of({"-a"}, text);
    EXPECT_TRUE(valid_utf8(records));
    const std::string first = records.substr(5, records.find(':', 5) - 5);  // "\n X: " word ":"
    EXPECT_EQ(first.size(), letters + (MAX_WORD_BYTES - letters) / 2 * 2) << letters;
    EXPECT_NE(records.find(" V: Sop:"), std::string::npos);
  }
}

// A lexicon's glosses hold bytes that are no UTF-8, controls, or nothing:
// every field of the CoNLL-U is valid UTF-8 without control characters,
// and an empty value leaves its item out.
TEST(WordLimits, ConlluFieldsAreCleanWhateverTheLexiconHolds) {
  MemoryFileSystem fs;
  constexpr char LEXICON[] = "\"Qob\", \"bad\xff\xfe\x1b[8m\", 1\n\"mIp\", \"\", 1\n";
  constexpr char TEXT[] = "Qob mIp\x01Qob\x00\xff mIp.";  // a NUL inside: the length is the array's
  fs.files["./zev.lex"] = std::string(LEXICON, sizeof LEXICON - 1);
  const testing::RunResult run = testing::run_command(fs, {"-f", "conllu"}, std::string(TEXT, sizeof TEXT - 1));
  ASSERT_EQ(run.status, 0);
  std::istringstream lines(run.output);
  std::size_t tokens = 0;
  for (std::string line; std::getline(lines, line);) {
    EXPECT_TRUE(valid_utf8(line)) << line;
    for (const char c : line) EXPECT_TRUE(static_cast<unsigned char>(c) >= 0x20 || c == '\t') << line;
    if (line.empty() || line[0] == '#') continue;
    ++tokens;
    EXPECT_EQ(line.find("Gloss=|"), std::string::npos) << line;
    EXPECT_EQ(line.find("=\t"), std::string::npos) << line;
  }
  EXPECT_EQ(tokens, 6u);  // Qob mIp Qob U+FFFD mIp .
  EXPECT_NE(run.output.find("# text = Qob mIp Qob \xEF\xBF\xBD mIp.\n"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("\tGloss=bad\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD.8m|Segm=Qob"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("\tmIp\tmIp\tNOUN\tN\t_\t_\t_\t_\tSegm=mIp"), std::string::npos) << run.output;
}

}  // namespace
}  // namespace dralvex
