// The grammar of the readings through the formats that show it: -f tsv,
// -f conllu and the members -j gains. Lines are taken apart by the tests'
// own readers, and JSON by a library.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/program.h"
#include "io/file_system.h"
#include "io/utf8.h"
#include "support/memory_file_system.h"
#include "support/test_support.h"

namespace dralvex {
namespace {

using testing::file_bytes;
using testing::run_command;

std::vector<std::string> split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::string::size_type start = 0;
  for (;;) {
    const std::string::size_type end = text.find(separator, start);
    parts.push_back(text.substr(start, end - start));
    if (end == std::string::npos) return parts;
    start = end + 1;
  }
}

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines = split(text, '\n');
  EXPECT_EQ(lines.back(), "") << "the output ends with a line feed";
  lines.pop_back();
  return lines;
}

// The output of `args` on `text` (as text.txt), with the project's lexicon
// and word classes.
std::string output_of(std::vector<std::string> args, const std::string& text) {
  MemoryFileSystem fs;
  fs.files["text.txt"] = text;
  fs.files["./zev.lex"] = file_bytes(testing::full_lexicon_file());
  fs.files["lexicon-grammar.tsv"] = file_bytes(testing::data_file("lexicon-grammar.tsv"));
  args.push_back("text.txt");
  testing::TestProgram t(fs);
  t.program.installed_grammar = "lexicon-grammar.tsv";
  EXPECT_EQ(run_program(t.program, args), 0);
  EXPECT_EQ(t.errors(), "");
  return t.output();
}

const std::string& project_text() {
  static const std::string text = file_bytes(testing::data_file("text.txt"));
  return text;
}

bool is_upper(char c) { return c >= 'A' && c <= 'Z'; }
bool is_lower(char c) { return c >= 'a' && c <= 'z'; }

struct TsvLine {
  std::string word, lemma, pos, segments, gloss, readable, warnings;
};

struct TsvWord {
  std::string word;
  std::vector<TsvLine> readings;         // in rank order; none for "+?"
  std::vector<std::string> suggestions;  // of "+?": its third column
};

// The words of -f tsv, every line checked for its form.
std::vector<TsvWord> parse_tsv(const std::string& output) {
  static const std::set<std::string> POS = {"other",  "noun",        "verb",        "pronoun", "adverb",
                                            "number", "conjunction", "exclamation", "question",
                                            "name",   "adjective"};
  std::vector<TsvWord> words;
  bool word_open = false;
  for (const std::string& line : lines_of(output)) {
    SCOPED_TRACE(line);
    if (line.empty()) {
      EXPECT_TRUE(word_open) << "an empty line ends a word";
      word_open = false;
      continue;
    }
    const std::vector<std::string> fields = split(line, '\t');
    if (!word_open) words.push_back({fields[0], {}, {}});
    EXPECT_EQ(fields[0], words.back().word);
    if (fields.size() <= 3 && fields.size() >= 2 && fields[1] == "+?") {
      EXPECT_FALSE(word_open) << "+? is a word's only line";
      word_open = true;
      if (fields.size() == 2) continue;
      words.back().suggestions = split(fields[2], ',');
      EXPECT_LE(words.back().suggestions.size(), 5u);
      for (const std::string& suggestion : words.back().suggestions) {
        EXPECT_FALSE(suggestion.empty());
        EXPECT_NE(suggestion, fields[0]);
      }
      continue;
    }
    word_open = true;
    EXPECT_EQ(fields.size(), 7u);
    if (fields.size() != 7) continue;
    const TsvLine read{fields[0], fields[1], fields[2], fields[3], fields[4], fields[5], fields[6]};
    // Warning codes: lower-case words joined by "-", each once, joined by ",".
    std::set<std::string> codes;
    for (const std::string& code : split(read.warnings, ',')) {
      if (read.warnings.empty()) break;
      EXPECT_TRUE(!code.empty() && std::all_of(code.begin(), code.end(), [](char c) { return is_lower(c) || c == '-'; }))
          << read.warnings;
      EXPECT_TRUE(codes.insert(code).second) << read.warnings;
    }
    EXPECT_EQ(POS.count(read.pos), 1u);
    std::string spelled = read.segments;
    spelled.erase(std::remove(spelled.begin(), spelled.end(), '-'), spelled.end());
    EXPECT_EQ(spelled, read.word) << "the segments spell the word";
    EXPECT_EQ(split(read.gloss, '-').size(), split(read.segments, '-').size()) << "a gloss for each segment";
    EXPECT_EQ(read.readable.find("  "), std::string::npos);
    EXPECT_TRUE(read.readable.empty() || (read.readable.front() != ' ' && read.readable.back() != ' '));
    std::string lemma = read.lemma;
    std::replace(lemma.begin(), lemma.end(), '+', ' ');
    std::istringstream stems(lemma);
    for (std::string stem; stems >> stem;) EXPECT_NE(read.word.find(stem), std::string::npos) << stem;
    words.back().readings.push_back(read);
  }
  EXPECT_FALSE(word_open) << "the last word ends with its empty line";
  return words;
}

