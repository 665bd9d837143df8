// Menu choice 6 when the snapshot temp.lex cannot be written: the word is
// added all the same and nothing is reported, and the old snapshot stays
// whole.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "support/screen_texts.h"
#include "support/test_support.h"

namespace dralvex {
namespace {

using namespace dralvex::testing;

// Runs a whole session in a child process whose files may not grow past
// `limit` bytes; returns what it printed, or "exit N" when it did not end
// normally.
std::string run_with_file_size_limit(rlim_t limit, const std::string& input) {
  int pipe_ends[2];
  if (pipe(pipe_ends) != 0) return "pipe failed";
  const pid_t child = fork();
  if (child == -1) return "fork failed";
  if (child == 0) {
    close(pipe_ends[0]);
    // A write past the limit then fails with EFBIG instead of killing the process.
    signal(SIGXFSZ, SIG_IGN);
    const rlimit file_size{limit, limit};
    if (setrlimit(RLIMIT_FSIZE, &file_size) != 0) _exit(2);
    const std::string output = testing::run_session({}, input);
    std::size_t written = 0;
    while (written < output.size()) {
      const ssize_t n = write(pipe_ends[1], output.data() + written, output.size() - written);
      if (n <= 0) _exit(3);
      written += static_cast<std::size_t>(n);
    }
    _exit(0);
  }
  close(pipe_ends[1]);
  std::string output;
  char buffer[4096];
  for (ssize_t n; (n = read(pipe_ends[0], buffer, sizeof buffer)) > 0;) output.append(buffer, static_cast<std::size_t>(n));
  close(pipe_ends[0]);
  int status = 0;
  if (waitpid(child, &status, 0) != child) return "waitpid failed";
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return "exit " + std::to_string(status);
  return output;
}

TEST(AddWordSnapshot, SaveStoppedByTheFileSizeLimitKeepsTheOldSnapshotAndTheWord) {
  TemporaryFolder folder;
  // The snapshot holds every entry of zev.lex too: far more than 200 bytes.
  std::string lexicon_file;
  for (int i = 0; i < 100; ++i) lexicon_file += "\"word" + std::to_string(i) + "\", \" a gloss of some length\", 1\n";
  folder.write("zev.lex", lexicon_file);
  const std::string old_snapshot = "\"old\", \" snapshot\", 1\n";
  folder.write("temp.lex", old_snapshot);

  const std::string output = run_with_file_size_limit(200, "6\n1 puq child\n1\npuq\n\n3\nchild\n\n\n");

  const std::size_t from = output.find(ADD_WORD);
  ASSERT_NE(from, std::string::npos) << output;
  EXPECT_EQ(output.substr(from), ADD_WORD + "added!\n" + MENU + TRANSLATE + "\n N: puq:   child\n" + TRANSLATE +
                                     MENU + SEARCH + "\n N: puq:  child" + SEARCH + MENU + "\n Qapla'!\n");
  EXPECT_EQ(output.substr(0, output.find('\n') + 1), "Vocabulary initialized at 188 entries\n");
  EXPECT_EQ(folder.read("temp.lex"), old_snapshot);
  EXPECT_FALSE(folder.exists("temp.lex.tmp"));
  EXPECT_EQ(folder.read("zev.lex"), lexicon_file);
}

}  // namespace
}  // namespace dralvex
