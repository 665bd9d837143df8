// The filter modes -a and -j against menu choice 2, JSON Lines parsed by a
// library, streaming and their failures.
#include "app/filter_modes.h"

#include <gtest/gtest.h>

#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <limits>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "render/json_lines.h"
#include "render/json_string.h"
#include "render/output_cache.h"
#include "app/progress_line.h"
#include "io/console_io.h"
#include "support/memory_file_system.h"
#include "support/screen_texts.h"
#include "support/test_support.h"

namespace dralvex {
namespace {

using testing::file_bytes;
using testing::run_command;

// Said on standard error by every run here: none has an installed lexicon.
const std::string NO_LEXICON = testing::screen("NO_LEXICON");

// A memory folder with `text` as text.txt and, when given, a lexicon file.
MemoryFileSystem folder_with(const std::string& text, const std::string& lexicon = "") {
  MemoryFileSystem fs;
  fs.files["text.txt"] = text;
  if (!lexicon.empty()) fs.files["./zev.lex"] = lexicon;
  return fs;
}

// What menu choice 2 appends to a fresh results file for `text`.
std::string results_of_menu_choice_2(const std::string& text, const std::string& lexicon) {
  MemoryFileSystem fs = folder_with(text, lexicon);
  testing::run_session(fs, {}, "2\ntext.txt\nresults.txt\n\n\n");
  return fs.files["results.txt"];
}

std::string filter_output(const std::string& option, const std::string& text, const std::string& lexicon) {
  MemoryFileSystem fs = folder_with(text, lexicon);
  const testing::RunResult run = run_command(fs, {option, "text.txt"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.errors, lexicon.empty() ? NO_LEXICON : "");
  EXPECT_EQ(fs.files.count(RESULTS_LOG_NAME), 0u) << "-a and -j keep no results log";
  return run.output;
}

// The texts to compare on: the project's text with the full lexicon, and
// every fuzz seed as a text with the built-in words alone.
struct Text {
  std::string name;
  std::string bytes;
  std::string lexicon;
};

std::vector<Text> texts() {
  std::vector<Text> all{{"data/text.txt", file_bytes(testing::data_file("text.txt")),
                         file_bytes(testing::full_lexicon_file())}};
  for (const auto& target : std::filesystem::directory_iterator(std::string(DRALVEX_FUZZ_INPUTS) + "/seeds"))
    for (const auto& seed : std::filesystem::directory_iterator(target.path()))
      all.push_back({seed.path().string(), file_bytes(seed.path().string()), ""});
  return all;
}

TEST(AnalyseText, WritesWhatMenuChoice2AppendsToAResultsFileThenOneLineFeed) {
  for (const Text& text : texts()) {
    SCOPED_TRACE(text.name);
    const std::string results = results_of_menu_choice_2(text.bytes, text.lexicon);
    EXPECT_EQ(filter_output("-a", text.bytes, text.lexicon), results.empty() ? "" : results + "\n");
  }
}

// What -a (plain and coloured), -j (also with --pIqaD), every format of -f
// (in Latin letters and in pIqaD) and menu choice 2 (its screens, plain and
// coloured, and the results file) make of a text with a cache of finished
// output of `capacity` bytes, with the word classes as installed.
std::vector<std::string> outputs_with_cache(const Text& text, std::size_t capacity) {
  MemoryFileSystem fs = folder_with(text.bytes, text.lexicon);
  fs.files["lexicon-grammar.tsv"] = file_bytes(testing::data_file("lexicon-grammar.tsv"));
  auto run = [&fs, capacity](const std::vector<std::string>& args, const std::string& keyboard,
                             bool coloured_console = false) {
    testing::TestProgram t(fs, keyboard);
    t.program.installed_grammar = "lexicon-grammar.tsv";
    t.program.output_cache_bytes = capacity;
    t.program.console.set_colour(coloured_console);
    const int status = run_program(t.program, args);
    return std::to_string(status) + "\n" + t.output() + t.errors();
  };
  std::vector<std::string> outputs{run({"-a", "text.txt"}, ""), run({"-j", "text.txt"}, ""),
                                   run({"--color=always", "-a", "text.txt"}, ""), run({"--pIqaD", "-j", "text.txt"}, ""),
                                   run({}, "2\ntext.txt\nresults.txt\n\n\n")};
  // Every format of -f, in each script.
  for (const FilterFormatName& format : FILTER_FORMATS) {
    const std::string name(format.name);
    outputs.push_back(run({"-f", name, "text.txt"}, ""));
    outputs.push_back(run({"--pIqaD", "-f", name, "text.txt"}, ""));
  }
  outputs.push_back(fs.files["results.txt"]);
  fs.files.erase("results.txt");
  outputs.push_back(run({}, "2\ntext.txt\nresults.txt\n\n\n", true));
  outputs.push_back(fs.files["results.txt"]);
  return outputs;
}

// Words whose output their neighbours change, each in more than one
// context: a cache keyed by the word alone would give one the other's.
const std::string CONTEXT_TEXT =
    "jIQong je. Duj je HoD\njIQong pagh jISop. vIlegh pagh.\nwa' pagh pagh vIlegh\n"
    "jIQong ram. Duj ram. Hegh vIlegh. Heghpu' Hegh. Hegh.\n";

// Every output is the same with a cache as without one, also with caches so
// small that they reuse their chunks again and again, or keep only the
// shortest outputs. The texts come three times, so every word is kept and found.
TEST(OutputCache, KeepsEveryOutputByteForByte) {
  std::vector<Text> all = texts();
  all.push_back({"context", CONTEXT_TEXT, file_bytes(testing::full_lexicon_file())});
  // rop and lIrop in Latin letters and in pIqaD: -j tells them apart.
  all.push_back({"pIqaD", "rop \xef\xa3\xa1\xef\xa3\x9d\xef\xa3\x9e lIrop \xef\xa3\x99\xef\xa3\x97\xef\xa3\xa1\xef\xa3\x9d\xef\xa3\x9e qapla\n", ""});
  for (Text text : all) {
    SCOPED_TRACE(text.name);
    text.bytes += "\n" + text.bytes + "\n" + text.bytes;
    const std::vector<std::string> uncached = outputs_with_cache(text, 0);
    for (const std::size_t capacity :
         {std::size_t{300}, std::size_t{4096}, std::size_t{65536}, OutputCache::DEFAULT_CAPACITY}) {
      SCOPED_TRACE(::testing::Message() << "capacity " << capacity);
      const std::vector<std::string> cached = outputs_with_cache(text, capacity);
      for (std::size_t i = 0; i < cached.size(); ++i) EXPECT_EQ(testing::first_difference(cached[i], uncached[i]), "") << i;
    }
  }
}

// A cache of a few chunks, which the text's output overflows, so that it
// reuses them in turn while the output refers to bytes found in them: the
// same output as without a cache.
TEST(OutputCache, KeepsEveryOutputByteForByteWhenItReusesChunks) {
  Text text = texts().front();
  text.bytes += "\n" + text.bytes;
  MemoryFileSystem fs = folder_with(text.bytes, text.lexicon);
  fs.files["lexicon-grammar.tsv"] = file_bytes(testing::data_file("lexicon-grammar.tsv"));
  auto run = [&fs](const std::vector<std::string>& args, std::size_t capacity) {
    testing::TestProgram t(fs);
    t.program.installed_grammar = "lexicon-grammar.tsv";
    t.program.output_cache_bytes = capacity;
    EXPECT_EQ(run_program(t.program, args), 0);
    return t.output();
  };
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"-j", "text.txt"}, {"-f", "html", "text.txt"}, {"-f", "tsv", "text.txt"}}) {
    SCOPED_TRACE(args[args.size() - 2]);
    const std::string uncached = run(args, 0);
    EXPECT_EQ(testing::first_difference(run(args, std::size_t{3} << 18), uncached), "");
  }
}