// Rank 1 of each word: its lemma, segments, gloss and readable English,
// and how many readings are left once equal ones are merged.
TEST(Grammar, TheBestReadingOfEachWord) {
  const struct {
    std::string word, lemma, pos, segments, gloss, readable;
    std::size_t readings;
  } cases[] = {
      {"vISop", "Sop", "verb", "vI-Sop", "1SG>3-eat", "I eat him/her/it/them", 1},
      {"vISopbe'pu'", "Sop", "verb", "vI-Sop-be'-pu'", "1SG>3-eat-NEG-PFV", "I have not eaten him/her/it/them", 1},
      // -lu': the subject is someone, the prefix names the object.
      {"vISoplu'", "Sop", "verb", "vI-Sop-lu'", "INDF>1SG-eat-INDF", "someone eats me", 1},
      {"Daleghlu'", "legh", "verb", "Da-legh-lu'", "INDF>2SG-see-INDF", "someone sees you", 1},
      {"Soplu'", "Sop", "verb", "Sop-lu'", "eat-INDF", "someone eats", 1},
      {"Heghlu'meH", "Hegh", "verb", "Hegh-lu'-meH", "die-INDF-PURP", "in order for someone to die", 1},
      // Any other prefix keeps its own label and English, -lu' unsaid.
      {"qaleghlu'", "legh", "verb", "qa-legh-lu'", "1SG>2SG-see-INDF", "I see you", 1},
      {"jIyajbe'", "yaj", "verb", "jI-yaj-be'", "1SG-understand-NEG", "I do not understand", 1},
      {"tIjatlh", "jatlh", "verb", "tI-jatlh", "IMP.2>3PL-speak", "speak them!", 2},
      {"SopwI'pu'", "Sop", "noun", "Sop-wI'-pu'", "eat-AGT.NMLZ-PL", "ones who eat", 1},
      // Before the compound, and the compound's two senses of pa' "room"
      // merged into one.
      {"puchpa'Daq", "puchpa'", "noun", "puchpa'-Daq", "washroom-LOC", "in the washroom", 4},
      {"qama'pu'wI'", "qama'", "noun", "qama'-pu'-wI'", "prisoner-PL-1SG.POSS", "my prisoners", 2},
      // nuv "person" and "person (humanoid)" give one gloss, so one reading.
      {"nuvpaq", "nuv+paq", "noun", "nuv-paq", "person-book", "person book", 2},
      {"SoHlaH", "SoH", "pronoun", "SoH-laH", "you-can", "it can be you", 2},
      // The lexicon's cha'maH and cha' with maH are one reading.
      {"cha'maH", "cha'maH", "number", "cha'maH", "20", "twenty", 1},
      {"wejmaH", "wejmaH", "number", "wejmaH", "30", "thirty", 1},
      {"wejSaD", "wej", "number", "wejSaD", "3000", "three thousand", 1},
      {"wejmaHlogh", "wejmaH", "number", "wejmaH-logh", "30-times", "thirty times", 1},
      {"loSleS", "loS", "number", "loS-leS", "4-days.from.now", "four days from now", 2},
      {"Qapla'", "Qapla'", "noun", "Qapla'", "success", "success", 1},
      // The analysis gives the reading with the ordering warning first.
      {"QaHwI'pu'Daq", "QaH", "noun", "QaH-wI'-pu'-Daq", "help-AGT.NMLZ-PL-LOC",
       "in the ones who help", 2},
  };
  std::string text;
  for (const auto& c : cases) text += c.word + "\n";
  const auto words = parse_tsv(output_of({"-f", "tsv"}, text));
  ASSERT_EQ(words.size(), std::size(cases));
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const auto& c = cases[i];
    SCOPED_TRACE(c.word);
    ASSERT_EQ(words[i].word, c.word);
    ASSERT_FALSE(words[i].readings.empty());
    const TsvLine& best = words[i].readings.front();
    EXPECT_EQ(best.lemma, c.lemma);
    EXPECT_EQ(best.pos, c.pos);
    EXPECT_EQ(best.segments, c.segments);
    EXPECT_EQ(best.gloss, c.gloss);
    EXPECT_EQ(best.readable, c.readable);
    EXPECT_EQ(words[i].readings.size(), c.readings);
  }
}

