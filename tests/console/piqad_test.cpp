// Text in pIqaD reads as the same text in Latin letters, in every mode;
// --pIqaD writes the words of the output in pIqaD.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "analysis/klingon_letters.h"
#include "io/file_system.h"
#include "support/memory_file_system.h"
#include "support/test_support.h"

namespace dralvex {
namespace {

using testing::run_command;

// piqad_text looks for the Latin marks after the conversion, so it relies on append_piqad passing
// '.' and ',' through unchanged. These are strings, not chars, because each mark takes three
// bytes.
const std::string FULL_STOP = "\xEF\xA3\xBE";
const std::string COMMA = "\xEF\xA3\xBD";

std::string piqad(std::string_view latin) {
  std::string out;
  append_piqad(out, latin);
  return out;
}

// `latin` in pIqaD, its full stops and commas as well.
std::string piqad_text(std::string_view latin) {
  std::string out;
  // Going byte by byte does not damage the converted letters: in UTF-8 the byte values of '.' and
  // ',' do not occur inside a longer sequence, so just the real marks are swapped.
  for (const char c : piqad(latin)) out += c == '.' ? FULL_STOP : c == ',' ? COMMA : std::string(1, c);
  return out;
}

std::string file_bytes(const std::string& path) {
  PosixFileSystem disk;
  std::string bytes;
  EXPECT_TRUE(read_whole_file(disk, path, bytes)) << path;
  return bytes;
}

MemoryFileSystem folder_with_text(const std::string& text) {
  MemoryFileSystem fs;
  fs.files["text.txt"] = text;
  fs.files["./zev.lex"] = file_bytes(testing::data_file("lexicon.lex"));
  return fs;
}

// Empty lines are dropped, so the empty lines in the typed session of "menu 1" are just those
// run_mode puts at its end.
std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);)
    if (!line.empty()) lines.push_back(line);
  return lines;
}

// What one mode makes of a text: its output, and the results file of menu
// choice 2.
std::string run_mode(const std::string& mode, const std::string& text) {
  MemoryFileSystem fs = folder_with_text(text);
  if (mode == "menu 1") {
    std::string typed;
    for (const std::string& line : lines_of(text)) typed += line + "\n";
    return run_command(fs, {}, "1\n" + typed + "\n\n").output;
  }
  if (mode == "menu 2") {
    // The run has to be over before the results file is looked up. operator[] gives an empty
    // string if no such file was written, and the marker line keeps the two parts apart.
    const std::string shown = run_command(fs, {}, "2\ntext.txt\nresults.txt\n\n\n").output;
    return shown + "\n--- results file\n" + fs.files["results.txt"];
  }
  if (mode == "-k") {
    std::vector<std::string> args = {"-k"};
    for (const std::string& line : lines_of(text)) args.push_back(line);
    return run_command(fs, args).output;
  }
  return run_command(fs, {mode, "text.txt"}).output;
}

TEST(Piqad, TextInPiqadReadsAsItsLatinTextInEveryMode) {
  const std::string latin = file_bytes(testing::data_file("text.txt"));
  const std::string written = piqad_text(latin);
  // If the conversion changed nothing, the comparisons below would hold without testing anything.
  ASSERT_NE(written, latin);
  for (const std::string mode : {"-a", "-k", "menu 1", "menu 2"}) {
    const std::string expected = run_mode(mode, latin);
    // The output has to be longer than the text itself, so two runs that both print nothing or a
    // short message do not count as equal.
    EXPECT_GT(expected.size(), latin.size()) << mode;
    EXPECT_EQ(run_mode(mode, written), expected) << mode;
  }
}

TEST(Piqad, JsonLinesTellTheWordAsWritten) {
  const std::string latin = file_bytes(testing::data_file("text.txt"));
  std::istringstream from_latin(run_mode("-j", latin));
  std::istringstream from_piqad(run_mode("-j", piqad_text(latin)));
  std::size_t words = 0, written = 0;
  for (std::string expected, got; std::getline(from_latin, expected);) {
    // The two outputs are read in step, one line per word. Too few lines stop the test here; a
    // line too many is caught after the loop.
    ASSERT_TRUE(std::getline(from_piqad, got));
    const nlohmann::json latin_word = nlohmann::json::parse(expected);
    nlohmann::json word = nlohmann::json::parse(got);
    EXPECT_FALSE(latin_word.contains("written")) << expected;
    const std::string spelled = latin_word["word"];
    if (piqad(spelled) != spelled) {
      // value() gives "" when the key is missing, so a lost "written" shows up as a mismatch with
      // the line printed, not as an exception.
      EXPECT_EQ(word.value("written", ""), piqad(spelled)) << got;
      ++written;
    }
    // With "written" gone the rest must be identical, "word" included. Erasing a key that is not
    // there does nothing.
    word.erase("written");
    EXPECT_EQ(word, latin_word);
    ++words;
  }
  std::string more;
  EXPECT_FALSE(std::getline(from_piqad, more));
  // Guards against a loop that hardly checked anything: of 10 words at least 6 must differ in
  // pIqaD, and with no words at all 0 > 0 fails.
  EXPECT_GT(written, words / 2);
}

TEST(Piqad, WritingInPiqad) {
  MemoryFileSystem fs = folder_with_text("");
  const std::string v = piqad("vI"), sop = piqad("Sop"), qapla = piqad("Qapla'");
  EXPECT_EQ(run_command(fs, {"--pIqaD", "-a", "-"}, "vISop Qapla").output,
            "\n V: " + v + sop + ": I  eat him/her/it/them \n X: " + piqad("Qapla") + ": *** NOT FOUND ***\n\n");
  // "written" tells the word as the text wrote it, where "word" differs.
  EXPECT_EQ(run_command(fs, {"--pIqaD", "-j", "-"}, "vISop 42 Qapla").output,
            "{\"word\":\"" + v + sop + "\",\"written\":\"vISop\",\"readings\":[{\"tag\":\"V\","
            "\"english\":\"I  eat him/her/it/them \",\"warning\":false,\"morphemes\":[{\"form\":\"" + v +
            "\",\"role\":\"prefix\",\"gloss\":\"I\",\"object\":\"him/her/it/them \"},{\"form\":\"" + sop +
            "\",\"role\":\"stem\",\"gloss\":\"eat\",\"category\":2}]}]}\n"
            "{\"word\":\"\xEF\xA3\xB4\xEF\xA3\xB2\",\"written\":\"42\",\"readings\":[],\"suggestions\":[]}\n"
            "{\"word\":\"" + piqad("Qapla") + "\",\"written\":\"Qapla\",\"readings\":[],\"suggestions\":[\"" + qapla +
            "\",\"" + piqad("QaplaH") + "\"]}\n");
  // Here the word arrives in pIqaD already, so it equals "word" and the line has no "written".
  EXPECT_EQ(run_command(fs, {"--pIqaD", "-j", "-"}, qapla).output,
            "{\"word\":\"" + qapla + "\",\"readings\":[{\"tag\":\"N\",\"english\":\" success\",\"warning\":false,"
            "\"morphemes\":[{\"form\":\"" + qapla + "\",\"role\":\"stem\",\"gloss\":\"success\",\"category\":1}]}]}\n");
  // Options in either order.
  EXPECT_EQ(run_command(fs, {"--pIqaD", "-l", "zev.lex", "-a", "-"}, "Sop").output,
            run_command(fs, {"-l", "zev.lex", "--pIqaD", "-a", "-"}, "Sop").output);
}

}  // namespace
}  // namespace dralvex
