// -f conllu against the rules of the Universal Dependencies validator's
// levels 1 to 3 that a file without a tree can meet (the tree filled in
// flat: the first token the root, a PUNCT token punct, every other dep),
// checked over the project's text and a hostile one:
//   level 1  ten columns, none empty, no blank inside FORM and LEMMA, IDs
//            1, 2, ... in each sentence, one empty line after each, valid
//            UTF-8 without control characters, # sent_id unique and
//            # text once before the tokens;
//   level 2  UPOS one of the universal tags; FEATS and MISC well formed
//            (names and values in their shapes, sorted, each once;
//            SpaceAfter only No); HEAD, DEPREL and DEPS left to the tree;
//            the text rebuilt from the forms and SpaceAfter equal to
//            # text (text-form-mismatch, text-extra-chars);
//   level 3  the flat tree has one root; PUNCT and SYM tokens hold no
//            letter or digit, NUM tokens a digit or a reading; Mood=Imp
//            comes with Person=2.
// And against the input: every character of it is in a token or is white
// space, in order, and SpaceAfter=No stands exactly where no white space
// follows a token.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "io/utf8.h"
#include "support/memory_file_system.h"
#include "support/test_support.h"

namespace dralvex {
namespace {

const std::set<std::string> UPOS_TAGS = {"ADJ",  "ADP",   "ADV", "AUX",   "CCONJ", "DET", "INTJ", "NOUN", "NUM",
                                         "PART", "PRON",  "PROPN", "PUNCT", "SCONJ", "SYM", "VERB", "X"};

std::vector<std::string> split(const std::string& text, char at) {
  std::vector<std::string> parts;
  std::string part;
  std::istringstream in(text);
  while (std::getline(in, part, at)) parts.push_back(part);
  if (!text.empty() && text.back() == at) parts.push_back("");
  return parts;
}

bool upper(char c) { return c >= 'A' && c <= 'Z'; }
bool lower(char c) { return c >= 'a' && c <= 'z'; }
bool digit(char c) { return c >= '0' && c <= '9'; }
bool alnum(char c) { return upper(c) || lower(c) || digit(c); }

std::string lowered(std::string text) {
  for (char& c : text) c = upper(c) ? static_cast<char>(c - 'A' + 'a') : c;
  return text;
}

// A feature's name: [A-Z][A-Za-z0-9]*, then perhaps [layer] in lower case.
bool feature_name(const std::string& name) {
  const std::size_t bracket = name.find('[');
  const std::string base = name.substr(0, bracket);
  if (base.empty() || !upper(base[0]) || !std::all_of(base.begin(), base.end(), alnum)) return false;
  if (bracket == std::string::npos) return true;
  const std::string layer = name.substr(bracket + 1);
  return layer.size() > 1 && layer.back() == ']' &&
         std::all_of(layer.begin(), layer.end() - 1, [](char c) { return lower(c) || digit(c); });
}

bool feature_value(const std::string& value) {
  return !value.empty() && (upper(value[0]) || digit(value[0])) && std::all_of(value.begin(), value.end(), alnum);
}

bool valid_utf8(std::string_view text) {
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t length = static_cast<unsigned char>(text[at]) < 0x80 ? 1 : utf8_sequence(text.substr(at));
    if (length == 0) return false;
    at += length;
  }
  return true;
}

// The bytes of the white space character at `at` of `text`, or 0: ASCII's
// blanks and Unicode's White_Space beyond them (the validator's \\s).
std::size_t space_length(std::string_view text, std::size_t at) {
  static const std::string_view SPACES[] = {
      " ", "\t", "\n", "\v", "\f", "\r", "\xC2\xA0", "\xE1\x9A\x80", "\xE2\x80\x80", "\xE2\x80\x81",
      "\xE2\x80\x82", "\xE2\x80\x83", "\xE2\x80\x84", "\xE2\x80\x85", "\xE2\x80\x86", "\xE2\x80\x87",
      "\xE2\x80\x88", "\xE2\x80\x89", "\xE2\x80\x8A", "\xE2\x80\xA8", "\xE2\x80\xA9", "\xE2\x80\xAF",
      "\xE2\x81\x9F", "\xE3\x80\x80"};
  for (const std::string_view space : SPACES)
    if (text.substr(at, space.size()) == space) return space.size();
  return 0;
}

bool has_space(std::string_view text) {
  for (std::size_t at = 0; at < text.size(); ++at)
    if (space_length(text, at) > 0) return true;
  return false;
}

struct Token {
  std::vector<std::string> columns;
  bool space_after = true;
};

struct Sentence {
  std::string text;
  std::vector<Token> tokens;
};

// Checks the file and gives its sentences; each broken rule is a failure.
void check_conllu(const std::string& file, std::vector<Sentence>& sentences) {
  sentences.clear();
  EXPECT_TRUE(valid_utf8(file));
  if (file.size() < 2 || file.substr(file.size() - 2) != "\n\n") ADD_FAILURE() << "no empty line at the end";
  std::set<std::string> ids;
  bool in_sentence = false, text_seen = false;
  std::istringstream lines(file);
  for (std::string line; std::getline(lines, line);) {
    SCOPED_TRACE(line);
    for (const char c : line)
      EXPECT_FALSE(static_cast<unsigned char>(c) < 0x20 && c != '\t') << "a control character";
    EXPECT_EQ(line.find("\xC2\x80"), std::string::npos);
    if (line.empty()) {
      EXPECT_TRUE(in_sentence) << "an empty line outside a sentence";
      if (in_sentence) {
        EXPECT_TRUE(text_seen) << "no # text";
        EXPECT_FALSE(sentences.back().tokens.empty()) << "a sentence without tokens";
      }
      in_sentence = false;
      continue;
    }
    if (!in_sentence) {
      sentences.emplace_back();
      in_sentence = true;
      text_seen = false;
    }
    Sentence& sentence = sentences.back();
    if (line[0] == '#') {
      EXPECT_TRUE(sentence.tokens.empty()) << "a comment among the tokens";
      if (line.rfind("# sent_id = ", 0) == 0) {
        EXPECT_TRUE(ids.insert(line.substr(12)).second) << "sent_id twice";
      }
      if (line.rfind("# text = ", 0) == 0) {
        EXPECT_FALSE(text_seen) << "# text twice";
        text_seen = true;
        sentence.text = line.substr(9);
      }
      continue;
    }
    Token token{split(line, '\t')};
    const std::vector<std::string>& c = token.columns;
    ASSERT_EQ(c.size(), 10u);
    for (const std::string& column : c) EXPECT_FALSE(column.empty()) << "an empty column";
    EXPECT_EQ(c[0], std::to_string(sentence.tokens.size() + 1));
    for (const int i : {1, 2}) EXPECT_FALSE(has_space(c[i])) << "white space in FORM or LEMMA";
    EXPECT_EQ(UPOS_TAGS.count(c[3]), 1u) << c[3];
    if (c[5] != "_") {
      std::string previous;
      for (const std::string& feature : split(c[5], '|')) {
        const std::size_t equals = feature.find('=');
        ASSERT_NE(equals, std::string::npos) << feature;
        const std::string name = feature.substr(0, equals);
        EXPECT_TRUE(feature_name(name)) << name;
        EXPECT_LT(lowered(previous), lowered(name)) << "features unsorted or twice";
        previous = name;
        const std::vector<std::string> values = split(feature.substr(equals + 1), ',');
        for (std::size_t v = 0; v < values.size(); ++v) {
          EXPECT_TRUE(feature_value(values[v])) << feature;
          if (v > 0) {
            EXPECT_LT(values[v - 1], values[v]) << feature;
          }
        }
      }
    }
    for (const int i : {6, 7, 8}) EXPECT_EQ(c[i], "_") << "the tree is left to be filled in";
    if (c[9] != "_") {
      std::set<std::string> names;
      for (const std::string& item : split(c[9], '|')) {
        const std::size_t equals = item.find('=');
        ASSERT_TRUE(equals != std::string::npos && equals > 0 && equals + 1 < item.size()) << item;
        EXPECT_TRUE(names.insert(item.substr(0, equals)).second) << "a MISC item twice";
        if (item.substr(0, equals) == "SpaceAfter") {
          EXPECT_EQ(item, "SpaceAfter=No");
        }
        if (item == "SpaceAfter=No") token.space_after = false;
      }
    }
    // Level 3 on the flat tree: a mark holds no letter or digit, a number
    // a digit or a reading; an imperative is of the second person.
    const std::string& form = c[1];
    if (c[3] == "PUNCT" || c[3] == "SYM") {
      EXPECT_FALSE(std::any_of(form.begin(), form.end(), alnum)) << form;
    }
    if (c[3] == "NUM") {
      EXPECT_TRUE(std::any_of(form.begin(), form.end(), digit) || c[2] != "_") << form;
    }
    if (c[5].find("Mood=Imp") != std::string::npos) {
      EXPECT_NE(c[5].find("|Person=2"), std::string::npos) << c[5];
    }
    sentence.tokens.push_back(token);
  }
  EXPECT_FALSE(in_sentence) << "the last sentence has no empty line";
  // The text rebuilt from the tokens.
  for (const Sentence& sentence : sentences) {
    std::string rebuilt;
    for (std::size_t i = 0; i < sentence.tokens.size(); ++i) {
      rebuilt += sentence.tokens[i].columns[1];
      if (sentence.tokens[i].space_after && i + 1 < sentence.tokens.size()) rebuilt += ' ';
    }
    EXPECT_EQ(rebuilt, sentence.text) << "text-form-mismatch";
  }
}

// The input's characters in order are the tokens' and white space, and a
// token is followed by white space exactly where its SpaceAfter says so.
// `input` is ASCII letters, marks, digits, blanks and UTF-8, with no byte
// the program would show otherwise.
void check_against(const std::string& input, const std::vector<Sentence>& sentences) {
  std::size_t at = 0;
  for (const Sentence& sentence : sentences) {
    for (const Token& token : sentence.tokens) {
      while (space_length(input, at) > 0) at += space_length(input, at);
      const std::string& form = token.columns[1];
      ASSERT_EQ(input.compare(at, form.size(), form), 0)
          << "text-extra-chars: \"" << form << "\" against \"" << input.substr(at, 20) << "\"";
      at += form.size();
      const bool space = space_length(input, at) > 0;
      EXPECT_EQ(token.space_after, space || at == input.size()) << form << " before \"" << input.substr(at, 10) << "\"";
    }
  }
  while (space_length(input, at) > 0) at += space_length(input, at);
  EXPECT_EQ(at, input.size()) << "text left out: " << input.substr(at, 20);
}

std::string conllu_of(const std::string& text) {
  MemoryFileSystem fs;
  fs.files["text.txt"] = text;
  fs.files["./zev.lex"] = testing::file_bytes(testing::data_file("lexicon.lex"));
  fs.files["/classes.tsv"] = testing::file_bytes(testing::data_file("lexicon-grammar.tsv"));
  testing::TestProgram test(fs);
  test.program.installed_grammar = "/classes.tsv";
  EXPECT_EQ(run_program(test.program, {"-f", "conllu", "text.txt"}), 0);
  EXPECT_EQ(test.errors(), "");
  return test.output();
}

TEST(ConlluValidity, TheProjectTextMeetsTheRules) {
  const std::string text = testing::file_bytes(testing::data_file("text.txt"));
  std::vector<Sentence> sentences;
  check_conllu(conllu_of(text), sentences);
  EXPECT_GT(sentences.size(), 100u);
  check_against(text, sentences);
}

TEST(ConlluValidity, AHostileTextMeetsTheRules) {
  // Marks inside and around words, names in stars, quotes, brackets,
  // digits, symbols ASCII and not, letters of other scripts, runs of
  // blanks and tabs, the white space of other scripts, dashes, ellipses,
  // imperatives and pronouns.
  const std::string text =
      "tlhIngan *Hol* vIjatlh-laH \"Qapla'!\" (jIH) 42 wa'maH%  \xC2\xA9 xyz\ty  Sop paq caf\xC3\xA9 "
      "\xE2\x80\x94 [a] {b} <c> #1 @ & ~ ^ \\ | $5 +3 = 8 `q` ok.\n\n"
      "  yIjaH!   peSop... nuqDaq SoH'a'? a-b 3.14 \xE2\x80\x9Cquoted\xE2\x80\x9D \xE2\x80\xA6 \xF0\x9F\x98\x80 end.\n"
      "Sop\xC2\xA0Sop\xE3\x80\x80\xE3\x80\x80jIH\xE2\x80\xA8paq\xE2\x80\x83x\xE2\x80\x8By. \xE2\x80\xAF!\xC2\xA0";
  std::vector<Sentence> sentences;
  check_conllu(conllu_of(text), sentences);
  EXPECT_GT(sentences.size(), 3u);
  check_against(text, sentences);
}

}  // namespace
}  // namespace dralvex
