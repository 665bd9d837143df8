// The real program as a filter on a pipe: each line written to it is
// answered before the next one is written.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "support/test_support.h"

namespace dralvex {
namespace {

// The program, started on two pipes in the current folder.
class Filter {
 public:
  explicit Filter(const std::vector<std::string>& args) {
    int to_child[2], from_child[2];
    if (pipe(to_child) != 0 || pipe(from_child) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      dup2(to_child[0], 0);
      dup2(from_child[1], 1);
      for (const int fd : {to_child[0], to_child[1], from_child[0], from_child[1]}) close(fd);
      std::vector<char*> argv{const_cast<char*>(DRALVEX_PROGRAM)};
      for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
      argv.push_back(nullptr);
      execv(DRALVEX_PROGRAM, argv.data());
      _exit(127);
    }
    close(to_child[0]);
    close(from_child[1]);
    in_ = to_child[1];
    out_ = from_child[0];
  }
  ~Filter() {
    if (in_ >= 0) close(in_);
    if (out_ >= 0) close(out_);
    if (pid_ > 0 && waitpid(pid_, nullptr, WNOHANG) == 0) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
  }

  bool started() const { return pid_ > 0 && in_ >= 0; }
  bool write_text(const std::string& text) { return write(in_, text.data(), text.size()) == static_cast<ssize_t>(text.size()); }

  // What the program writes until it has written `size` bytes, or nothing
  // came for five seconds.
  std::string read_bytes(std::size_t size) {
    std::string got;
    while (got.size() < size) {
      pollfd ready{out_, POLLIN, 0};
      if (poll(&ready, 1, 5000) != 1) break;
      char buffer[4096];
      const ssize_t n = read(out_, buffer, sizeof buffer);
      if (n <= 0) break;
      got.append(buffer, static_cast<std::size_t>(n));
    }
    return got;
  }

  // What the program writes until it has written `needle`, or nothing came
  // for five seconds.
  std::string read_until(const std::string& needle) {
    std::string got;
    while (got.find(needle) == std::string::npos) {
      pollfd ready{out_, POLLIN, 0};
      if (poll(&ready, 1, 5000) != 1) break;
      char buffer[4096];
      const ssize_t n = read(out_, buffer, sizeof buffer);
      if (n <= 0) break;
      got.append(buffer, static_cast<std::size_t>(n));
    }
    return got;
  }

  // Closes its input and returns its exit status.
  int finish() {
    close(in_);
    in_ = -1;
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

 private:
  pid_t pid_ = -1;
  int in_ = -1;
  int out_ = -1;
};

TEST(PipeAnswer, EachLineIsAnsweredBeforeTheNextIsWritten) {
  const struct {
    const char* option;
    std::string sop;
    std::string paq;
  } cases[] = {
      {"-a", "\n V: Sop:   eat ", "\n N: paq:  book"},
      {"-j",
       "{\"word\":\"Sop\",\"readings\":[{\"tag\":\"V\",\"english\":\"  eat \",\"warning\":false,\"morphemes\":"
       "[{\"form\":\"Sop\",\"role\":\"stem\",\"gloss\":\"eat\",\"category\":2,\"label\":\"eat\"}],\"lemma\":\"Sop\",\"pos\":\"verb\",\"compound\":false,"
        "\"segments\":\"Sop\",\"gloss\":\"eat\",\"readable\":\"eat\",\"score\":-5.308,\"rank\":1}]}\n",
       "{\"word\":\"paq\",\"readings\":[{\"tag\":\"N\",\"english\":\" book\",\"warning\":false,\"morphemes\":"
       "[{\"form\":\"paq\",\"role\":\"stem\",\"gloss\":\"book\",\"category\":1,\"label\":\"book\"}],\"lemma\":\"paq\",\"pos\":\"noun\",\"compound\":false,"
        "\"segments\":\"paq\",\"gloss\":\"book\",\"readable\":\"book\",\"score\":-8.487,\"rank\":1}]}\n"},
  };
  testing::TemporaryFolder folder;  // no zev.lex: the built-in words
  for (const auto& c : cases) {
    SCOPED_TRACE(c.option);
    Filter filter({c.option});
    ASSERT_TRUE(filter.started());
    ASSERT_TRUE(filter.write_text("Sop\n"));
    EXPECT_EQ(filter.read_bytes(c.sop.size()), c.sop);
    ASSERT_TRUE(filter.write_text("paq\n"));
    EXPECT_EQ(filter.read_bytes(c.paq.size()), c.paq);
    EXPECT_EQ(filter.finish(), 0);
  }
}

// Every mode that reads a pipe: two lines, each written only after the
// answer to the one before has come, each answer ending with what is
// named here (a CoNLL-U sentence ends at its full stop and line feed).
TEST(PipeAnswer, EveryModeAnswersALineBeforeTheNextComes) {
  const struct {
    std::vector<std::string> args;
    std::string first, first_answer, second, second_answer;
  } cases[] = {
      {{"-a"}, "Sop\n", " V: Sop:   eat ", "paq\n", " N: paq:  book"},
      {{"-j"}, "Sop\n", "\"rank\":1}]}\n", "paq\n", "\"lemma\":\"paq\""},
      {{"-f", "tsv"}, "Sop\n", "Sop\tSop\tverb", "paq\n", "paq\tpaq\tnoun"},
      {{"-f", "conllu"}, "vISop.\n", "2\t.\t.\tPUNCT\t_\t_\t_\t_\t_\t_\n\n", "paq!\n", "# text = paq!\n"},
      {{"-f", "gloss"}, "vISop.\n", "vI-Sop.\n1SG>3-eat\n", "paq\n", "paq\nbook\n"},
      {{"-f", "html"}, "vISop.\n", ">vISop<", "paq\n", ">paq<"},
      {{"-f", "apertium"}, "vISop.\n", "^vISop/Sop<v><1sg><3>$.\n", "paq\n", "^paq/paq<n>$\n"},
      {{"-f", "cg"}, "vISop.\n", "\"<.>\"\n\t\".\" punct\n", "paq\n", "\"<paq>\"\n\t\"paq\" n\n"},
      {{"-g"}, "vI-Sop\n", "vISop\n", "paq-Daq\n", "paqDaq\n"},
      {{}, "1\nSop\n", " V: Sop:   eat ", "paq\n", " N: paq:  book"},  // the menu's translation
  };
  testing::TemporaryFolder folder;  // no zev.lex: the built-in words
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args.empty() ? "menu" : c.args.back());
    Filter filter(c.args);
    ASSERT_TRUE(filter.started());
    ASSERT_TRUE(filter.write_text(c.first));
    const std::string first = filter.read_until(c.first_answer);
    EXPECT_NE(first.find(c.first_answer), std::string::npos) << first;
    ASSERT_TRUE(filter.write_text(c.second));
    const std::string second = filter.read_until(c.second_answer);
    EXPECT_NE(second.find(c.second_answer), std::string::npos) << second;
  }
}

}  // namespace
}  // namespace dralvex