// Every word of -j is a word of -f tsv, a word without a reading with the
// same suggestions in both, and some have them.
TEST(Tsv, EveryLineOfTheProjectTextIsWellFormedAndEveryWordIsThere) {
  const auto words = parse_tsv(output_of({"-f", "tsv"}, project_text()));
  std::vector<nlohmann::json> json_words;
  std::istringstream json(output_of({"-j"}, project_text()));
  for (std::string line; std::getline(json, line);) json_words.push_back(nlohmann::json::parse(line));
  ASSERT_EQ(words.size(), json_words.size());
  std::size_t suggested = 0;
  for (std::size_t i = 0; i < words.size(); ++i) {
    EXPECT_EQ(words[i].word, json_words[i].at("word"));
    EXPECT_EQ(words[i].readings.empty(), json_words[i].contains("suggestions"));
    if (!words[i].readings.empty()) continue;
    EXPECT_EQ(nlohmann::json(words[i].suggestions), json_words[i].at("suggestions")) << words[i].word;
    suggested += !words[i].suggestions.empty();
  }
  EXPECT_GT(suggested, 50u);
}

// Every word of the text: -j's readings keep today's order; their ranks
// run from 1 without a gap; readings that share a rank share their
// segments and gloss; rank 1 of -f tsv is one of -j's readings of rank 1,
// and each -f tsv line one reading of its rank. Every reading of a kind
// has readable English.
TEST(Tsv, RanksAgreeWithJsonAndEveryReadingHasReadableEnglish) {
  const auto words = parse_tsv(output_of({"-f", "tsv"}, project_text()));
  std::istringstream json(output_of({"-j"}, project_text()));
  std::size_t index = 0, merged = 0;
  for (std::string line; std::getline(json, line); ++index) {
    const nlohmann::json word = nlohmann::json::parse(line);
    SCOPED_TRACE(word.at("word").get<std::string>());
    ASSERT_LT(index, words.size());
    const std::vector<TsvLine>& ranked = words[index].readings;
    std::map<int, std::vector<TsvLine>> by_rank;
    for (const nlohmann::json& r : word.at("readings")) {
      const TsvLine fields{word.at("word"), r.at("lemma"),    r.at("pos"),      r.at("segments"),
                           r.at("gloss"),   r.at("readable"), r.at("warning").get<bool>() ? "order" : ""};
      by_rank[r.at("rank").get<int>()].push_back(fields);
      EXPECT_EQ(r.at("compound").get<bool>(), r.at("tag") == "C");
      for (const nlohmann::json& m : r.at("morphemes")) EXPECT_TRUE(m.contains("label"));
      EXPECT_FALSE(r.at("readable").get<std::string>().empty()) << r.at("segments");
    }
    ASSERT_EQ(by_rank.size(), ranked.size());
    int expected_rank = 1;
    for (const auto& [rank, readings] : by_rank) {
      EXPECT_EQ(rank, expected_rank++);
      const TsvLine& line = ranked[static_cast<std::size_t>(rank - 1)];
      merged += readings.size() - 1;
      bool listed = false;
      for (const TsvLine& r : readings) {
        EXPECT_EQ(r.segments, line.segments);
        EXPECT_EQ(r.gloss, line.gloss);
        listed = listed || (r.lemma == line.lemma && r.pos == line.pos && r.readable == line.readable);
      }
      EXPECT_TRUE(listed) << "rank " << rank << " of tsv is a reading of that rank in -j";
    }
  }
  EXPECT_EQ(index, words.size());
  EXPECT_GT(merged, 0u) << "the text has readings to merge";
}