// The words of the text of contexts have more than one best reading, so the
// test above sees the cache tell their places apart.
TEST(OutputCache, TheWordsOfTheTextOfContextsChangeWithTheirPlace) {
  MemoryFileSystem fs = folder_with(CONTEXT_TEXT, file_bytes(testing::full_lexicon_file()));
  fs.files["lexicon-grammar.tsv"] = file_bytes(testing::data_file("lexicon-grammar.tsv"));
  testing::TestProgram t(fs);
  t.program.installed_grammar = "lexicon-grammar.tsv";
  ASSERT_EQ(run_program(t.program, {"-f", "tsv", "text.txt"}), 0);
  std::map<std::string, std::set<std::string>> best;  // word: its rank-1 parts of speech
  std::istringstream lines(t.output());
  bool first = true;
  for (std::string line; std::getline(lines, line);) {
    if (line.empty()) {
      first = true;
      continue;
    }
    if (!first) continue;
    first = false;
    const std::size_t word_end = line.find('\t');
    const std::size_t lemma_end = line.find('\t', word_end + 1);
    best[line.substr(0, word_end)].insert(line.substr(lemma_end + 1, line.find('\t', lemma_end + 1) - lemma_end - 1));
  }
  for (const char* word : {"je", "pagh", "ram", "Hegh"}) EXPECT_GE(best[word].size(), 2u) << word;
}

