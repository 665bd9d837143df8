// The real program in the hands of a hostile user: huge lines through a
// pipe, signals in the middle of writing a file, two programs saving at
// once, and a terminal as standard output.
#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "support/test_support.h"

extern char** environ;

namespace dralvex {
namespace {

using testing::TemporaryFolder;

// A descriptor that the program finds closed.
constexpr int CLOSED = -2;

// Child's choice of a program whose peak memory wait() reports.
struct MeasuredPeak {};

// The program started in the current folder on the given descriptors (-1:
// a pipe the test writes to for standard input; /dev/null for the others;
// or CLOSED), with the default handling of every signal. It is started with
// posix_spawn, which copies nothing of the test process.
class Child {
 public:
  Child(const std::vector<std::string>& args, int out = -1, int errors = -1, int in = -1) {
    start({DRALVEX_PROGRAM}, args, out, errors, in, -1);
  }
  // The program started by peak_of, which starts fresh: the peak that
  // wait() reports is the program's own, however large the test process
  // has grown (a child's peak counts that of the process it came from).
  // pid() is then the launcher's.
  Child(MeasuredPeak, const std::vector<std::string>& args) {
    int report[2] = {-1, -1};
    if (pipe2(report, O_CLOEXEC) != 0) return;
    start({DRALVEX_PEAK_OF, std::to_string(REPORT_FD), DRALVEX_PROGRAM}, args, -1, -1, -1, report[1]);
    close(report[1]);
    report_ = report[0];
  }
  ~Child() {
    close_input();
    if (report_ >= 0) close(report_);
    if (pid_ > 0) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
  }