// Character classes of the checks below, in the C locale's sense.
bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool is_alnum(char c) { return is_upper(c) || is_lower(c) || is_digit(c); }

// Skips the run of characters from `at` that `in_class` accepts; returns
// its length.
template <typename Class>
std::size_t skip(const std::string& text, std::size_t& at, Class in_class) {
  const std::size_t from = at;
  while (at < text.size() && in_class(text[at])) ++at;
  return at - from;
}

// One feature: a name (a capital, then letters and digits) with an
// optional "[layer]" of small letters and digits, "=", and values joined
// by "," that each start with a capital or a digit and go on with letters
// and digits.
bool feature_shape(const std::string& feature) {
  std::size_t at = 0;
  if (at == feature.size() || !is_upper(feature[at++])) return false;
  skip(feature, at, is_alnum);
  if (at < feature.size() && feature[at] == '[') {
    ++at;
    if (skip(feature, at, [](char c) { return is_lower(c) || is_digit(c); }) == 0) return false;
    if (at == feature.size() || feature[at++] != ']') return false;
  }
  if (at == feature.size() || feature[at++] != '=') return false;
  for (;;) {
    if (at == feature.size() || !(is_upper(feature[at]) || is_digit(feature[at]))) return false;
    ++at;
    skip(feature, at, is_alnum);
    if (at == feature.size()) return true;
    if (feature[at++] != ',') return false;
  }
}

// One item of the last column: "Gloss=" or "Segm=" and a value without
// blanks, "Warn=" and codes, or "SpaceAfter=No".
bool misc_item_shape(const std::string& item) {
  if (item == "SpaceAfter=No") return true;
  if (item.compare(0, 5, "Warn=") == 0)
    return item.size() > 5 && std::all_of(item.begin() + 5, item.end(), [](char c) { return is_lower(c) || c == ',' || c == '-'; });
  for (const std::string_view name : {"Gloss=", "Segm="}) {
    if (item.size() > name.size() && item.compare(0, name.size(), name) == 0)
      return std::none_of(item.begin() + static_cast<std::ptrdiff_t>(name.size()), item.end(),
                          [](char c) { return c == '|' || std::isspace(static_cast<unsigned char>(c)); });
  }
  return false;
}

// Features: Name=Value pairs joined by "|", sorted by name without regard
// to case, each value list sorted, each name once.
bool well_formed_features(const std::string& feats) {
  if (feats == "_") return true;
  std::string previous;
  for (const std::string& feature : split(feats, '|')) {
    if (!feature_shape(feature)) return false;
    std::string name = feature.substr(0, feature.find('='));
    const std::vector<std::string> values = split(feature.substr(name.size() + 1), ',');
    if (!std::is_sorted(values.begin(), values.end()) ||
        std::adjacent_find(values.begin(), values.end()) != values.end())
      return false;
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    if (!previous.empty() && !(previous < name)) return false;
    previous = name;
  }
  return true;
}

// Valid UTF-8 with no control character (C0, DEL or C1).
bool clean_utf8(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c < 0x20 || c == 0x7f) return false;
    if (c < 0x80) {
      ++i;
      continue;
    }
    const std::size_t length = utf8_sequence(text.substr(i));
    if (length == 0 || utf8_code_point(text.substr(i), length) <= 0x9f) return false;
    i += length;
  }
  return true;
}

struct Sentence {
  std::string text;
  std::vector<std::vector<std::string>> tokens;  // the ten columns of each
};

