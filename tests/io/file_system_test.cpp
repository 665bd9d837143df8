#include "io/file_system.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "support/test_support.h"

namespace dralvex {
namespace {

using testing::TemporaryFolder;

std::string read_all(InputFile& file) {
  std::string bytes;
  char buffer[3];  // small, so the read is taken in several pieces
  while (const std::size_t n = file.read(buffer, sizeof buffer)) bytes.append(buffer, n);
  return bytes;
}

TEST(PosixFileSystem, ReadsAFileAsItWasWhenOpened) {
  TemporaryFolder folder;
  PosixFileSystem fs;
  folder.write("log", "first\n");
  auto file = fs.open_for_reading("log");
  ASSERT_TRUE(file);
  auto appending = fs.open_for_appending("log");
  ASSERT_TRUE(appending);
  ASSERT_TRUE(appending->append("second\n"));
  EXPECT_EQ(read_all(*file), "first\n");
  EXPECT_EQ(folder.read("log"), "first\nsecond\n");
}

TEST(PosixFileSystem, AFolderIsNoFile) {
  TemporaryFolder folder;
  PosixFileSystem fs;
  ASSERT_EQ(mkdir("box", 0755), 0);
  EXPECT_FALSE(fs.open_for_reading("box"));
  EXPECT_FALSE(fs.open_for_appending("box"));
  EXPECT_FALSE(fs.remove_file("box"));
  EXPECT_TRUE(folder.exists("box"));
  EXPECT_FALSE(fs.open_for_reading("missing"));
}

TEST(PosixFileSystem, SameFileUnderAnyName) {
  TemporaryFolder folder;
  PosixFileSystem fs;
  folder.write("temp.tkd", "x");
  folder.write("other", "x");
  ASSERT_EQ(link("temp.tkd", "alias"), 0);
  EXPECT_TRUE(fs.same_file("./temp.tkd", "temp.tkd"));
  EXPECT_TRUE(fs.same_file(folder.path() + "/alias", "temp.tkd"));
  EXPECT_FALSE(fs.same_file("other", "temp.tkd"));
  EXPECT_FALSE(fs.same_file("missing", "temp.tkd"));
}

TEST(PosixFileSystem, ReplacesAtomicallyOrNotAtAll) {
  TemporaryFolder folder;
  PosixFileSystem fs;
  folder.write("zev.lex", "old");
  EXPECT_TRUE(fs.replace_atomically("zev.lex", "new"));
  EXPECT_EQ(folder.read("zev.lex"), "new");
  EXPECT_FALSE(folder.exists("zev.lex.tmp"));

  ASSERT_EQ(mkdir("zev.lex.tmp", 0755), 0);
  EXPECT_FALSE(fs.replace_atomically("zev.lex", "newer"));
  EXPECT_EQ(folder.read("zev.lex"), "new");
}

TEST(PosixFileSystem, ReplacingKeepsALinkAndThePermissions) {
  TemporaryFolder folder;
  PosixFileSystem fs;
  ASSERT_EQ(mkdir("real", 0755), 0);
  folder.write("real/zev.lex", "old");
  ASSERT_EQ(chmod("real/zev.lex", 0640), 0);
  ASSERT_EQ(symlink("real/zev.lex", "zev.lex"), 0);

  EXPECT_TRUE(fs.replace_atomically("./zev.lex", "new"));
  struct stat info;
  ASSERT_EQ(lstat("zev.lex", &info), 0);
  EXPECT_TRUE(S_ISLNK(info.st_mode));
  EXPECT_EQ(folder.read("real/zev.lex"), "new");
  ASSERT_EQ(stat("real/zev.lex", &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0640u);
}

}  // namespace
}  // namespace dralvex