// The -a text of one word rebuilt from its JSON object.
std::string records_of(const nlohmann::json& word) {
  const std::string w = word.at("word");
  if (word.at("readings").empty()) return "\n X: " + w + ": *** NOT FOUND ***\n";
  std::string records;
  for (const nlohmann::json& reading : word.at("readings")) {
    if (reading.contains("added")) continue;  // the grammar's, never a record
    if (reading.at("warning").get<bool>()) records += "\n Incorrect suffix ordering.\n";
    records += "\n";
    const std::string tag = reading.at("tag");
    if (!tag.empty()) records += " " + tag + ": " + w + ": " + reading.at("english").get<std::string>();
  }
  return records;
}

TEST(JsonLines, EveryLineParsesItsFormsSpellTheWordAndItRebuildsTheRecords) {
  const std::string text = file_bytes(testing::data_file("text.txt"));
  const std::string lexicon = file_bytes(testing::full_lexicon_file());
  std::istringstream lines(filter_output("-j", text, lexicon));
  std::string rebuilt;
  std::size_t count = 0;
  for (std::string line; std::getline(lines, line); ++count) {
    SCOPED_TRACE(line);
    const nlohmann::json word = nlohmann::json::parse(line);
    for (const nlohmann::json& reading : word.at("readings")) {
      std::string spelled;
      for (const nlohmann::json& m : reading.at("morphemes")) {
        spelled += m.at("form").get<std::string>();
        EXPECT_EQ(m.contains("category"), m.at("role") == "stem");
      }
      EXPECT_EQ(spelled, word.at("word"));
    }
    rebuilt += records_of(word);
  }
  EXPECT_GT(count, 4000u);
  EXPECT_EQ(rebuilt + "\n", filter_output("-a", text, lexicon));
}

// The scores are written by integers where no tie is near: every value,
// ties and near-ties of the thousandths among them, as std::to_chars writes it.
TEST(JsonLines, ScoresAreWrittenAsToCharsWritesThreeDecimals) {
  std::vector<double> values = {0.0, -0.0, 0.0005, 0.0015, 0.0025, -0.0005, 1.0005, 2.5e-4, -4e-4, 999.9995,
                                -1008.487, 21.513, 4.947, 1e7 + 0.0005, 6.7e4, 1e20, -1e300,
                                std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN(),
                                std::numeric_limits<double>::denorm_min(), std::numeric_limits<double>::max()};
  std::mt19937_64 random(31);
  for (int i = 0; i < 100000; ++i) {
    const double thousandths = static_cast<double>(static_cast<std::int64_t>(random() % 4000000) - 2000000);
    const double near_tie = (thousandths + 0.5 + std::ldexp(static_cast<double>(random() % 64) - 32, -40)) / 1000;
    values.push_back(near_tie);
    values.push_back(std::nextafter(near_tie, 0.0));
    values.push_back(std::log(static_cast<double>(random() % 10000 + 1) / 9999.0) - 1000.0 * (random() % 3));
  }
  for (const double value : values) {
    char expected[400], got[400];
    const char* expected_end = std::to_chars(expected, expected + sizeof expected, value, std::chars_format::fixed, 3).ptr;
    const char* got_end = put_fixed3(value, got, got + sizeof got);
    ASSERT_EQ(std::string_view(got, static_cast<std::size_t>(got_end - got)),
              std::string_view(expected, static_cast<std::size_t>(expected_end - expected)))
        << value;
  }
}