// The sentences of a CoNLL-U output, every line checked: the comments, ten
// columns, IDs in order, a known UPOS, features well formed, MISC of
// Name=Value pairs, an empty line after each sentence.
std::vector<Sentence> parse_conllu(const std::string& output) {
  static const std::set<std::string> UPOS = {"NOUN", "PROPN", "VERB", "ADJ",   "PRON", "ADV",
                                             "NUM",  "CCONJ", "INTJ", "X",     "PUNCT"};
  std::vector<Sentence> sentences;
  enum { Between, Id, Text, Tokens } state = Between;
  for (const std::string& line : lines_of(output)) {
    SCOPED_TRACE(line);
    switch (state) {
      case Between:
        EXPECT_EQ(line, "# sent_id = " + std::to_string(sentences.size() + 1));
        sentences.emplace_back();
        state = Id;
        continue;
      case Id:
        EXPECT_EQ(line.substr(0, 9), "# text = ");
        EXPECT_TRUE(clean_utf8(line)) << "valid UTF-8 without control characters";
        sentences.back().text = line.substr(9);
        state = Text;
        continue;
      case Text:
      case Tokens:
        if (line.empty()) {
          EXPECT_EQ(state, Tokens) << "a sentence has a token";
          state = Between;
          continue;
        }
        break;
    }
    state = Tokens;
    const std::vector<std::string> columns = split(line, '\t');
    EXPECT_EQ(columns.size(), 10u);
    if (columns.size() != 10) continue;
    EXPECT_EQ(columns[0], std::to_string(sentences.back().tokens.size() + 1));
    EXPECT_EQ(UPOS.count(columns[3]), 1u) << columns[3];
    EXPECT_TRUE(well_formed_features(columns[5])) << columns[5];
    for (const std::size_t empty : {6, 7, 8}) EXPECT_EQ(columns[empty], "_");
    if (columns[9] != "_") {
      for (const std::string& item : split(columns[9], '|')) EXPECT_TRUE(misc_item_shape(item)) << item;
    }
    for (const std::string& column : columns) {
      EXPECT_FALSE(column.empty());
      EXPECT_TRUE(clean_utf8(column)) << "valid UTF-8 without control characters: " << column;
    }
    sentences.back().tokens.push_back(columns);
  }
  EXPECT_EQ(state, Between) << "the last sentence ends with its empty line";
  return sentences;
}

// The project's text: every line passes, each word token has the lemma,
// gloss and segments of the word's rank 1 in -f tsv, and the tokens are
// those of the text read as running text.
TEST(Conllu, EveryLineOfTheProjectTextPassesAndItsWordsAreThoseOfTsv) {
  const std::vector<Sentence> sentences = parse_conllu(output_of({"-f", "conllu"}, project_text()));
  // In the order of the text: a word's best reading depends on its place.
  const std::vector<TsvWord> tsv = parse_tsv(output_of({"-f", "tsv"}, project_text()));
  std::size_t next_tsv = 0;

  std::string forms;
  std::size_t words = 0, with_features = 0;
  for (const Sentence& sentence : sentences) {
    for (const auto& token : sentence.tokens) {
      forms += token[1] + " ";
      if (token[3] == "PUNCT" || (token[3] == "X" && token[2] != "_")) {
        EXPECT_EQ(token[2], token[1]);
        continue;
      }
      ++words;
      with_features += token[5] != "_";
      ASSERT_LT(next_tsv, tsv.size());
      const TsvWord& same = tsv[next_tsv++];
      EXPECT_EQ(same.word, token[1]);
      if (same.readings.empty()) {
        EXPECT_EQ(token[3] + token[2], "X_") << token[1] << " has a reading in -f conllu only";
        continue;
      }
      const TsvLine& known = same.readings.front();
      EXPECT_EQ(token[2], known.lemma);
      const std::string misc = token[9].substr(0, token[9].find("|SpaceAfter"));
      const std::string warn = known.warnings.empty() ? "" : "|Warn=" + known.warnings;
      EXPECT_EQ(misc, "Gloss=" + known.gloss + "|Segm=" + known.segments + warn) << token[1];
    }
  }
  // The same tokens, cut from the text apart from the program: each run of
  // letters and apostrophes, each run of digits, and every other character
  // but white space on its own (the text is ASCII).
  std::string expected;
  const std::string& text = project_text();
  const auto in_word = [](char c) { return is_upper(c) || is_lower(c) || c == '\''; };
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t from = at;
    if (skip(text, at, in_word) > 0 || skip(text, at, is_digit) > 0) {
      expected += text.substr(from, at - from) + " ";
    } else if (!std::isspace(static_cast<unsigned char>(text[at++]))) {
      expected += text.substr(from, 1) + " ";
    }
  }
  EXPECT_EQ(forms, expected);
  EXPECT_GT(words, 4000u);
  EXPECT_GT(with_features, 1000u);
}

