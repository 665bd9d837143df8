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
    const std::string shown = run_command(fs, {}, "2\ntext.txt\nresults.txt\n\n\n").output;
    return shown + "\n--- results file\n" + fs.files["results.txt"];
  }
  if (mode == "-k") {
    std::vector<std::string> args = {"-k"};
    for (const std::string& line : lines_of(text)) args.push_back(line);
    return run_command(fs, args).output;
  }
  std::vector<std::string> args;
  std::istringstream words(mode);
  for (std::string word; words >> word;) args.push_back(word);
  args.push_back("text.txt");
  return run_command(fs, args).output;
}

// A reading of the page with each Klingon text in pIqaD and its Latin
// letters beside, <span class="pq">PIQAD</span> <span class="beside">(LATIN)</span>,
// as the Latin letters alone.
std::string latin_beside(const std::string& reading) {
  const std::string open = "<span class=\"pq\">", middle = "</span> <span class=\"beside\">(", close = ")</span>";
  std::string out;
  std::size_t at = 0;
  for (std::size_t start; (start = reading.find(open, at)) != std::string::npos;) {
    const std::size_t piqad_end = reading.find('<', start + open.size());
    const std::size_t latin = piqad_end + middle.size();
    const std::size_t latin_end = reading.compare(piqad_end, middle.size(), middle) == 0 ? reading.find('<', latin) : std::string::npos;
    if (latin_end == std::string::npos || latin_end < close.size() - 1 ||
        reading.compare(latin_end - 1, close.size(), close) != 0) {
      out += reading.substr(at, start + open.size() - at);
      at = start + open.size();
      continue;
    }
    out += reading.substr(at, start - at);
    out += reading.substr(latin, latin_end - 1 - latin);
    at = latin_end - 1 + close.size();
  }
  return out + reading.substr(at);
}

// What the reading page tells of the words: each word's kind and its
// tooltip whole, without the text as written.
std::vector<std::string> page_readings(const std::string& page) {
  std::vector<std::string> found;
  const std::string word = "<span class=\"w ", tip = "<span class=\"tip\"";
  for (std::size_t at = page.find(word); at != std::string::npos; at = page.find(word, at + 1)) {
    found.push_back(page.substr(at, page.find('"', at + word.size()) - at));
    std::size_t end = page.find(tip, at);
    for (int open = 0; end != std::string::npos;) {  // to the tooltip's own closing tag
      const std::size_t next_open = page.find("<span", end + 1), next_close = page.find("</span>", end);
      if (next_open < next_close) {
        ++open;
        end = next_open;
      } else if (open-- == 0) {
        found.push_back(page.substr(page.find(tip, at), next_close - page.find(tip, at)));
        break;
      } else {
        end = next_close + 1;
      }
    }
  }
  return found;
}

TEST(Piqad, TextInPiqadReadsAsItsLatinTextInEveryMode) {
  const std::string latin = file_bytes(testing::data_file("text.txt"));
  const std::string written = piqad_text(latin);
  ASSERT_NE(written, latin);
  for (const std::string mode : {"-a", "-k", "menu 1", "menu 2", "-f tsv", "-f conllu", "-f gloss"}) {
    const std::string expected = run_mode(mode, latin);
    EXPECT_GT(expected.size(), latin.size() / 2) << mode;
    EXPECT_EQ(run_mode(mode, written), expected) << mode;
  }
  // The page shows the text as written, and tells the same of its words,
  // their Klingon texts in pIqaD with the Latin letters beside.
  const std::vector<std::string> readings = page_readings(run_mode("-f html", latin));
  EXPECT_GT(readings.size(), 8000u);
  std::vector<std::string> from_piqad = page_readings(run_mode("-f html", written));
  for (std::string& reading : from_piqad) reading = latin_beside(reading);
  EXPECT_EQ(from_piqad, readings);
}

TEST(Piqad, JsonLinesTellTheWordAsWritten) {
  const std::string latin = file_bytes(testing::data_file("text.txt"));
  std::istringstream from_latin(run_mode("-j", latin));
  std::istringstream from_piqad(run_mode("-j", piqad_text(latin)));
  std::size_t words = 0, written = 0;
  for (std::string expected, got; std::getline(from_latin, expected);) {
    ASSERT_TRUE(std::getline(from_piqad, got));
    const nlohmann::json latin_word = nlohmann::json::parse(expected);
    nlohmann::json word = nlohmann::json::parse(got);
    EXPECT_FALSE(latin_word.contains("written")) << expected;
    const std::string spelled = latin_word["word"];
    if (piqad(spelled) != spelled) {
      EXPECT_EQ(word.value("written", ""), piqad(spelled)) << got;
      ++written;
    }
    word.erase("written");
    EXPECT_EQ(word, latin_word);
    ++words;
  }
  std::string more;
  EXPECT_FALSE(std::getline(from_piqad, more));
  EXPECT_GT(written, words / 2);
}

TEST(Piqad, WritingInPiqad) {
  MemoryFileSystem fs = folder_with_text("");
  const std::string v = piqad("vI"), sop = piqad("Sop"), qapla = piqad("Qapla'");
  EXPECT_EQ(run_command(fs, {"--pIqaD", "-a", "-"}, "vISop Qapla").output,
            "\n V: " + v + sop + ": I  eat him/her/it/them \n X: " + piqad("Qapla") + ": *** NOT FOUND ***\n\n");
  // Read back, the pIqaD word is the same word, written as "word" shows it.
  const std::string back = run_command(fs, {"--pIqaD", "-j", "-"}, qapla).output;
  EXPECT_EQ(nlohmann::json::parse(back).at("word"), qapla);
  EXPECT_FALSE(nlohmann::json::parse(back).contains("written"));
  // Options in either order.
  EXPECT_EQ(run_command(fs, {"--pIqaD", "-l", "zev.lex", "-a", "-"}, "Sop").output,
            run_command(fs, {"-l", "zev.lex", "--pIqaD", "-a", "-"}, "Sop").output);
}

// Every word of -j and each text made of its letters (forms, lemmas,
// segments, suggestions) is in pIqaD under --pIqaD, and "written" keeps
// the word as the text wrote it; the English and the glosses stay.
TEST(Piqad, JsonLinesInPiqad) {
  const std::string latin = file_bytes(testing::data_file("text.txt"));
  std::istringstream plain(run_mode("-j", latin));
  MemoryFileSystem fs = folder_with_text(latin);
  std::istringstream written(run_command(fs, {"--pIqaD", "-j", "text.txt"}).output);
  auto in_piqad = [](nlohmann::json& text) { text = piqad(text.get<std::string>()); };
  std::size_t words = 0;
  for (std::string expected, got; std::getline(plain, expected); ++words) {
    ASSERT_TRUE(std::getline(written, got));
    nlohmann::json word = nlohmann::json::parse(expected);
    const std::string spelled = word.at("word");
    in_piqad(word.at("word"));
    if (word.at("word") != spelled) word["written"] = spelled;
    for (nlohmann::json& reading : word.at("readings")) {
      for (const char* part : {"lemma", "segments"}) in_piqad(reading.at(part));
      for (nlohmann::json& m : reading.at("morphemes")) in_piqad(m.at("form"));
    }
    if (word.contains("suggestions"))
      for (nlohmann::json& suggestion : word.at("suggestions")) in_piqad(suggestion);
    EXPECT_EQ(nlohmann::json::parse(got), word);
  }
  EXPECT_GT(words, 4000u);
}

}  // namespace
}  // namespace dralvex
