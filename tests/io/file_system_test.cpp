#include "io/file_system.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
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
  auto file = fs.open_for_reading("log").file;
  ASSERT_TRUE(file);
  auto appending = fs.open_for_appending("log").file;
  ASSERT_TRUE(appending);
  ASSERT_TRUE(appending->append("second\n"));
  EXPECT_EQ(read_all(*file), "first\n");
  EXPECT_EQ(folder.read("log"), "first\nsecond\n");
}

TEST(PosixFileSystem, FailuresReportTheirErrno) {
  TemporaryFolder folder;
  PosixFileSystem fs;
  ASSERT_EQ(mkdir("box", 0755), 0);
  const OpenResult<InputFile> read_folder = fs.open_for_reading("box");
  EXPECT_FALSE(read_folder.file);
  EXPECT_EQ(read_folder.error, EISDIR);
  const OpenResult<AppendFile> append_folder = fs.open_for_appending("box");
  EXPECT_FALSE(append_folder.file);
  EXPECT_EQ(append_folder.error, EISDIR);
  EXPECT_EQ(fs.remove_file("box").error, EISDIR);
  EXPECT_TRUE(folder.exists("box"));

  EXPECT_EQ(fs.open_for_reading("missing").error, ENOENT);
  EXPECT_EQ(fs.remove_file("missing").error, ENOENT);
  EXPECT_EQ(fs.open_for_appending("missing/log").error, ENOENT);
  EXPECT_EQ(fs.replace_atomically("missing/zev.lex", "x").error, ENOENT);
  std::string contents = "stale";
  EXPECT_EQ(read_whole_file(fs, "missing", contents).error, ENOENT);
  EXPECT_EQ(contents, "");

  folder.write("log", "x");
  EXPECT_EQ(fs.remove_file("log").error, 0);
  EXPECT_FALSE(folder.exists("log"));
}

// /dev/full takes no byte: every write fails as on a full disk. A device
// has no length to cut back to.
TEST(PosixFileSystem, AnAppendToAFullDeviceReportsENOSPC) {
  PosixFileSystem fs;
  auto full = fs.open_for_appending("/dev/full").file;
  ASSERT_TRUE(full);
  EXPECT_EQ(full->append("record").error, ENOSPC);
  EXPECT_EQ(full->cut_back().error, EINVAL);
}

// Whatever has the name already, a file, a folder or a link (to a file or
// to nothing), is refused and left as it was.
TEST(PosixFileSystem, CreateNewRefusesEveryExistingName) {
  TemporaryFolder folder;
  PosixFileSystem fs;
  folder.write("file", "kept");
  ASSERT_EQ(mkdir("box", 0755), 0);
  folder.write("target", "kept");
  ASSERT_EQ(symlink("target", "link"), 0);
  ASSERT_EQ(symlink("nowhere", "dangling"), 0);
  for (const char* name : {"file", "box", "link", "dangling"}) {
    const OpenResult<AppendFile> created = fs.create_new(name);
    EXPECT_FALSE(created.file) << name;
    EXPECT_EQ(created.error, EEXIST) << name;
  }
  EXPECT_EQ(folder.read("file"), "kept");
  EXPECT_EQ(folder.read("target"), "kept");
  EXPECT_FALSE(folder.exists("nowhere"));
  EXPECT_EQ(fs.create_new("missing/new").error, ENOENT);
}

TEST(PosixFileSystem, CreateNewMakesAnEmptyFileWithTheUmasksMode) {
  TemporaryFolder folder;
  PosixFileSystem fs;
  const mode_t previous = umask(027);
  auto created = fs.create_new("new").file;
  umask(previous);
  ASSERT_TRUE(created);
  struct stat info;
  ASSERT_EQ(lstat("new", &info), 0);
  EXPECT_TRUE(S_ISREG(info.st_mode));
  EXPECT_EQ(info.st_mode & 07777, 0640u);
  EXPECT_EQ(info.st_size, 0);
  ASSERT_TRUE(created->append("record"));
  EXPECT_EQ(folder.read("new"), "record");
  EXPECT_TRUE(created->cut_back());
  EXPECT_EQ(folder.read("new"), "");
}

TEST(PosixFileSystem, CutBackRestoresTheLengthAtOpening) {
  TemporaryFolder folder;
  PosixFileSystem fs;
  folder.write("results.txt", "old\n");
  auto results = fs.open_for_appending("results.txt").file;
  ASSERT_TRUE(results);
  ASSERT_TRUE(results->append("new lines"));
  ASSERT_TRUE(results->append(" and more"));
  EXPECT_TRUE(results->cut_back());
  EXPECT_EQ(folder.read("results.txt"), "old\n");
  ASSERT_TRUE(results->append("again"));
  EXPECT_EQ(folder.read("results.txt"), "old\nagain") << "appends go on at the end";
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
  EXPECT_EQ(fs.replace_atomically("zev.lex", "new").error, 0);
  EXPECT_EQ(folder.read("zev.lex"), "new");
  EXPECT_FALSE(folder.exists("zev.lex.tmp"));

  ASSERT_EQ(mkdir("zev.lex.tmp", 0755), 0);
  EXPECT_EQ(fs.replace_atomically("zev.lex", "newer").error, EISDIR);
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