TEST(Conllu, SentencesTokensFeaturesAndSpacing) {
  const std::string text =
      "vISoplu', Qapla'! nuqneH?! xyz\n"
      "bISop (jIH) wa'DIch. Sa'\r\n"
      "  \r\n"
      "SopwI'pu'vaD puchpa'wIjDaq tIjatlh: Qo' pelegh";
  EXPECT_EQ(output_of({"-f", "conllu"}, text),
            "# sent_id = 1\n"
            "# text = vISoplu', Qapla'!\n"
            "1\tvISoplu'\tSop\tVERB\tV\tNumber[obj]=Sing|Person[obj]=1\t_\t_\t_\t"
            "Gloss=INDF>1SG-eat-INDF|Segm=vI-Sop-lu'|SpaceAfter=No\n"
            "2\t,\t,\tPUNCT\t_\t_\t_\t_\t_\t_\n"
            "3\tQapla'\tQapla'\tNOUN\tN\t_\t_\t_\t_\tGloss=success|Segm=Qapla'|SpaceAfter=No\n"
            "4\t!\t!\tPUNCT\t_\t_\t_\t_\t_\t_\n"
            "\n"
            "# sent_id = 2\n"
            "# text = nuqneH?!\n"
            "1\tnuqneH\tnuqneH\tINTJ\t!\t_\t_\t_\t_\tGloss=what.do.you.want|Segm=nuqneH|SpaceAfter=No\n"
            "2\t?\t?\tPUNCT\t_\t_\t_\t_\t_\tSpaceAfter=No\n"
            "3\t!\t!\tPUNCT\t_\t_\t_\t_\t_\t_\n"
            "\n"
            "# sent_id = 3\n"
            "# text = xyz bISop (jIH) wa'DIch.\n"
            "1\txyz\t_\tX\t_\t_\t_\t_\t_\t_\n"
            "2\tbISop\tSop\tVERB\tV\tNumber=Sing|Person=2\t_\t_\t_\tGloss=2SG-eat|Segm=bI-Sop\n"
            "3\t(\t(\tPUNCT\t_\t_\t_\t_\t_\tSpaceAfter=No\n"
            "4\tjIH\tjIH\tPRON\tP\tNumber=Sing|Person=1|PronType=Prs\t_\t_\t_\tGloss=I|Segm=jIH|SpaceAfter=No\n"
            "5\t)\t)\tPUNCT\t_\t_\t_\t_\t_\t_\n"
            "6\twa'DIch\twa'DIch\tNUM\t#\t_\t_\t_\t_\tGloss=first|Segm=wa'DIch|SpaceAfter=No\n"
            "7\t.\t.\tPUNCT\t_\t_\t_\t_\t_\t_\n"
            "\n"
            "# sent_id = 4\n"
            "# text = Sa'\n"
            "1\tSa'\tSa'\tNOUN\tN\t_\t_\t_\t_\tGloss=general|Segm=Sa'\n"
            "\n"
            "# sent_id = 5\n"
            "# text = SopwI'pu'vaD puchpa'wIjDaq tIjatlh: Qo' pelegh\n"
            "1\tSopwI'pu'vaD\tSop\tNOUN\tN\tCase=Ben|Number=Plur|VerbForm=Vnoun\t_\t_\t_\tGloss=eat-AGT.NMLZ-PL-BEN|Segm=Sop-wI'-pu'-vaD\n"
            "2\tpuchpa'wIjDaq\tpuchpa'\tNOUN\tN\tCase=Loc|Number[psor]=Sing|Person[psor]=1|Poss=Yes\t_\t_\t_\t"
            "Gloss=washroom-1SG.POSS-LOC|Segm=puchpa'-wIj-Daq\n"
            "3\ttIjatlh\tjatlh\tVERB\tV\tMood=Imp|Number[obj]=Plur|Person=2|Person[obj]=3\t_\t_\t_\t"
            "Gloss=IMP.2>3PL-speak|Segm=tI-jatlh|SpaceAfter=No\n"
            "4\t:\t:\tPUNCT\t_\t_\t_\t_\t_\t_\n"
            "5\tQo'\tQo'\tINTJ\t!\t_\t_\t_\t_\tGloss=no|Segm=Qo'\n"
            "6\tpelegh\tlegh\tVERB\tV\tMood=Imp|Number=Plur|Person=2\t_\t_\t_\tGloss=IMP.2PL-see|Segm=pe-legh\n"
            "\n");
}

