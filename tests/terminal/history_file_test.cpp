#include "terminal/history_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "support/test_support.h"

namespace dralvex {
namespace {

using testing::TemporaryFolder;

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
    SCOPED_TRACE(std::string(c.state_home ? c.state_home : "(unset)") + " " + (c.home ? c.home : "(unset)"));
    EXPECT_EQ(history_file_path(c.state_home, c.home), c.path);
  }
}

std::vector<HistoryEntry> numbered(std::size_t count) {
  std::vector<HistoryEntry> entries;
  for (std::size_t i = 0; i < count; ++i)
    entries.push_back({i % 2 == 0 ? LineHistory::Translation : LineHistory::Menu, "line " + std::to_string(i)});
  return entries;
}

void expect_same(const std::vector<HistoryEntry>& got, const std::vector<HistoryEntry>& expected) {
  ASSERT_EQ(got.size(), expected.size());
  for (std::size_t i = 0; i < got.size(); ++i) {
    EXPECT_EQ(got[i].history, expected[i].history) << i;
    EXPECT_EQ(got[i].text, expected[i].text) << i;
  }
}

TEST(HistoryFile, SavedInNewFoldersWithOwnerOnlyModesAndReadBackPerDialog) {
  TemporaryFolder folder;
  const std::string path = folder.path() + "/state/dralvex/history";
  const std::vector<HistoryEntry> entries = {{LineHistory::Menu, "1"},
                                             {LineHistory::Translation, "Qapla' ghoS"},
                                             {LineHistory::Search, "  blank ends "},
                                             {LineHistory::FileName, "notes/text.txt"}};
  const mode_t mask = umask(0);  // the modes must not depend on the mask
  ASSERT_TRUE(save_history(path, entries));
  umask(mask);
  expect_same(load_history(path), entries);
  struct stat status {};
  ASSERT_EQ(stat(path.c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 07777, 0600u);
  ASSERT_EQ(stat((folder.path() + "/state/dralvex").c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 07777, 0700u);
  EXPECT_EQ(folder.read("state/dralvex/history"), "m 1\nt Qapla' ghoS\ns   blank ends \nf notes/text.txt\n");
}

TEST(HistoryFile, KeepsTheLastThousandLinesAndPassesOverLinesItDidNotWrite) {
  TemporaryFolder folder;
  const std::vector<HistoryEntry> entries = numbered(HISTORY_LINES + 5);
  ASSERT_TRUE(save_history(folder.path() + "/history", entries));
  expect_same(load_history(folder.path() + "/history"),
              std::vector<HistoryEntry>(entries.begin() + 5, entries.end()));

  folder.write("other", "t Sop\nno entry\nx unknown dialog\nm\n\ns wa'");
  expect_same(load_history(folder.path() + "/other"), {{LineHistory::Translation, "Sop"}, {LineHistory::Search, "wa'"}});
}

TEST(HistoryFile, APlantedLinkIsNeitherReadNorWrittenThrough) {
  TemporaryFolder folder;
  folder.write("victim", "t secret\n");
  ASSERT_EQ(symlink((folder.path() + "/victim").c_str(), (folder.path() + "/history").c_str()), 0);
  EXPECT_TRUE(load_history(folder.path() + "/history").empty());
  ASSERT_TRUE(save_history(folder.path() + "/history", {{LineHistory::Menu, "2"}}));
  EXPECT_EQ(folder.read("victim"), "t secret\n");
  struct stat status {};
  ASSERT_EQ(lstat((folder.path() + "/history").c_str(), &status), 0);
  EXPECT_TRUE(S_ISREG(status.st_mode));
  EXPECT_EQ(folder.read("history"), "m 2\n");

  // A link in place of the folder: neither read nor written in.
  ASSERT_EQ(mkdir("elsewhere", 0700), 0);
  folder.write("elsewhere/history", "t secret\n");
  ASSERT_EQ(symlink((folder.path() + "/elsewhere").c_str(), (folder.path() + "/linked").c_str()), 0);
  EXPECT_TRUE(load_history(folder.path() + "/linked/history").empty());
  EXPECT_FALSE(save_history(folder.path() + "/linked/history", {{LineHistory::Menu, "2"}}));
  EXPECT_EQ(folder.read("elsewhere/history"), "t secret\n");
}

TEST(HistoryFile, APlaceThatCannotHoldItFailsQuietly) {
  TemporaryFolder folder;
  folder.write("file", "x");
  EXPECT_FALSE(save_history(folder.path() + "/file/dralvex/history", numbered(3)));
  EXPECT_FALSE(save_history("", numbered(3)));
  EXPECT_TRUE(load_history(folder.path() + "/missing").empty());
  EXPECT_TRUE(load_history(folder.path()).empty());  // a folder
  EXPECT_EQ(folder.read("file"), "x");
}

}  // namespace
}  // namespace dralvex
