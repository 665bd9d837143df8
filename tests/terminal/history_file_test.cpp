/*
 * Checks the stored line history on real files: where the file lies, which lines are stored, how
 * much is read back, and how programs share it. An entry is one line, made of a letter for its
 * dialog, a blank and the text. The tests prepare or inspect the raw bytes through a
 * TemporaryFolder and compare them with what append_history and load_history do. Where several
 * programs are needed, the test forks children that leave through _exit, so that they run neither
 * the rest of the test nor its destructors.
 */
#include "terminal/history_file.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/test_support.h"

namespace dralvex {
namespace {

using testing::TemporaryFolder;

// A null pointer stands for an unset variable. Empty and relative values count as unset too, and
// with no usable folder the path is "", which append_history refuses.
TEST(HistoryFilePath, StateHomeFirstThenHomeAndOnlyAbsolutePaths) {
  const struct {
    const char* state_home;
    const char* home;
    std::string path;
  } cases[] = {
      {"/s", "/h", "/s/dralvex/history"},
      {nullptr, "/h", "/h/.local/state/dralvex/history"},
      {"", "/h", "/h/.local/state/dralvex/history"},
      {"relative", "/h", "/h/.local/state/dralvex/history"},
      {nullptr, nullptr, ""},
      {"", "", ""},
      {"state", "home", ""},
  };
  for (const auto& c : cases) {
    // A std::string cannot be made from a null pointer, hence the "(unset)".
    SCOPED_TRACE(std::string(c.state_home ? c.state_home : "(unset)") + " " + (c.home ? c.home : "(unset)"));
    EXPECT_EQ(history_file_path(c.state_home, c.home), c.path);
  }
}

void expect_same(const std::vector<HistoryEntry>& got, const std::vector<HistoryEntry>& expected) {
  // The fatal check leaves only this helper, before the loop could index past the shorter list.
  // The calling test goes on.
  ASSERT_EQ(got.size(), expected.size());
  for (std::size_t i = 0; i < got.size(); ++i) {
    EXPECT_EQ(got[i].history, expected[i].history) << i;
    EXPECT_EQ(got[i].text, expected[i].text) << i;
  }
}

off_t size_of(const std::string& path) {
  struct stat status {};
  // A missing file gives -1, so even the creation of the file shows as a change of size.
  return stat(path.c_str(), &status) == 0 ? status.st_size : -1;
}

TEST(HistoryFile, AppendedInNewFoldersWithOwnerOnlyModesAndReadBackPerDialog) {
  TemporaryFolder folder;
  const std::string path = folder.path() + "/state/dralvex/history";
  const std::vector<HistoryEntry> entries = {{LineHistory::Menu, "1"},
                                             {LineHistory::Translation, "Qapla' ghoS"},
                                             {LineHistory::Search, "  blank ends "},
                                             {LineHistory::FileName, "notes/text.txt"}};
  // With a usual mask such as 022 the system itself would strip bits and could hide a mode that is
  // too wide. The mask belongs to the whole process, so it is put back after the appends.
  const mode_t mask = umask(0);  // the modes must not depend on the mask
  for (const HistoryEntry& entry : entries) ASSERT_TRUE(append_history(path, entry));
  umask(mask);
  expect_same(load_history(path), entries);
  struct stat status {};
  ASSERT_EQ(stat(path.c_str(), &status), 0);
  // The mask 07777 keeps the permission bits and drops those for the file type.
  EXPECT_EQ(status.st_mode & 07777, 0600u);
  ASSERT_EQ(stat((folder.path() + "/state/dralvex").c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 07777, 0700u);
  // In the third line the first blank after the "s" is the separator and the next two belong to
  // the text, so blanks at either end survive.
  EXPECT_EQ(folder.read("state/dralvex/history"), "m 1\nt Qapla' ghoS\ns   blank ends \nf notes/text.txt\n");
}

TEST(HistoryFile, OnlyLinesOfADialogWithinTheBoundAreStored) {
  TemporaryFolder folder;
  const std::string path = folder.path() + "/history";
  // An empty text, a text with a line feed, which would read back as two lines, and a line of no
  // dialog are refused, as is one byte over the bound. The first case must stay first: it makes
  // the file whose size the others must leave alone.
  const struct {
    HistoryEntry entry;
    bool stored;
  } cases[] = {
      {{LineHistory::Translation, std::string(HISTORY_LINE_BYTES, 'a')}, true},
      {{LineHistory::Translation, std::string(HISTORY_LINE_BYTES + 1, 'a')}, false},
      {{LineHistory::Translation, std::string(1 << 20, 'a')}, false},
      {{LineHistory::Search, ""}, false},
      {{LineHistory::Search, "two\nlines"}, false},
      {{LineHistory::None, "Sop"}, false},
  };
  for (const auto& c : cases) {
    const off_t before = size_of(path);
    EXPECT_EQ(append_history(path, c.entry), c.stored) << c.entry.text.size();
    EXPECT_EQ(size_of(path) != before, c.stored) << c.entry.text.size();
  }
  expect_same(load_history(path), {cases[0].entry});
}

// Only the file's last 64 KiB are read, from the first line that starts in
// them; of those, the last thousand entries.
TEST(HistoryFile, ReadsTheLastEntriesOfTheFilesEndOnly) {
  TemporaryFolder folder;
  // Text that fills the rest of the end: one line too long to be an entry,
  // then the last entry.
  const auto end_of = [](std::size_t used) {
    const std::string last = "t last\n";
    // The padding makes `used` bytes, this long line and the last entry add up to exactly
    // HISTORY_TAIL_BYTES. The 3 stands for "m ", which is two bytes, and the line feed. The
    // callers pass 6 for "s cut\n" and 8 for "s whole\n".
    return "m " + std::string(HISTORY_TAIL_BYTES - used - last.size() - 3, 'p') + "\n" + last;
  };
  // In the first two cases the end starts with something that looks like an entry, and only the
  // byte before it tells whether a line really starts there. The third shows that unknown lines
  // are skipped one by one, and that a last line without a line feed still counts.
  const struct {
    const char* name;
    std::string bytes;
    std::vector<HistoryEntry> entries;
  } cases[] = {
      {"the end starts inside a line that looks like an entry from there",
       "t early\nt " + std::string(5000, 'x') + "s cut\n" + end_of(6), {{LineHistory::Translation, "last"}}},
      {"the end starts right after a line feed",
       "t early\n" + std::string("s whole\n") + end_of(8),
       {{LineHistory::Search, "whole"}, {LineHistory::Translation, "last"}}},
      {"lines it did not write", "t Sop\nno entry\nx unknown dialog\nm\n\ns wa'",
       {{LineHistory::Translation, "Sop"}, {LineHistory::Search, "wa'"}}},
  };
  for (const auto& c : cases) {
    folder.write("history", c.bytes);
    expect_same(load_history(folder.path() + "/history"), c.entries);
  }
  std::string many;
  std::vector<HistoryEntry> last;
  // The lines are short, so the number of entries is the limit here and not the bytes. Entries 0
  // to 4 drop out, and the alternating dialogs show that the limit counts all dialogs together.
  for (std::size_t i = 0; i < HISTORY_LINES + 5; ++i) {
    const HistoryEntry entry{i % 2 == 0 ? LineHistory::Translation : LineHistory::Menu, std::to_string(i)};
    many += (i % 2 == 0 ? "t " : "m ") + entry.text + "\n";
    if (i >= 5) last.push_back(entry);
  }
  folder.write("history", many);
  expect_same(load_history(folder.path() + "/history"), last);
}

// The file grows by one line an append until it has passed twice its
// bound; the append that finds it so writes it anew with its last entries.
TEST(HistoryFile, AFileGrownPastTwiceItsBoundIsRewrittenToItsLastEntries) {
  TemporaryFolder folder;
  const std::string path = folder.path() + "/history";
  std::string bytes;
  // The loop stops less than 100 bytes short of twice the bound, so the four bytes of "m 2\n"
  // still fit. The next line takes 203 bytes and passes it, so that very append has to rewrite the
  // file.
  for (int i = 0; bytes.size() < 2 * HISTORY_TAIL_BYTES - 100; ++i) bytes += "s line " + std::to_string(i) + "\n";
  folder.write("history", bytes);
  ASSERT_TRUE(append_history(path, {LineHistory::Menu, "2"}));
  // Comparing inside EXPECT_TRUE keeps a failure from printing both long texts.
  EXPECT_TRUE(folder.read("history") == bytes + "m 2\n") << "rewritten before its time";
  ASSERT_TRUE(append_history(path, {LineHistory::Translation, std::string(200, 'w')}));
  const std::string rewritten = folder.read("history");
  EXPECT_LE(rewritten.size(), HISTORY_TAIL_BYTES);
  const std::vector<HistoryEntry> kept = load_history(path);
  ASSERT_EQ(kept.size(), HISTORY_LINES);
  EXPECT_EQ(kept.back().text, std::string(200, 'w'));
  EXPECT_EQ(kept[kept.size() - 2].text, "2");
  // Building the file again from its entries shows that the rewrite left nothing in it but those
  // lines.
  std::string expected;
  for (const HistoryEntry& entry : kept) expected += (entry.history == LineHistory::Search ? "s " : entry.history == LineHistory::Menu ? "m " : "t ") + entry.text + "\n";
  EXPECT_TRUE(rewritten == expected);
}

// Four programs appending at once, each rewriting the file now and then:
// every append works, the file stays bounded, and of each program the
// lines the file ends with are a run without a gap.
TEST(HistoryFile, ProgramsAppendingAtOnceLoseNoLine) {
  TemporaryFolder folder;
  const std::string path = folder.path() + "/history";
  constexpr int LINES = 2000;
  constexpr LineHistory DIALOGS[] = {LineHistory::Menu, LineHistory::Translation, LineHistory::Search,
                                     LineHistory::FileName};
  const std::string letters = "mtsf";
  // The padding makes each line more than 2000 bytes long, so the 8000 lines of the four writers
  // pass the bound many times. It must stay within HISTORY_LINE_BYTES, or the appends would be
  // refused.
  const std::string pad(2000, '.');
  std::vector<pid_t> writers;
  for (const LineHistory dialog : DIALOGS) {
    const pid_t writer = fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
      bool all = true;
      // A moment between lines, as between lines typed: without it the
      // others could take the lock again and again for a whole second.
      for (int i = 0; i < LINES; ++i) {
        // The append stands before the &&, so it is still made after an earlier one has failed.
        all = append_history(path, {dialog, pad + std::to_string(i)}) && all;
        usleep(100);
      }
      // Returning instead would run the destructor of `folder` in the child and delete the files
      // the others are writing.
      _exit(all ? 0 : 1);
    }
    writers.push_back(writer);
  }
  for (const pid_t writer : writers) {
    int status = 0;
    ASSERT_EQ(waitpid(writer, &status, 0), writer);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "an append failed";
  }
  const std::string bytes = folder.read("history");
  // A writer's first number found may be any, since rewrites drop the oldest lines. From then on
  // each must be one more than the last, and -1 means none seen yet.
  std::vector<int> next(letters.size(), -1);  // the number each writer's next line must have
  std::size_t lines = 0;
  for (std::size_t at = 0, end; (end = bytes.find('\n', at)) != std::string::npos; at = end + 1, ++lines) {
    const std::string line = bytes.substr(at, end - at);
    // Each writer has a dialog of its own, so the letter tells whose line it is. For an empty line
    // line[0] is the null character, which is not found and fails the check below.
    const std::size_t w = letters.find(line[0]);
    ASSERT_TRUE(w != std::string::npos && line.compare(1, 1 + pad.size(), " " + pad) == 0) << line.substr(0, 10);
    const int number = std::stoi(line.substr(2 + pad.size()));
    if (next[w] >= 0) {
      EXPECT_EQ(number, next[w]) << "a line of writer " << w << " is missing";
    }
    next[w] = number + 1;
  }
  // Without enough lines the loop above would have had next to nothing to check.
  EXPECT_GT(lines, 20u);
  // The file may pass twice its bound by no more than one line: the padding, up to four digits,
  // the letter, the blank and the line feed.
  EXPECT_LE(bytes.size(), 2 * HISTORY_TAIL_BYTES + pad.size() + 10);
  // After a writer's last line, numbered LINES - 1, its next number is LINES. The line appended
  // last of all must still be there, so this holds for at least one writer.
  EXPECT_NE(std::find(next.begin(), next.end(), LINES), next.end());
}

// Whether process `pid` has the file `path` open.
bool holds_open(pid_t pid, const std::string& path) {
  for (int fd = 0; fd < 64; ++fd) {
    char target[4096];
    // Linux shows each open descriptor as a link to the file's full name. `path` must therefore be
    // absolute and without symbolic links, and must not have been renamed over yet.
    const std::string link = "/proc/" + std::to_string(pid) + "/fd/" + std::to_string(fd);
    // readlink adds no terminating null, so the text is built from the returned length.
    const ssize_t n = readlink(link.c_str(), target, sizeof target);
    if (n > 0 && std::string(target, static_cast<std::size_t>(n)) == path) return true;
  }
  return false;
}

// A program waits for the lock of the file it opened while another renames
// a new file over the name (as a rewrite does): its line goes to the new
// file, not to the one without a name.
TEST(HistoryFile, AFileRenamedOverTheNameWhileTheLockWasAwaitedIsOpenedAgain) {
  TemporaryFolder folder;
  const std::string path = folder.path() + "/history";
  folder.write("history", "t old\n");
  const int old_file = open(path.c_str(), O_RDWR | O_CLOEXEC);
  ASSERT_GE(old_file, 0);
  // flock ties the lock to this one opening of the file, so another opening of the same file, even
  // by a child process, has to wait for it.
  ASSERT_EQ(flock(old_file, LOCK_EX), 0);
  const pid_t writer = fork();
  ASSERT_GE(writer, 0);
  if (writer == 0) _exit(append_history(path, {LineHistory::Search, "wa'"}) ? 0 : 1);
  for (int wait = 0; wait < 200 && !holds_open(writer, path); ++wait) usleep(1000);
  ASSERT_TRUE(holds_open(writer, path));
  folder.write("new", "t new\n");
  // The rename comes before the unlocking. The other way round, a line could go into the old file
  // while that still had its name.
  ASSERT_EQ(rename((folder.path() + "/new").c_str(), path.c_str()), 0);
  ASSERT_EQ(flock(old_file, LOCK_UN), 0);
  int status = 0;
  ASSERT_EQ(waitpid(writer, &status, 0), writer);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_EQ(folder.read("history"), "t new\ns wa'\n");
  char old_bytes[64];
  // The old file has no name any more, but the descriptor still reaches it, so it can be checked
  // that nothing was added.
  const ssize_t n = pread(old_file, old_bytes, sizeof old_bytes, 0);
  EXPECT_EQ(std::string(old_bytes, n > 0 ? static_cast<std::size_t>(n) : 0), "t old\n");
  close(old_file);
}

TEST(HistoryFile, APlantedLinkOrFifoIsReplacedNeverFollowed) {
  TemporaryFolder folder;
  // The victim holds a valid entry, so following the link would show as a history that is not
  // empty.
  folder.write("victim", "t secret\n");
  ASSERT_EQ(symlink((folder.path() + "/victim").c_str(), (folder.path() + "/history").c_str()), 0);
  EXPECT_TRUE(load_history(folder.path() + "/history").empty());
  ASSERT_TRUE(append_history(folder.path() + "/history", {LineHistory::Menu, "2"}));
  EXPECT_EQ(folder.read("victim"), "t secret\n");
  struct stat status {};
  // lstat describes the name itself, where stat would follow a link and report a regular file
  // either way.
  ASSERT_EQ(lstat((folder.path() + "/history").c_str(), &status), 0);
  EXPECT_TRUE(S_ISREG(status.st_mode));
  EXPECT_EQ(folder.read("history"), "m 2\n");

  ASSERT_EQ(mkfifo((folder.path() + "/fifo").c_str(), 0600), 0);
  // A plain open of a FIFO for reading waits for a writer, and there is none, so a load that did
  // so would never return.
  EXPECT_TRUE(load_history(folder.path() + "/fifo").empty());
  ASSERT_TRUE(append_history(folder.path() + "/fifo", {LineHistory::Search, "wa'"}));
  EXPECT_EQ(folder.read("fifo"), "s wa'\n");

  // A link in place of the folder: neither read nor written in.
  ASSERT_EQ(mkdir("elsewhere", 0700), 0);
  folder.write("elsewhere/history", "t secret\n");
  ASSERT_EQ(symlink((folder.path() + "/elsewhere").c_str(), (folder.path() + "/linked").c_str()), 0);
  EXPECT_TRUE(load_history(folder.path() + "/linked/history").empty());
  // Unlike a link in place of the file, a link in place of the folder is not replaced: the append
  // is refused.
  EXPECT_FALSE(append_history(folder.path() + "/linked/history", {LineHistory::Menu, "2"}));
  EXPECT_EQ(folder.read("elsewhere/history"), "t secret\n");
}

TEST(HistoryFile, APlaceThatCannotHoldItFailsQuietly) {
  TemporaryFolder folder;
  folder.write("file", "x");
  // "file" is a regular file, so no folder can be made below it.
  EXPECT_FALSE(append_history(folder.path() + "/file/dralvex/history", {LineHistory::Menu, "1"}));
  EXPECT_FALSE(append_history("", {LineHistory::Menu, "1"}));
  ASSERT_EQ(mkdir("folder", 0700), 0);
  // Here the name itself belongs to a folder, which is refused and not replaced as a link or FIFO
  // would be.
  EXPECT_FALSE(append_history(folder.path() + "/folder", {LineHistory::Menu, "1"}));
  // Loading has no way to report an error: a missing file or a folder simply gives an empty
  // history.
  EXPECT_TRUE(load_history(folder.path() + "/missing").empty());
  EXPECT_TRUE(load_history(folder.path()).empty());  // a folder
  EXPECT_EQ(folder.read("file"), "x");
}

}  // namespace
}  // namespace dralvex