  bool started() const { return pid_ > 0; }
  pid_t pid() const { return pid_; }
  // Whether the program has ended (it is then waited for).
  bool ended() {
    int status = 0;
    if (waitpid(pid_, &status, WNOHANG) == 0) return false;
    pid_ = -1;
    return true;
  }
  // Stops the program where it is; false when it had ended instead.
  bool stop() {
    int status = 0;
    if (kill(pid_, SIGSTOP) != 0 || waitpid(pid_, &status, WUNTRACED) != pid_) return false;
    if (WIFSTOPPED(status)) return true;
    pid_ = -1;  // ended, and waited for
    return false;
  }
  // Sends the stopped program `signal_number`, then lets it go on: the
  // signal is its first event after the stop.
  void resume_with(int signal_number) {
    kill(pid_, signal_number);
    kill(pid_, SIGCONT);
  }
  bool write_text(const std::string& text) {
    std::string_view rest = text;
    while (!rest.empty()) {
      const ssize_t n = write(in_, rest.data(), rest.size());
      if (n <= 0) return false;
      rest.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
  }
  void close_input() {
    if (in_ >= 0) close(in_);
    in_ = -1;
  }
  // Waits for the end; returns the wait status and, for a MeasuredPeak
  // child, sets the program's peak resident memory in kilobytes (-1 when
  // the launcher reported none).
  int wait(long* peak_kilobytes = nullptr) {
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = -1;
    if (peak_kilobytes == nullptr) return status;
    *peak_kilobytes = -1;
    if (report_ < 0) {
      ADD_FAILURE() << "the peak of a child not started as MeasuredPeak counts the test process's";
      return status;
    }
    // The launcher's report of the program's peak: the launcher's own
    // counts the test process.
    std::string text;
    char buffer[64];
    for (ssize_t n; (n = read(report_, buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<std::size_t>(n));
    if (!text.empty()) *peak_kilobytes = std::atol(text.c_str());
    return status;
  }

 private:
  // The descriptor on which peak_of writes the program's peak.
  static constexpr int REPORT_FD = 3;

  // Starts `command` (the program, or the launcher and its arguments) with
  // `args` after it; `report`, when not -1, becomes REPORT_FD.
  void start(const std::vector<std::string>& command, const std::vector<std::string>& args, int out, int errors,
             int in, int report) {
    int to_child[2] = {-1, -1};
    // Every descriptor of the test is closed on exec: the program holds no
    // write end of its own input, nor of another program's.
    if (in < 0 && pipe2(to_child, O_CLOEXEC) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const int sources[] = {in >= 0 ? in : to_child[0], out, errors};
    for (int fd = 0; fd < 3; ++fd) {
      if (sources[fd] == CLOSED) {
        posix_spawn_file_actions_addclose(&actions, fd);
      } else if (sources[fd] < 0) {
        posix_spawn_file_actions_addopen(&actions, fd, "/dev/null", O_RDWR, 0);
      } else {
        posix_spawn_file_actions_adddup2(&actions, sources[fd], fd);
      }
    }
    if (report >= 0) posix_spawn_file_actions_adddup2(&actions, report, REPORT_FD);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t defaults, none;
    sigemptyset(&defaults);
    for (const int s : {SIGINT, SIGTERM, SIGHUP, SIGPIPE}) sigaddset(&defaults, s);
    sigemptyset(&none);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
    std::vector<char*> argv;
    for (const std::string& word : command) argv.push_back(const_cast<char*>(word.c_str()));
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    pid_t pid = -1;
    if (posix_spawn(&pid, argv[0], &actions, &attributes, argv.data(), environ) == 0) pid_ = pid;
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    if (in < 0) {
      close(to_child[0]);
      in_ = to_child[1];
    }
  }

  pid_t pid_ = -1;
  int in_ = -1;
  int report_ = -1;
};

// The names in the current folder that start with `prefix`.
std::vector<std::string> names_starting(const std::string& prefix) {
  std::vector<std::string> names;
  DIR* folder = opendir(".");
  while (const dirent* entry = folder != nullptr ? readdir(folder) : nullptr) {
    const std::string name = entry->d_name;
    if (name.rfind(prefix, 0) == 0) names.push_back(name);
  }
  if (folder != nullptr) closedir(folder);
  return names;
}

off_t size_of(const std::string& name) {
  struct stat info;
  return stat(name.c_str(), &info) == 0 ? info.st_size : -1;
}

constexpr std::size_t MIB = std::size_t{1} << 20;

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define DRALVEX_TESTS_UNDER_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(DRALVEX_TESTS_UNDER_ASAN)
// AddressSanitizer's own runtime and shadow memory come on top.
constexpr long PEAK_BOUND_KB = 64 * 1000;
constexpr long FULL_CACHE_PEAK_BOUND_KB = 128 * 1000;
#else
constexpr long PEAK_BOUND_KB = 16 * 1000;
// Where the words fill the cache of finished output.
constexpr long FULL_CACHE_PEAK_BOUND_KB = 48 * 1000;
#endif

// One long line without a blank, fed through a pipe as it is made, to each
// mode that reads one; menu choice 2 reads it from a file. The peak stays
// under 16 MB, and four times the line adds next to nothing: memory does
// not follow the line's length.
TEST(RealProcess, PeakMemoryDoesNotGrowWithALineWithoutSeparator) {
  TemporaryFolder folder;
  const std::string chunk = [] {
    std::string text;
    while (text.size() < 65536) text += "Sop";
    return text;
  }();
  const struct {
    const char* name;
    std::vector<std::string> args;
    std::string before, after;  // the keyboard around the line
    bool from_file;
  } modes[] = {
      {"-a", {"-a"}, "", "", false},
      {"-j", {"-j"}, "", "", false},
      {"menu choice 1", {}, "1\n", "\n\n\n", false},
      {"menu choice 2", {}, "2\nline.txt\nnone\n\n\n", "", true},
  };
  for (const auto& mode : modes) {
    long peaks[2] = {0, 0};
    const std::size_t sizes[2] = {16 * MIB, 64 * MIB};
    for (int i = 0; i < 2; ++i) {
      if (mode.from_file) {
        // Written a chunk at a time, as the test's memory need not grow.
        std::ofstream file("line.txt", std::ios::binary);
        for (std::size_t n = 0; n < sizes[i]; n += chunk.size()) file << chunk;
      }
      Child child(MeasuredPeak{}, mode.args);
      ASSERT_TRUE(child.started());
      ASSERT_TRUE(child.write_text(mode.before));
      for (std::size_t n = 0; !mode.from_file && n < sizes[i]; n += chunk.size())
        ASSERT_TRUE(child.write_text(chunk)) << mode.name;
      ASSERT_TRUE(child.write_text(mode.after));
      child.close_input();
      const int status = child.wait(&peaks[i]);
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << mode.name;
      remove("temp.tkd");
    }
    RecordProperty(mode.name, std::to_string(peaks[0]) + " kB for 16 MiB, " + std::to_string(peaks[1]) + " kB for 64 MiB");
    EXPECT_LT(peaks[1], PEAK_BOUND_KB) << mode.name << ": peak in kB";
    EXPECT_LT(peaks[1] - peaks[0], 2 * 1024) << mode.name << ": " << peaks[0] << " kB, then " << peaks[1] << " kB";
  }
}

// Runs the program with `args`, writing the texts `piece` makes (numbered
// from 0) to its standard input in blocks until `bytes` are written: it ends
// well and its peak stays within that of the cache of finished output
// filled, and the rest.
void expect_peak_within_full_cache(const std::vector<std::string>& args, const std::string& format, std::size_t bytes,
                                   const std::function<std::string(std::size_t)>& piece) {
  Child child(MeasuredPeak{}, args);
  ASSERT_TRUE(child.started());
  std::string block;
  for (std::size_t n = 0, written = 0; written < bytes; ++n) {
    block += piece(n);
    if (block.size() >= 65536) {
      ASSERT_TRUE(child.write_text(block)) << format;
      written += block.size();
      block.clear();
    }
  }
  ASSERT_TRUE(child.write_text(block));
  child.close_input();
  long peak = 0;
  const int status = child.wait(&peak);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << format;
  ::testing::Test::RecordProperty(format, std::to_string(peak) + " kB");
  EXPECT_LT(peak, FULL_CACHE_PEAK_BOUND_KB) << format << ": peak in kB";
}

// The digits of `n` written with `letters`.
std::string letter_number(std::size_t n, const std::string& letters) {
  std::string name;
  for (; n > 0 || name.empty(); n /= 10) name += letters[n % 10];
  return name;
}

// Distinct words of 4,000 bytes, too long for suggestions, through a pipe
// to each format that looks for them: what is remembered of words stays
// small.
TEST(RealProcess, PeakMemoryStaysSmallOverDistinctLongWords) {
  TemporaryFolder folder;
  for (const char* format : {"-j", "tsv", "html"}) {
    std::vector<std::string> args{"-j"};
    if (std::string(format) != "-j") args = {"-f", format};
    expect_peak_within_full_cache(args, format, 20 * MIB, [](std::size_t n) {
      const std::string name = letter_number(n, "abDeHIjlmn");
      return name + std::string(4000 - name.size(), 'Q') + "\n";
    });
  }
}

// Distinct short words, each with suggestions looked for, through a pipe to
// the formats that keep something of every word: the page's word list and
// -f unknown's counts stay within their rooms, and the page's list goes out
// in blocks at the end.
TEST(RealProcess, PeakMemoryStaysBoundedOverDistinctShortWords) {
  TemporaryFolder folder;
  for (const char* format : {"html", "unknown"}) {
    expect_peak_within_full_cache({"-f", format}, format, 6 * MIB, [](std::size_t n) {
      return "Q" + letter_number(n, "abDeHIjlmn") + (n % 12 == 11 ? ".\n" : " ");
    });
  }
}

// Writes lines made by `line` (numbered from 0) to `name` until it holds
// `bytes` or more, a block at a time, so that the test's own memory, which a fork shares, stays
// small.
void write_lines(const std::string& name, std::size_t bytes, const std::function<std::string(std::size_t)>& line) {
  std::ofstream file(name, std::ios::binary);
  std::string block;
  for (std::size_t written = 0, i = 0; written < bytes; ++i) {
    block += line(i);
    if (block.size() >= 65536) {
      file << block;
      written += block.size();
      block.clear();
    }
  }
  file << block;
}

// Whether the file `longer` starts with every byte of `shorter`.
bool starts_with_file(const std::string& longer, const std::string& shorter) {
  std::ifstream a(longer, std::ios::binary), b(shorter, std::ios::binary);
  char x[65536], y[65536];
  for (;;) {
    b.read(y, sizeof y);
    const std::streamsize n = b.gcount();
    if (n == 0) return true;
    a.read(x, n);
    if (a.gcount() != n || std::string_view(x, n) != std::string_view(y, n)) return false;
  }
}

#if defined(__SANITIZE_ADDRESS__) || defined(DRALVEX_TESTS_UNDER_ASAN)
constexpr long LEXICON_PEAK_BOUND_KB = 96 * 1000;
#else
constexpr long LEXICON_PEAK_BOUND_KB = 32 * 1000;
#endif

// An 80 MB lexicon file, of entries far past the lexicon's room for entries,
// or for text: no mode keeps the file's bytes, a save copies them from the
// file a block at a time, and the saved file is the old one, byte for
// byte, with the added word after it.
TEST(RealProcess, PeakMemoryStaysBoundedWithAnEightyMegabyteLexicon) {
  TemporaryFolder folder;
  const struct {
    const char* name;
    std::function<std::string(std::size_t)> line;
    std::string added;  // what menu choice 6 adds: nothing once the lexicon is full
  } lexicons[] = {
      {"short entries", [](std::size_t i) { return "\"word" + std::to_string(i) + "\", \"a gloss\", 1\n"; }, ""},
      {"long glosses",
       [](std::size_t i) { return "\"word" + std::to_string(i) + "\", \"" + std::string(16000, 'g') + "\", 1\n"; },
       "\"puq\", \" child\", 1\n"},
      {"notes and a few entries",
       [](std::size_t i) {
         return i % 1000 == 0 ? "\"word" + std::to_string(i) + "\", \"a gloss\", 1\r\n"
                              : "# a note that is no entry, " + std::to_string(i) + "\r\n";
       },
       "\"puq\", \" child\", 1\r\n"},
  };
  const struct {
    const char* name;
    std::vector<std::string> args;
    std::string keyboard;
  } modes[] = {
      {"-a -l", {"-a", "-l", "big.lex"}, "Sop\n"},
      {"-a", {"-a"}, "Sop\n"},
      {"-j", {"-j"}, "Sop\n"},
      {"-f conllu", {"-f", "conllu"}, "Sop QaH.\n"},
      {"-f html", {"-f", "html"}, "Sop QaH.\n"},
      {"-k", {"-k", "Sop"}, ""},
      {"-e", {"-e", "gloss"}, ""},
      {"menu choice 7", {}, "7\n\n"},
      {"menu choices 6 and 7", {}, "6\n1 puq child\n7\n\n"},
  };
  for (const auto& lexicon : lexicons) {
    write_lines("big.lex", 80 * 1000 * 1000, lexicon.line);
    for (const auto& mode : modes) {
      ASSERT_TRUE(std::filesystem::copy_file("big.lex", "zev.lex", std::filesystem::copy_options::overwrite_existing));
      Child child(MeasuredPeak{}, mode.args);
      ASSERT_TRUE(child.started());
      ASSERT_TRUE(child.write_text(mode.keyboard));
      child.close_input();
      long peak = 0;
      const int status = child.wait(&peak);
      const std::string name = std::string(lexicon.name) + ", " + mode.name;
      RecordProperty(name, std::to_string(peak) + " kB");
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << name << ": " << status;
      EXPECT_LT(peak, LEXICON_PEAK_BOUND_KB) << name << ": peak in kB";
      const std::string added = mode.keyboard.find("puq") != std::string::npos ? lexicon.added : "";
      const auto tail = static_cast<off_t>(added.size());
      EXPECT_EQ(size_of("zev.lex"), size_of("big.lex") + tail) << name;
      EXPECT_TRUE(starts_with_file("zev.lex", "big.lex")) << name;
      if (!added.empty()) {
        std::ifstream saved("zev.lex", std::ios::binary);
        saved.seekg(-tail, std::ios::end);
        std::string last(static_cast<std::size_t>(tail), '\0');
        saved.read(&last[0], tail);
        EXPECT_EQ(last, added) << name;
      }
      remove("temp.lex");
    }
  }
}

// Starts the program, gives it `keyboard` and no more (so that it ends
// once the keyboard is used up) and watches until `under_way` says the
// file step is in progress. It is asked once more with the program stopped,
// so the step cannot end between that answer and the signal:
// `signal_number` goes only to a program caught in the middle of the step.
// Returns the wait status, or -1 when the step was over before the stop,
// the program ended without it, or `give_up` came.
int signal_during(int signal_number, const std::vector<std::string>& args, const std::string& keyboard,
                  const std::function<bool()>& under_way, std::chrono::steady_clock::time_point give_up) {
  Child child(args);
  if (!child.started() || !child.write_text(keyboard)) return -1;
  child.close_input();
  while (!under_way())
    if (child.ended() || std::chrono::steady_clock::now() > give_up) return -1;
  if (!child.stop() || !under_way()) return -1;
  child.resume_with(signal_number);
  return child.wait();
}

// Tries `signal_during` until one attempt catches the step (`prepare`
// sets the folder up again before each); -1 when none did within two
// minutes. A missed moment costs an attempt, never a wrong verdict.
int signal_caught(int signal_number, const std::function<void()>& prepare, const std::vector<std::string>& args,
                  const std::string& keyboard, const std::function<bool()>& under_way) {
  const auto give_up = std::chrono::steady_clock::now() + std::chrono::minutes(2);
  int status = -1;
  for (int attempt = 0; attempt < 20 && status == -1 && std::chrono::steady_clock::now() < give_up; ++attempt) {
    prepare();
    status = signal_during(signal_number, args, keyboard, under_way, give_up);
  }
  return status;
}

// A signal while the new lexicon file is written removes it; the old file
// stays whole and the program ends with 128 + the signal's number.
TEST(RealProcess, ASignalDuringASaveLeavesNoTemporaryFile) {
  std::string lexicon = "\"bIQ\", \"water\", 1\n";
  while (lexicon.size() < 48 * MIB) lexicon += "# a note long enough to make the save take a while\n";
  for (const int signal_number : {SIGINT, SIGTERM, SIGHUP}) {
    TemporaryFolder folder;
    // The new file exists from its creation until it is renamed over the
    // old one.
    const int status = signal_caught(
        signal_number, [&] { folder.write("zev.lex", lexicon); }, {}, "7\n",
        [] { return !names_starting("zev.lex.").empty(); });
    ASSERT_NE(status, -1) << "the save was never caught in progress";
    EXPECT_TRUE(WIFEXITED(status)) << signal_number;
    EXPECT_EQ(WEXITSTATUS(status), 128 + signal_number);
    EXPECT_EQ(names_starting("zev.lex."), std::vector<std::string>{}) << signal_number;
    EXPECT_TRUE(folder.read("zev.lex") == lexicon) << signal_number;
  }
}

// A signal while the results are appended cuts the results file back to
// what it held; the log is kept, whole.
TEST(RealProcess, ASignalDuringTheCopyCutsTheResultsFileBack) {
  std::string words;
  const std::string word(4000, 'x');
  while (words.size() < 48 * MIB) words += word + " ";
  const std::string earlier = "earlier\n";
  for (const int signal_number : {SIGINT, SIGTERM, SIGHUP}) {
    TemporaryFolder folder;
    folder.write("words.txt", words);
    // The copy is under way from its first byte in out.txt until the last
    // of the log's bytes is there; the log is removed after it.
    const int status = signal_caught(
        signal_number,
        [&] {
          remove("temp.tkd");
          folder.write("out.txt", earlier);
        },
        {}, "2\nwords.txt\nout.txt\n",
        [&] {
          const off_t copied = size_of("out.txt") - static_cast<off_t>(earlier.size());
          return copied > 0 && copied < size_of("temp.tkd");
        });
    ASSERT_NE(status, -1) << "the copy was never caught in progress";
    EXPECT_TRUE(WIFEXITED(status)) << signal_number;
    EXPECT_EQ(WEXITSTATUS(status), 128 + signal_number);
    // Compared whole but not printed: a file not cut back holds megabytes.
    EXPECT_TRUE(folder.read("out.txt") == earlier) << signal_number << ": " << size_of("out.txt") << " bytes";
    EXPECT_GT(size_of("temp.tkd"), static_cast<off_t>(words.size())) << signal_number;
  }
}

// A file that standard output appends to is not read: the program would
// read back what it writes until the disk is full. The other inputs are
// read, and the status is 1. Writes past 1 MiB fail, so a program that
// does read it stops soon. With standard output closed, the file opened
// gets its descriptor and is still no output.
TEST(RealProcess, AnInputThatIsStandardOutputIsNotRead) {
  TemporaryFolder folder;
  const std::string text = "Sop QaH\n";
  const struct {
    const char* name;
    std::vector<std::string> args;
    bool from_standard_input;
    bool output_closed;
    std::string keyboard;
    std::string added;   // to f, exactly; or
    std::string shown;   // a text that f comes to hold
    std::string errors;  // on standard error
    int status;
  } cases[] = {
      {"-a f other", {"-a", "f", "other"}, false, false, "", "\n V: Sop:   eat \n", "", "dralvex: cannot read f: input file is output file\n", 1},
      {"-j link-to-f", {"-j", "link"}, false, false, "", "", "", "dralvex: cannot read link: input file is output file\n", 1},
      {"-a < f", {"-a"}, true, false, "", "", "", "dralvex: cannot read -: input file is output file\n", 1},
      {"-a f >&-", {"-a", "f"}, false, true, "", "", "", "dralvex: cannot write to standard output: Bad file descriptor\n", 1},
      {"menu choice 2", {}, false, false, "2\nf\n", "", "\n Cannot read f: input file is output file", "", 0},
      {"menu choice 5", {}, false, false, "5\nf\n", "", "\n Cannot read f: input file is output file", "", 0},
  };
  struct rlimit limit, before;
  getrlimit(RLIMIT_FSIZE, &before);
  limit = before;
  limit.rlim_cur = MIB;
  for (const auto& c : cases) {
    folder.write("zev.lex", "");  // a lexicon file, so that no notice says there is none
    folder.write("f", text);
    folder.write("other", "Sop\n");
    remove("link");
    ASSERT_EQ(symlink("f", "link"), 0);
    const int out = open("f", O_WRONLY | O_APPEND | O_CLOEXEC);
    const int errors = open("errors", O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    const int in = c.from_standard_input ? open("f", O_RDONLY | O_CLOEXEC) : -1;
    // Inherited by the program: a write past the limit fails with EFBIG.
    signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &limit);
    Child child(c.args, c.output_closed ? CLOSED : out, errors, in);
    setrlimit(RLIMIT_FSIZE, &before);
    signal(SIGXFSZ, SIG_DFL);
    for (const int fd : {out, errors, in})
      if (fd >= 0) close(fd);
    ASSERT_TRUE(child.started());
    ASSERT_TRUE(child.write_text(c.keyboard));
    child.close_input();
    const int status = child.wait();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == c.status) << c.name << ": " << status;
    const std::string got = folder.read("f");
    EXPECT_EQ(folder.read("errors"), c.errors) << c.name;
    if (c.shown.empty()) {
      EXPECT_TRUE(got == text + c.added) << c.name << ": " << got.size() << " bytes";
    } else {
      EXPECT_NE(got.find(c.shown), std::string::npos) << c.name;
      EXPECT_LT(got.size(), 16384u) << c.name;
    }
  }
}

// Reads from `fd` until `text` has come (true) or five seconds passed.
bool read_until(int fd, const std::string& text, std::string& got) {
  while (got.find(text) == std::string::npos) {
    pollfd ready{fd, POLLIN, 0};
    if (poll(&ready, 1, 5000) != 1) return false;
    char buffer[65536];
    const ssize_t n = read(fd, buffer, sizeof buffer);
    if (n <= 0) return false;
    got.append(buffer, static_cast<std::size_t>(n));
  }
  return true;
}

// Two programs that read the same lexicon file and save at the same moment:
// one replaces it, the other finds it changed; no added word is lost
// silently.
TEST(RealProcess, OfTwoSavesAtOnceOneReplacesTheFileAndTheOtherIsRefused) {
  TemporaryFolder folder;
  std::string lexicon = "\"bIQ\", \"water\", 1\n";
  while (lexicon.size() < MIB) lexicon += "# padding, so that writing the file takes a moment\n";
  const std::string changed = "zev.lex changed on disk since it was read, so it was not replaced.";
  for (int round = 0; round < 20; ++round) {
    folder.write("zev.lex", lexicon);
    int outs[2][2];
    ASSERT_EQ(pipe2(outs[0], O_CLOEXEC), 0);
    ASSERT_EQ(pipe2(outs[1], O_CLOEXEC), 0);
    Child first({}, outs[0][1]), second({}, outs[1][1]);
    close(outs[0][1]);
    close(outs[1][1]);
    std::string said[2];
    ASSERT_TRUE(first.write_text("6\n1 puq child\n"));
    ASSERT_TRUE(second.write_text("6\n1 Qong sleep\n"));
    ASSERT_TRUE(read_until(outs[0][0], "added!", said[0]));
    ASSERT_TRUE(read_until(outs[1][0], "added!", said[1]));
    // Both at once.
    ASSERT_TRUE(first.write_text("7\n\n"));
    ASSERT_TRUE(second.write_text("7\n\n"));
    ASSERT_TRUE(read_until(outs[0][0], "Qapla'!", said[0]));
    ASSERT_TRUE(read_until(outs[1][0], "Qapla'!", said[1]));
    first.wait();
    second.wait();
    close(outs[0][0]);
    close(outs[1][0]);
    const bool refused[2] = {said[0].find(changed) != std::string::npos, said[1].find(changed) != std::string::npos};
    ASSERT_NE(refused[0], refused[1]) << "round " << round << ": exactly one save is refused";
    const std::string saved = folder.read("zev.lex");
    EXPECT_TRUE(saved == lexicon + (refused[0] ? "\"Qong\", \" sleep\", 1\n" : "\"puq\", \" child\", 1\n"))
        << "round " << round;
  }
}

// A pseudo-terminal in raw mode: `terminal()` is the program's end of it.
class PseudoTerminal {
 public:
  PseudoTerminal() {
    master_ = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (master_ < 0 || grantpt(master_) != 0 || unlockpt(master_) != 0) return;
    terminal_ = open(ptsname(master_), O_RDWR | O_NOCTTY | O_CLOEXEC);
    struct termios raw;
    if (terminal_ < 0 || tcgetattr(terminal_, &raw) != 0) return;
    cfmakeraw(&raw);
    opened_ = tcsetattr(terminal_, TCSANOW, &raw) == 0;
  }
  ~PseudoTerminal() {
    close_terminal();
    if (master_ >= 0) close(master_);
  }
  bool opened() const { return opened_; }
  int terminal() const { return terminal_; }
  // The test's copy of the program's end, closed once the program has its own.
  void close_terminal() {
    if (terminal_ >= 0) close(terminal_);
    terminal_ = -1;
  }
  // What the terminal was shown until the program closed it (or five
  // seconds passed without a byte).
  std::string shown() {
    std::string text;
    char buffer[4096];
    for (;;) {
      pollfd ready{master_, POLLIN, 0};
      if (poll(&ready, 1, 5000) != 1) break;
      const ssize_t n = read(master_, buffer, sizeof buffer);
      if (n <= 0) break;  // EIO once the program has closed the terminal
      text.append(buffer, static_cast<std::size_t>(n));
    }
    return text;
  }

 private:
  int master_ = -1;
  int terminal_ = -1;
  bool opened_ = false;
};

// A terminal is shown a file's control bytes in caret notation: an ESC c in
// a word or an OSC title in a viewed file never reaches it as it is.
TEST(RealProcess, ATerminalAsStandardOutputGetsNoRawControlByte) {
  TemporaryFolder folder;
  folder.write("evil.txt", "Sop\x1b" "c \x1b]0;owned\x07\n");
  const struct {
    const char* name;
    std::vector<std::string> args;
    std::string keyboard;
  } cases[] = {
      {"-a", {"-a", "evil.txt"}, ""},
      {"-k", {"-k", "Sop\x1b" "c"}, ""},
      {"menu choice 2", {}, "2\nevil.txt\nnone\n\n\n"},
      {"menu choice 5", {}, "5\nevil.txt\n\n\n"},
  };
  for (const auto& c : cases) {
    PseudoTerminal pty;
    ASSERT_TRUE(pty.opened());
    Child child(c.args, pty.terminal());
    pty.close_terminal();
    ASSERT_TRUE(child.write_text(c.keyboard));
    child.close_input();
    const std::string shown = pty.shown();
    child.wait();
    EXPECT_EQ(shown.find('\x1b'), std::string::npos) << c.name << ": " << shown;
    EXPECT_NE(shown.find("Sop^[c"), std::string::npos) << c.name << ": " << shown;
  }
}

// The messages on standard error name files and options as given: at a
// terminal their control bytes are shown visibly, whatever standard output
// is; a file gets them as they are.
TEST(RealProcess, ATerminalAsStandardErrorGetsNoRawControlByte) {
  TemporaryFolder folder;
  const std::string notes = "notes\x1b]0;OWNED\x07\x1b[8m";
  ASSERT_EQ(mkdir(notes.c_str(), 0700), 0);
  const struct {
    std::vector<std::string> args;
    std::string raw, visible;  // a part of the message
  } cases[] = {
      {{"-a", notes}, "cannot open " + notes + ": ", "cannot open notes^[]0;OWNED^G^[[8m: "},
      {{"-l", "L\x1b]0;T2\x07", "-a", "/dev/null"}, "cannot read L\x1b]0;T2\x07: ", "cannot read L^[]0;T2^G: "},
      {{"-x\x1b]0;T4\x07"}, "option '-x\x1b]0;T4\x07'", "option '-x^[]0;T4^G'"},
  };
  for (const auto& c : cases) {
    PseudoTerminal pty;
    ASSERT_TRUE(pty.opened());
    Child at_terminal(c.args, -1, pty.terminal());
    pty.close_terminal();
    at_terminal.close_input();
    const std::string shown = pty.shown();
    at_terminal.wait();
    EXPECT_EQ(shown.find('\x1b'), std::string::npos) << shown;
    EXPECT_NE(shown.find(c.visible), std::string::npos) << shown;

    const int errors = open("errors", O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    ASSERT_GE(errors, 0);
    Child to_file(c.args, -1, errors);
    close(errors);
    to_file.close_input();
    to_file.wait();
    EXPECT_NE(folder.read("errors").find(c.raw), std::string::npos) << folder.read("errors");
  }
}

}  // namespace
}  // namespace dralvex