// Words whose FEATS are made of the same labels but for one thing (the
// pronoun, the agreement, a nominalizer, a question word), each a sentence
// of its own: a word's columns are the same whichever words came before.
TEST(Conllu, AWordsFeaturesDoNotDependOnTheWordsBeforeIt) {
  const std::vector<std::string> words = {"jIH",   "maH",      "SoH",      "tlhIH",   "ghaH",  "chaH",
                                          "'Iv",   "ghorgh",   "Sop",      "vISop",   "Soplu'", "vISoplu'",
                                          "SopwI'", "Sopghach", "Soppu'",  "tISop",   "yISop", "SopQo'",
                                          "yISopQo'", "puchpa'wIj", "puchpa'wIjDaq", "puchpa'lIj"};
  auto features_of = [](const std::vector<std::string>& in_order) {
    std::string text;
    for (const std::string& word : in_order) text += word + ". ";
    std::map<std::string, std::string> features;
    for (const Sentence& sentence : parse_conllu(output_of({"-f", "conllu"}, text))) {
      EXPECT_EQ(sentence.tokens.size(), 2u) << sentence.text;
      features[sentence.tokens.at(0).at(1)] = sentence.tokens.at(0).at(5);
    }
    return features;
  };
  const std::map<std::string, std::string> forward = features_of(words);
  const std::map<std::string, std::string> backward = features_of({words.rbegin(), words.rend()});
  EXPECT_EQ(forward, backward);
  EXPECT_EQ(forward.size(), words.size());
  for (const std::string& word : words) EXPECT_EQ(features_of({word}), (std::map<std::string, std::string>{{word, forward.at(word)}}));
  EXPECT_EQ(forward.at("maH"), "Number=Plur|Person=1|PronType=Prs");
  EXPECT_EQ(forward.at("SopwI'"), "VerbForm=Vnoun");
  EXPECT_EQ(forward.at("Soplu'"), "Number[obj]=Sing|Person[obj]=3");
}

// A feature named many times counts once: a rover repeated forty times
// does not crowd out the features of the affixes around it.
TEST(Conllu, ARepeatedSuffixLeavesEveryOtherFeature) {
  std::string word = "vISop";
  for (int i = 0; i < 40; ++i) word += "be'";
  word += "pu'";
  const std::vector<Sentence> sentences = parse_conllu(output_of({"-f", "conllu"}, word + "\n"));
  ASSERT_EQ(sentences.size(), 1u);
  ASSERT_EQ(sentences[0].tokens.size(), 1u);
  EXPECT_EQ(sentences[0].tokens[0].at(5), "Aspect=Perf|Number=Sing|Person=1|Person[obj]=3|Polarity=Neg");
}

// A MISC value keeps printable ASCII, escapes the backslash and the bar,
// makes a control character or a byte of no UTF-8 U+FFFD and the white
// space of other scripts a dot, and keeps other characters.
TEST(Conllu, MiscValuesAreEscapedAndCleaned) {
  MemoryFileSystem fs;
  // The gloss: a|b\c, e acute, d, a no-break space, e, a control character, a stray byte, |f\g.
  fs.files["./zev.lex"] = "\"Qob\", \"a|b\\c\xc3\xa9" "d\xc2\xa0" "e\x01\xff|f\\g\", 1\n";
  const testing::RunResult run = run_command(fs, {"-f", "conllu"}, "Qob\n");
  ASSERT_EQ(run.status, 0);
  const std::string line = lines_of(run.output).at(2);
  const std::string::size_type gloss = line.find("Gloss=");
  ASSERT_NE(gloss, std::string::npos) << line;
  EXPECT_EQ(line.substr(gloss),
            "Gloss=a\\pb\\\\c\xc3\xa9" "d.e\xEF\xBF\xBD\xEF\xBF\xBD\\pf\\\\g|Segm=Qob");
}

