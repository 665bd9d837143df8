#include "text/read_characters.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "text/running_text.h"
#include "text/word_splitter.h"

namespace dralvex {
namespace {

const std::string RIGHT = "\xE2\x80\x99", LEFT = "\xE2\x80\x98", MODIFIER = "\xCA\xBC";

// The words each reader finds in `text`, fed in pieces of `piece` bytes,
// as read and as written.
struct Found {
  std::vector<std::string> latin, written;
  bool operator==(const Found& other) const { return latin == other.latin && written == other.written; }
};

Found split(std::string_view text, std::size_t piece) {
  Found found;
  WordSplitter splitter(WordSplitter::Source::File);
  auto take = [&](std::string_view word) {
    found.latin.emplace_back(word);
    found.written.emplace_back(splitter.written());
  };
  for (std::size_t at = 0; at < text.size(); at += piece) splitter.feed(text.substr(at, piece), take);
  splitter.finish(take);
  return found;
}

Found run(std::string_view text, std::size_t piece) {
  struct Reader {
    Found found;
    void word(std::string_view latin, std::string_view written) {
      found.latin.emplace_back(latin);
      found.written.emplace_back(written);
    }
    void mark(std::string_view, std::string_view) {}
    void other(std::string_view, std::string_view) {}
    void cut(std::string_view) {}
  } reader;
  RunningText text_reader;
  for (std::size_t at = 0; at < text.size(); at += piece) text_reader.feed(text.substr(at, piece), reader);
  text_reader.finish(reader);
  return reader.found;
}

// The typographic apostrophes are the letter ' to both readers, whatever
// the pieces the text comes in; what only begins like one is read as it is.
TEST(ReadCharacters, TypographicApostrophesAreTheLetterApostrophe) {
  const struct {
    std::string text;
    Found splitter, running;
  } cases[] = {
      {"law" + RIGHT + " Qapla" + MODIFIER, {{"law'", "Qapla'"}, {"law" + RIGHT, "Qapla" + MODIFIER}},
       {{"law'", "Qapla'"}, {"law" + RIGHT, "Qapla" + MODIFIER}}},
      {LEFT + "e" + LEFT, {{"'e'"}, {LEFT + "e" + LEFT}}, {{"'e'"}, {LEFT + "e" + LEFT}}},
      // U+201A and U+02BD only begin like them: bytes of the word to the
      // splitter, characters between words to running text.
      {"ab\xE2\x80\x9A" "cd \xCA\xBD" "ef", {{"ab\xE2\x80\x9A" "cd", "\xCA\xBD" "ef"}, {"ab\xE2\x80\x9A" "cd", "\xCA\xBD" "ef"}},
       {{"ab", "cd", "ef"}, {"ab", "cd", "ef"}}},
      {"Sop\xE2\x80", {{"Sop\xE2\x80"}, {"Sop\xE2\x80"}}, {{"Sop"}, {"Sop"}}},  // cut short at the end
  };
  for (const auto& c : cases) {
    for (const std::size_t piece : {std::size_t{1}, std::size_t{2}, std::size_t{100}}) {
      EXPECT_EQ(split(c.text, piece), c.splitter) << c.text << " in pieces of " << piece;
      EXPECT_EQ(run(c.text, piece), c.running) << c.text << " in pieces of " << piece;
    }
  }
}

// The limit counts Latin letters: a character whose Latin would not fit
// whole is left out, and a UTF-8 character the limit cuts is taken back.
TEST(ReadCharacters, AWordIsCutAtACharactersEnd) {
  const std::string tlh = "\xEF\xA3\xA4";
  const std::string almost(MAX_WORD_BYTES - 2, 'a');
  const struct {
    std::string text, latin, written;
  } cases[] = {
      {almost + tlh + "b", almost, almost},                                  // tlh does not fit
      {almost + "b" + RIGHT + "c", almost + "b'", almost + "b" + RIGHT},     // ' fits
      {almost + "\xC3\xA9\xC3\xA9", almost + "\xC3\xA9", almost + "\xC3\xA9"},
      {almost + "b\xC3\xA9", almost + "b", almost + "b"},                      // é would be cut
      {almost + "b\xC3" "c", almost + "b\xC3", almost + "b\xC3"},              // a lone lead byte is whole
  };
  for (const auto& c : cases) {
    for (const std::size_t piece : {std::size_t{1}, std::size_t{4095}, std::size_t{100000}}) {
      const Found found = split(c.text, piece);
      ASSERT_EQ(found.latin.size(), 1u);
      EXPECT_EQ(found.latin[0], c.latin) << piece;
      EXPECT_EQ(found.written[0], c.written) << piece;
    }
  }
}

TEST(ReadCharacters, ReadInLatin) {
  EXPECT_EQ(read_in_latin("law" + RIGHT), "law'");
  EXPECT_EQ(read_in_latin("\xEF\xA3\xA6\xEF\xA3\x97" "Sop" + MODIFIER), "vISop'");
  EXPECT_EQ(read_in_latin("x\xEF\xA3\xAA\xE2\x80y\xEF\xA3\xBD"), "x\xEF\xA3\xAA\xE2\x80y\xEF\xA3\xBD");  // kept as they are
}

}  // namespace
}  // namespace dralvex