TEST(FilterModes, SuggestNeverMakesNoSearch) {
  MemoryFileSystem fs = folder_with("Qapla\n", "\"Qapla'\", \"success\", 1\n");
  const struct {
    std::vector<std::string> args;
    std::string with, without;
  } cases[] = {
      {{"-j", "text.txt"}, "{\"word\":\"Qapla\",\"readings\":[],\"suggestions\":[\"Qapla'\"]}\n",
       "{\"word\":\"Qapla\",\"readings\":[],\"suggestions\":[]}\n"},
      {{"-f", "tsv", "text.txt"}, "Qapla\t+?\tQapla'\n\n", "Qapla\t+?\n\n"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> never = c.args;
    never.insert(never.begin(), "--suggest=never");
    std::vector<std::string> automatic = c.args;
    automatic.insert(automatic.end() - 1, "--suggest=auto");  // right after the mode
    EXPECT_EQ(run_command(fs, c.args).output, c.with) << c.args[0];
    EXPECT_EQ(run_command(fs, automatic).output, c.with) << c.args[0];
    EXPECT_EQ(run_command(fs, never).output, c.without) << c.args[0];
  }
  const testing::RunResult wrong = run_command(fs, {"--suggest=always", "-j", "text.txt"});
  EXPECT_EQ(wrong.status, 2);
  EXPECT_NE(wrong.errors.find("option '--suggest' takes auto or never"), std::string::npos) << wrong.errors;
}

// Glosses whose every few bytes need an escape, kept for the run and too
// long to keep, long enough that a line outgrows the room it first took:
// each line is valid JSON and holds the gloss escaped, the second time as
// the first.
TEST(JsonLines, GlossesFullOfEscapesOfEveryLength) {
  for (const std::size_t pieces : {std::size_t{1}, std::size_t{100}, std::size_t{3000}}) {
    std::string gloss;
    for (std::size_t i = 0; i < pieces; ++i) gloss += "a\\\x01\xff\t";
    TextBuffer escaped;
    append_json_string(escaped, gloss);
    const std::string output = filter_output("-j", "Sop Sop\n", "\"Sop\", \"" + gloss + "\", 2\n");
    std::istringstream lines(output);
    std::size_t count = 0;
    for (std::string line; std::getline(lines, line); ++count) {
      SCOPED_TRACE(::testing::Message() << pieces << " pieces, line " << count);
      EXPECT_TRUE(nlohmann::json::accept(line));
      EXPECT_NE(line.find("\"role\":\"stem\",\"gloss\":" + std::string(escaped.view()) + ",\"category\":2,"),
                std::string::npos);
    }
    EXPECT_EQ(count, 2u);
  }
}

TEST(JsonLines, AWordWithoutReadingsAndTheEmptyLineOfAnUnknownCategory) {
  // Category 9 is none of the eight: its reading has the empty tag, and
  // its English, so also its readable English, is empty.
  MemoryFileSystem fs = folder_with("Qapla' ghIq\n", "\"ghIq\", \"then\", 9\n");
  const testing::RunResult run = run_command(fs, {"-j", "text.txt"});
  EXPECT_EQ(run.output,
            "{\"word\":\"Qapla'\",\"readings\":[],\"suggestions\":[]}\n"
            "{\"word\":\"ghIq\",\"readings\":[{\"tag\":\"\",\"english\":\"\",\"warning\":false,\"morphemes\":"
            "[{\"form\":\"ghIq\",\"role\":\"stem\",\"gloss\":\"then\",\"category\":9,\"label\":\"then\"}],\"lemma\":\"ghIq\",\"pos\":\"other\",\"compound\":false,"
        "\"segments\":\"ghIq\",\"gloss\":\"then\",\"readable\":\"\",\"score\":-8.487,\"rank\":1}]}\n");
}

TEST(Filters, StartUpNoticesGoToStandardErrorAndNoCountLineIsPrinted) {
  std::string lexicon = file_bytes(testing::full_lexicon_file()) + "\"Sop\", \"eat\", 2\n";
  MemoryFileSystem fs = folder_with("Sop", "");
  fs.files["big.lex"] = lexicon;
  const testing::RunResult run = run_command(fs, {"-l", "big.lex", "-a", "text.txt"});
  EXPECT_EQ(run.output, "\n V: Sop:   eat \n");
  EXPECT_EQ(run.errors, " The dictionary is full: the rest of big.lex was not loaded.\n");
  EXPECT_EQ(run.status, 0);
}

TEST(Filters, AFileThatCannotBeOpenedIsReportedAndTheNextOneIsRead) {
  MemoryFileSystem fs = folder_with("Sop");
  fs.fail(MemoryFileSystem::Operation::OpenForReading, "locked.txt", EACCES);
  const testing::RunResult run = run_command(fs, {"-a", "missing.txt", "locked.txt", "text.txt"}, "paq");
  EXPECT_EQ(run.output, "\n V: Sop:   eat \n");
  EXPECT_EQ(run.errors,
            NO_LEXICON +
            "dralvex: cannot open missing.txt: No such file or directory\n"
            "dralvex: cannot open locked.txt: Permission denied\n");
  EXPECT_EQ(run.status, 1);
}

// Standard input that records what the program had written at each read.
class WatchedInput : public InputFile {
 public:
  WatchedInput(std::vector<std::string> pieces, const std::ostringstream& out) : pieces_(std::move(pieces)), out_(out) {}
  std::size_t read(char* buffer, std::size_t size) override {
    written_at_read.push_back(out_.str());
    if (next_ == pieces_.size()) return 0;
    const std::string& piece = pieces_[next_++];
    EXPECT_LE(piece.size(), size);
    piece.copy(buffer, piece.size());
    return piece.size();
  }

  std::vector<std::string> written_at_read;

 private:
  std::vector<std::string> pieces_;
  std::size_t next_ = 0;
  const std::ostringstream& out_;
};

TEST(Filters, EachAnswerIsWrittenBeforeTheNextRead) {
  MemoryFileSystem fs;
  std::istringstream keyboard;
  std::ostringstream out, errors;
  WatchedInput input({"Sop\n", "pa", "q\n"}, out);
  Program program(keyboard, out, errors, input, fs);
  EXPECT_EQ(run_program(program, {"-j", "-"}), 0);
  const std::string sop = "{\"word\":\"Sop\",\"readings\":[{\"tag\":\"V\",\"english\":\"  eat \",\"warning\":false,"
                          "\"morphemes\":[{\"form\":\"Sop\",\"role\":\"stem\",\"gloss\":\"eat\",\"category\":2,\"label\":\"eat\"}],\"lemma\":\"Sop\",\"pos\":\"verb\",\"compound\":false,"
        "\"segments\":\"Sop\",\"gloss\":\"eat\",\"readable\":\"eat\",\"score\":-5.308,\"rank\":1}]}\n";
  EXPECT_EQ(input.written_at_read, (std::vector<std::string>{"", sop, sop, out.str()}));
  EXPECT_NE(out.str(), sop);
}

// An output stream whose every write fails, as on a full disk.
class FullDisk : public std::streambuf {
 protected:
  int overflow(int) override { return traits_type::eof(); }
  std::streamsize xsputn(const char*, std::streamsize) override { return 0; }
};

// Every mode, the menu included, tells output that was lost and ends with 1.
TEST(Filters, OutputThatCannotBeWrittenIsReportedWithStatus1InEveryMode) {
  const std::vector<std::string> commands[] = {
      {"-a", "text.txt", "text.txt"}, {"-j", "text.txt"}, {"-k", "Sop"}, {"-t", "eat"}, {"-e", "eat"},
      {"--help"},                     {"--version"},      {},
  };
  for (const auto& args : commands) {
    MemoryFileSystem fs;
    fs.files["text.txt"] = "Sop paq\n";
    std::istringstream keyboard("1\nSop\n\n\n");
    FullDisk full;
    std::ostream out(&full);
    std::ostringstream errors;
    const auto input = memory_input("");
    Program program(keyboard, out, errors, *input, fs);
    const std::string shown = args.empty() ? "the menu" : args[0];
    EXPECT_EQ(run_program(program, args), 1) << shown;
    // Help and version read no lexicon, so they have no notice of it.
    const bool reads_lexicon = args.empty() || (args[0] != "--help" && args[0] != "--version");
    EXPECT_EQ(errors.str(), (reads_lexicon ? NO_LEXICON : "") + "dralvex: cannot write to standard output: Input/output error\n")
        << shown;
  }
}

TEST(ProgressLine, RedrawsAtMostTenTimesASecondAndIsErasedAtTheEnd) {
  using std::chrono::milliseconds;
  std::istringstream in;
  std::ostringstream out, errors;
  Console console(in, out, errors);
  std::chrono::steady_clock::time_point now{};
  ProgressLine line(console, true, 0, [&now] { return now; });
  line.add_input(2 * 1048576);
  now += milliseconds(50);
  line.update(1048576, 1000);
  EXPECT_EQ(errors.str(), "");
  now += milliseconds(950);
  line.update(1048576, 1000);
  EXPECT_EQ(errors.str(), "\rdralvex: 1.0 of 2.0 MiB, 1000 words, 1000 words/s");
  errors.str("");
  now += milliseconds(99);
  line.update(2 * 1048576, 2000);
  EXPECT_EQ(errors.str(), "");
  line.add_input(-1);
  now += milliseconds(1);
  line.update(2 * 1048576, 2200);
  EXPECT_EQ(errors.str(), "\rdralvex: 2.0 MiB, 2200 words, 2000 words/s" + std::string(7, ' '));
  errors.str("");
  line.erase();
  EXPECT_EQ(errors.str(), "\r" + std::string(49, ' ') + "\r");  // the longer line drawn
  EXPECT_EQ(out.str(), "");
}

TEST(ProgressLine, ADisabledLineWritesNothing) {
  std::istringstream in;
  std::ostringstream out, errors;
  Console console(in, out, errors);
  std::chrono::steady_clock::time_point now{};
  ProgressLine line(console, false, 0, [&now] { return now; });
  now += std::chrono::seconds(5);
  line.update(1, 1);
  line.erase();
  EXPECT_EQ(errors.str(), "");
}

// On a terminal 40 columns wide every drawing stays within 39, so that no
// redraw wraps onto a new row.
TEST(ProgressLine, IsCutToTheTerminalsWidth) {
  std::istringstream in;
  std::ostringstream out, errors;
  Console console(in, out, errors);
  std::chrono::steady_clock::time_point now{};
  ProgressLine line(console, true, 40, [&now] { return now; });
  line.add_input(-1);
  for (int i = 1; i <= 3; ++i) {
    errors.str("");
    now += std::chrono::seconds(1);
    line.update(1048576 * static_cast<std::uint64_t>(i), 123456789);
    const std::string drawn = errors.str();
    EXPECT_EQ(drawn.size(), 1 + 39u) << drawn;
    EXPECT_EQ(drawn.substr(0, 36), "\rdralvex: " + std::to_string(i) + ".0 MiB, 123456789 words, ") << drawn;
  }
}

// A message never follows the line on its row: the line is erased first.
TEST(Filters, TheProgressLineIsErasedBeforeAMessage) {
  MemoryFileSystem fs;
  fs.files["text.txt"] = "Sop\n";
  fs.fail(MemoryFileSystem::Operation::Read, "bad.txt", EIO);
  fs.files["bad.txt"] = "";
  testing::TestProgram t(fs, "");
  t.program.show_progress = true;
  std::chrono::steady_clock::time_point now{};
  t.program.progress_clock = [&now] { return now += std::chrono::seconds(1); };
  EXPECT_EQ(run_program(t.program, {"-a", "text.txt", "bad.txt", "text.txt", "missing.txt"}), 1);
  const std::string errors = t.errors();
  for (const char* message : {"dralvex: cannot open missing.txt", "dralvex: cannot read bad.txt"}) {
    const std::size_t at = errors.find(message);
    ASSERT_NE(at, std::string::npos) << errors;
    EXPECT_EQ(errors[at - 1], '\r') << message << " follows the progress line: " << errors;
  }
}

}  // namespace
}  // namespace dralvex
