// Hostile input of a megabyte: one word, one line of many words, a file
// with no word end, a lexicon line, long chains of suffixes. Each must be
// handled whole in time linear in its size: a megabyte well within a few
// seconds, also in a sanitizer build, and eight times the input in no more
// than about eight times the time. A word keeps its first MAX_WORD_BYTES
// bytes, so the long chains come as many words of that size.
#include <gtest/gtest.h>
#include <time.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "text/word_splitter.h"
#include "support/screen_texts.h"
#include "support/test_support.h"

namespace dralvex {
namespace {

using namespace dralvex::testing;

constexpr std::size_t MEGABYTE = std::size_t{1} << 20;

std::string repeated(const std::string& text, std::size_t count) {
  std::string out;
  out.reserve(text.size() * count);
  for (std::size_t i = 0; i < count; ++i) out += text;
  return out;
}

// One session, sized to about `size` bytes of hostile input.
struct Session {
  std::vector<std::string> args;
  std::string input;
  std::vector<std::pair<std::string, std::string>> files;
  // The output behind start-up: for the menu, from the first menu on; for
  // -k, the result lines between the count line and the title.
  std::string expected;
  std::string checked_file;  // with its expected bytes, when not empty
  std::string checked_bytes;
  std::string absent_file;
};

// The -k mode for one word, with its result lines.
Session translate_argument(const std::string& word, const std::string& lines) {
  return {{"-k", word}, "", {}, lines, "", "", ""};
}

// How many times `unit` fits in a word after `fixed` bytes.
std::size_t units_in_a_word(std::size_t fixed, std::size_t unit) { return (MAX_WORD_BYTES - fixed) / unit; }

// The -k mode for `word` repeated, blank after blank, to about `size` bytes.
Session translate_repeated(const std::string& word, const std::string& lines, std::size_t size) {
  const std::size_t count = std::max<std::size_t>(1, size / (word.size() + 1));
  return translate_argument(repeated(word + " ", count), repeated(lines, count));
}

struct HostileCase {
  const char* name;
  std::function<Session(std::size_t size)> make;
};

const HostileCase CASES[] = {
    {"one word that nothing explains, through -k: its first bytes are analysed",
     [](std::size_t size) {
       return translate_argument(std::string(size, 'x'),
                                 "\n X: " + std::string(MAX_WORD_BYTES, 'x') + ": *** NOT FOUND ***\n\n");
     }},
    {"noun suffixes after a noun stem",
     [](std::size_t size) {
       const std::size_t k = units_in_a_word(3, 3);
       const std::string word = "paq" + repeated("mey", k);
       return translate_repeated(word, "\n N: " + word + ": " + repeated("(pl)", k) + " book\n", size);
     }},
    {"noun suffixes after the first stem of a compound",
     [](std::size_t size) {
       const std::size_t k = units_in_a_word(6, 3);
       const std::string word = "paq" + repeated("mey", k) + "pa'";
       return translate_repeated(word, "\n C: " + word + ": " + repeated("(pl)", k) + "book |  room\n", size);
     }},
    {"noun suffixes after the second stem of a compound",
     [](std::size_t size) {
       const std::size_t k = units_in_a_word(6, 3);
       const std::string word = "paqpa'" + repeated("mey", k);
       return translate_repeated(word, "\n C: " + word + ": book |  " + repeated("(pl)", k) + "room\n", size);
     }},
    {"verb suffixes after a verb prefix and a verb stem",
     [](std::size_t size) {
       const std::size_t k = units_in_a_word(5, 3);
       const std::string word = "vISop" + repeated("laH", k);
       return translate_repeated(word, "\n V: " + word + ": I " + repeated("can", k) + " eat him/her/it/them \n",
                                 size);
     }},
    {"noun suffixes after a nominalized verb",
     [](std::size_t size) {
       const std::size_t k = units_in_a_word(6, 3);
       const std::string word = "SopwI'" + repeated("mey", k);
       return translate_repeated(
           word, "\n N: " + word + ": " + repeated("(pl)", k) + "  one/thing which is/does eat \n", size);
     }},
    {"one line of many words in the translation dialog",
     [](std::size_t size) {
       const std::size_t k = size / 4;
       Session s;
       s.input = "1\n" + repeated("Sop ", k) + "\n\n\n";
       s.expected = MENU + TRANSLATE + repeated("\n V: Sop:   eat \n", k) + TRANSLATE + MENU + FAREWELL;
       return s;
     }},
    {"a file with no word end, menu choice 2: the end of the file ends the word, cut to its first bytes",
     [](std::size_t size) {
       Session s;
       const std::string word = repeated("paq", size / 3);
       s.files = {{"big.txt", word}};
       s.input = "2\nbig.txt\nnone\n\n\n";
       s.expected = MENU + ASK_FILE + "\n X: " + word.substr(0, MAX_WORD_BYTES) + ": *** NOT FOUND ***\n\n" +
                    results_prompt("big.txt") +
                    "\n Done!" + PRESS + MENU + FAREWELL;
       s.absent_file = "temp.tkd";
       return s;
     }},
    {"a file of long words, their results copied to the results file",
     [](std::size_t size) {
       const std::size_t k = units_in_a_word(3, 3);
       const std::string word = "paq" + repeated("mey", k);
       const std::string line = " N: " + word + ": " + repeated("(pl)", k) + " book";
       const std::size_t count = std::max<std::size_t>(1, size / (word.size() + 1));
       Session s;
       s.files = {{"big.txt", repeated(word + " ", count)}};
       s.input = "2\nbig.txt\nout.txt\n\n\n";
       s.expected = MENU + ASK_FILE + repeated("\n" + line + "\n", count) + results_prompt("big.txt") +
                    " Appending results to out.txt...\n Done!" + PRESS + MENU + FAREWELL;
       s.checked_file = "out.txt";
       s.checked_bytes = repeated("\n" + line, count);
       s.absent_file = "temp.tkd";
       return s;
     }},
    {"a lexicon file line with a long word and a long gloss",
     [](std::size_t size) {
       // Only the line after it is looked at: how a line longer than the
       // reader's line buffer is taken apart is a matter of its own.
       Session s = translate_argument("bIQ", "\n N: bIQ:  water\n");
       s.files = {{"zev.lex", "\"" + std::string(size / 2, 'w') + "\", \"" + std::string(size / 2, 'g') +
                                  "\", 1\n\"bIQ\", \"water\", 1\n"}};
       return s;
     }},
    {"an added word with a long definition, menu choice 6",
     [](std::size_t size) {
       const std::string definition = " " + std::string(size, 'g');
       Session s;
       s.input = "6\n1 puq" + definition + "\n\n";
       s.expected = MENU + ADD_MENU + ADD_WORD + "added!\n" + MENU + FAREWELL;
       s.checked_file = "temp.lex";
       s.checked_bytes = "\"puq\", \"" + definition + "\", 1\n";
       return s;
     }},
};

// Equality that reports the first difference with a short excerpt, not
// megabytes of text.
::testing::AssertionResult same_text(const std::string& expected, const std::string& actual) {
  if (expected == actual) return ::testing::AssertionSuccess();
  std::size_t at = 0;
  while (at < expected.size() && at < actual.size() && expected[at] == actual[at]) ++at;
  auto excerpt = [at](const std::string& text) {
    const std::size_t from = at < 40 ? 0 : at - 40;
    return "\"" + text.substr(from, 80) + "\"";
  };
  return ::testing::AssertionFailure() << "first difference at byte " << at << " (expected " << expected.size()
                                       << " bytes, got " << actual.size() << "): expected " << excerpt(expected)
                                       << ", got " << excerpt(actual);
}

// The part of the output that the session's expectation covers.
std::string behind_start_up(const Session& s, const std::string& output) {
  if (s.args.empty()) {
    const std::size_t menu = output.find(MENU);
    return menu == std::string::npos ? output : output.substr(menu);
  }
  const std::size_t count_end = output.find('\n');
  const std::size_t title = output.rfind("\n\t\t\t\tDralvex");
  if (count_end == std::string::npos || title == std::string::npos || title <= count_end) return output;
  return output.substr(count_end + 1, title - count_end - 1);
}

// The processor time this thread has used, in seconds: unlike the time on
// the clock, it does not grow while a busy machine runs something else.
double thread_seconds() {
  struct timespec now {};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// Runs the session in a fresh folder, checks what it did and returns the
// processor seconds it took (the program runs in this thread).
double run_checked(const HostileCase& c, std::size_t size) {
  const Session s = c.make(size);
  TemporaryFolder folder;
  for (const auto& [name, bytes] : s.files) folder.write(name, bytes);
  TestProgram t(s.input);
  const double start = thread_seconds();
  const int status = run_program(t.program, s.args);
  const double took = thread_seconds() - start;
  EXPECT_EQ(status, 0) << c.name;
  EXPECT_TRUE(same_text(s.expected, behind_start_up(s, t.output()))) << c.name << ", " << size << " bytes";
  if (!s.checked_file.empty()) {
    EXPECT_TRUE(same_text(s.checked_bytes, folder.read(s.checked_file))) << c.name << ", " << s.checked_file;
  }
  if (!s.absent_file.empty()) {
    EXPECT_FALSE(folder.exists(s.absent_file)) << c.name;
  }
  return took;
}

// The best of five runs: caches and clock speed that other programs share
// slow a run down now and then, never speed it up.
double best_time(const HostileCase& c, std::size_t size) {
  double best = run_checked(c, size);
  for (int i = 0; i < 4; ++i) best = std::min(best, run_checked(c, size));
  return best;
}

TEST(HostileInput, AMegabyteIsHandledWholeInLinearTime) {
  for (const HostileCase& c : CASES) {
    const double eighth = best_time(c, MEGABYTE / 8);
    const double whole = best_time(c, MEGABYTE);
    RecordProperty(c.name, std::to_string(eighth) + " s for 128 KiB, " + std::to_string(whole) + " s for 1 MiB");
    EXPECT_LT(whole, 3.0) << c.name;
    // Eight times the input: linear work takes about eight times as long,
    // quadratic work 64 times; 24 times and a few milliseconds leave room
    // for noise.
    EXPECT_LT(whole, 24 * eighth + 0.005) << c.name << ": " << eighth << " s, then " << whole << " s";
  }
}

}  // namespace
}  // namespace dralvex