// The same with a byte to escape or clean at each place of a longer value,
// where plain bytes are taken several at a time.
TEST(Conllu, MiscValuesAreEscapedAtEveryPlace) {
  const struct {
    char byte;
    std::string misc;
  } cases[] = {{'|', "\\p"}, {'\\', "\\\\"}, {'\x01', "\xEF\xBF\xBD"}, {'\x7f', "\xEF\xBF\xBD"}, {'\xff', "\xEF\xBF\xBD"}};
  MemoryFileSystem fs;
  std::string lexicon, text;
  std::vector<std::string> expected;
  for (const auto& c : cases) {
    for (std::size_t at = 0; at < 20; ++at) {
      // Words of x and z alone: no affix and no compound reads them.
      const std::string word = "x" + std::string(expected.size() + 1, 'z');
      const std::string plain(20, 'y');
      lexicon += "\"" + word + "\", \"" + plain.substr(0, at) + c.byte + plain.substr(at) + "\", 1\n";
      text += word + " ";
      expected.push_back("Gloss=" + plain.substr(0, at) + c.misc + plain.substr(at) + "|Segm=" + word);
    }
  }
  fs.files["./zev.lex"] = lexicon;
  const testing::RunResult run = run_command(fs, {"-f", "conllu"}, text + "\n");
  ASSERT_EQ(run.status, 0);
  const std::vector<Sentence> sentences = parse_conllu(run.output);
  ASSERT_EQ(sentences.size(), 1u);
  ASSERT_EQ(sentences[0].tokens.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(sentences[0].tokens[i][9], expected[i]);
}

TEST(Conllu, ASentenceWithoutAnEndIsCutBeforeItsTextPasses64KiB) {
  std::string text;
  for (int i = 0; i < 30000; ++i) text += "Sop 123 ";  // 240000 bytes, no sentence end: 60000 tokens
  const std::vector<Sentence> sentences = parse_conllu(output_of({"-f", "conllu"}, text));
  ASSERT_GT(sentences.size(), 3u);
  std::size_t tokens = 0;
  for (const Sentence& s : sentences) {
    EXPECT_LE(s.text.size(), 65536u);
    EXPECT_EQ(s.text.substr(0, 4), "Sop ");
    tokens += s.tokens.size();
  }
  EXPECT_EQ(tokens, 60000u);
}

TEST(Conllu, AWordKeepsItsFirst4096BytesAsInEveryMode) {
  const std::vector<Sentence> sentences =
      parse_conllu(output_of({"-f", "conllu"}, std::string(10000, 'x') + " Sop."));
  ASSERT_EQ(sentences.size(), 1u);
  ASSERT_EQ(sentences[0].tokens.size(), 3u);
  EXPECT_EQ(sentences[0].tokens[0][1], std::string(4096, 'x'));
  EXPECT_EQ(sentences[0].text, std::string(4096, 'x') + " Sop.");
}

TEST(Conllu, TheTextLineIsValidUtf8) {
  const std::string output = output_of({"-f", "conllu"}, "Sop \xff\xc3\xa9 Sop\x01\x02Sop.");
  EXPECT_NE(output.find("# text = Sop \xEF\xBF\xBD\xc3\xa9 Sop Sop.\n"), std::string::npos) << output;
}

TEST(FormatOption, NamesTheFormatsOfTheOtherModesAndRefusesOthers) {
  const std::string text = "Sop vISoplu' Qapla'\n";
  EXPECT_EQ(output_of({"-f", "json"}, text), output_of({"-j"}, text));
  EXPECT_EQ(output_of({"-f", "records"}, text), output_of({"-a"}, text));
  const struct {
    std::vector<std::string> args;
    std::string error;
  } refused[] = {
      {{"-f"}, "dralvex: option '-f' needs a format; try 'dralvex --help'\n"},
      {{"-f", "xml"}, "dralvex: unknown format 'xml'; try 'dralvex --help'\n"},
      {{"-f", "TSV"}, "dralvex: unknown format 'TSV'; try 'dralvex --help'\n"},
  };
  for (const auto& c : refused) {
    MemoryFileSystem fs;
    const testing::RunResult run = run_command(fs, c.args, "Sop\n");
    EXPECT_EQ(run.output, "");
    EXPECT_EQ(run.errors, c.error);
    EXPECT_EQ(run.status, 2);
  }
}

}  // namespace
}  // namespace dralvex
