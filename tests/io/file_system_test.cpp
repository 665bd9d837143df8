#include "io/file_system.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <set>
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

// Files under /proc state a size of 0 and hold more: what counts is the end.
TEST(PosixFileSystem, ReadsEveryFileToItsEndWhateverItsStatedSize) {
  PosixFileSystem fs;
  struct stat info;
  ASSERT_EQ(stat("/proc/self/status", &info), 0);
  ASSERT_EQ(info.st_size, 0);
  auto file = fs.open_for_reading("/proc/self/status").file;
  ASSERT_TRUE(file);
  EXPECT_NE(read_all(*file).find("Name:"), std::string::npos);
  std::string contents;
  FileIdentity identity;
  ASSERT_TRUE(read_regular_file(fs, "/proc/self/status", contents, identity));
  EXPECT_NE(contents.find("Name:"), std::string::npos);
  // Into a block: from room for its stated size to what it holds.
  PageBlock block;
  std::size_t size = 0;
  ASSERT_TRUE(read_regular_file(fs, "/proc/self/status", block, size, identity));
  EXPECT_NE(std::string_view(block.get(), size).find("Name:"), std::string_view::npos);
  EXPECT_GE(block.size(), size);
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

// Only a regular file is appended to: a FIFO, a device or a folder is
// refused at once, without waiting for a reader.
TEST(PosixFileSystem, AppendsOnlyToARegularFile) {
  TemporaryFolder folder;
  PosixFileSystem fs;
  ASSERT_EQ(mkfifo("fifo", 0600), 0);
  ASSERT_EQ(symlink("/dev/full", "full-link"), 0);
  ASSERT_EQ(mkdir("box", 0755), 0);
  const struct {
    const char* path;
    int error;
  } cases[] = {{"fifo", NOT_REGULAR_FILE}, {"/dev/full", NOT_REGULAR_FILE}, {"/dev/null", NOT_REGULAR_FILE},
               {"full-link", NOT_REGULAR_FILE}, {"box", EISDIR}, {"new.txt", 0}};
  for (const auto& c : cases) EXPECT_EQ(fs.open_for_appending(c.path).error, c.error) << c.path;
  EXPECT_TRUE(folder.exists("new.txt"));
}

// Whatever has the name already, a file, a folder or a link (to a file or
// to nothing), is refused and left as it was.
// Names that a creation must refuse: a file, a folder, a link to a file
// ("link" to "target") and a dangling link ("dangling" to "nowhere").
const char* const EXISTING_NAMES[] = {"file", "box", "link", "dangling"};
void plant_every_kind_of_name(const TemporaryFolder& folder) {
  folder.write("file", "kept");
  ASSERT_EQ(mkdir("box", 0755), 0);
  folder.write("target", "kept");
  ASSERT_EQ(symlink("target", "link"), 0);
  ASSERT_EQ(symlink("nowhere", "dangling"), 0);
}

TEST(PosixFileSystem, CreateNewRefusesEveryExistingName) {
  TemporaryFolder folder;
  PosixFileSystem fs;
  plant_every_kind_of_name(folder);
  for (const char* name : EXISTING_NAMES) {
    const OpenResult<AppendFile> created = fs.create_new(name);
    EXPECT_FALSE(created.file) << name;
    EXPECT_EQ(created.error, EEXIST) << name;
  }
  EXPECT_EQ(folder.read("file"), "kept");
  EXPECT_EQ(folder.read("target"), "kept");
  EXPECT_FALSE(folder.exists("nowhere"));
  EXPECT_EQ(fs.create_new("missing/new").error, ENOENT);
}

TEST(PosixFileSystem, CreateAtomicallyMakesAWholeNewFileOrNone) {
  TemporaryFolder folder;
  PosixFileSystem fs;
  plant_every_kind_of_name(folder);
  for (const char* name : EXISTING_NAMES) {
    const ReplaceResult created = fs.create_atomically(name, "new");
    EXPECT_EQ(created.error, EEXIST) << name;
  }
  EXPECT_EQ(folder.read("file"), "kept");
  EXPECT_EQ(folder.read("target"), "kept");
  EXPECT_EQ(fs.create_atomically("missing/new", "new").error, ENOENT);

  const ReplaceResult created = fs.create_atomically("./zev.lex", "entries\n");
  ASSERT_TRUE(created);
  EXPECT_EQ(folder.read("zev.lex"), "entries\n");
  FileIdentity now;
  ASSERT_TRUE(fs.identify("zev.lex", now));
  EXPECT_EQ(created.identity, now);
  // No temporary file is left, after a creation nor after a refusal, and
  // no link's target was made.
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(".")) names.insert(entry.path().filename().string());
  EXPECT_EQ(names, (std::set<std::string>{"file", "box", "target", "link", "dangling", "zev.lex"}));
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

// A move to a name that is free, never onto one that is taken: not a file,
// not a link, not even a dangling one, whose target stays uncreated.
TEST(PosixFileSystem, MoveNewNeverTakesAName) {
  TemporaryFolder folder;
  PosixFileSystem fs;
  folder.write("temp.tkd", "records");
  folder.write("taken", "old");
  ASSERT_EQ(symlink("target", "dangling"), 0);
  EXPECT_EQ(fs.move_new("temp.tkd", "taken").error, EEXIST);
  EXPECT_EQ(fs.move_new("temp.tkd", "dangling").error, EEXIST);
  EXPECT_EQ(fs.move_new("missing", "new").error, ENOENT);
  EXPECT_EQ(folder.read("taken"), "old");
  EXPECT_FALSE(folder.exists("target"));
  EXPECT_FALSE(folder.exists("new"));
  ASSERT_TRUE(fs.move_new("temp.tkd", "results.txt"));
  EXPECT_EQ(folder.read("results.txt"), "records");
  EXPECT_FALSE(folder.exists("temp.tkd"));
}

std::set<std::string> names_in(const std::string& folder) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) names.insert(entry.path().filename().string());
  return names;
}

// The temporary file has a name of its own: nothing planted under a fixed
// name is in the way or written through, and none is left behind.
TEST(PosixFileSystem, ReplacesAtomicallyOrNotAtAll) {
  TemporaryFolder folder;
  PosixFileSystem fs;
  folder.write("zev.lex", "old");
  folder.write("victim", "precious");
  ASSERT_EQ(symlink("victim", "zev.lex.tmp"), 0);
  ASSERT_EQ(mkdir("zev.lex.new", 0755), 0);
  EXPECT_EQ(fs.replace_atomically("zev.lex", "new").error, 0);
  EXPECT_EQ(folder.read("zev.lex"), "new");
  EXPECT_EQ(folder.read("victim"), "precious");
  EXPECT_EQ(names_in(folder.path()), (std::set<std::string>{"zev.lex", "victim", "zev.lex.tmp", "zev.lex.new"}));

  // A name too long for a temporary file beside it: nothing is created.
  const std::string long_name(250, 'x');
  folder.write(long_name, "old");
  EXPECT_EQ(fs.replace_atomically(long_name, "new").error, ENAMETOOLONG);
  EXPECT_EQ(folder.read(long_name), "old");
  EXPECT_EQ(names_in(folder.path()).size(), 5u);
}

// Only a regular file is replaced: a folder or a FIFO stays as it is.
TEST(PosixFileSystem, ReplacesOnlyARegularFile) {
  TemporaryFolder folder;
  PosixFileSystem fs;
  ASSERT_EQ(mkdir("box", 0755), 0);
  ASSERT_EQ(mkfifo("pipe", 0644), 0);
  ASSERT_EQ(symlink("pipe", "link"), 0);
  EXPECT_EQ(fs.replace_atomically("box", "new").error, EISDIR);
  EXPECT_EQ(fs.replace_atomically("pipe", "new").error, NOT_REGULAR_FILE);
  EXPECT_EQ(fs.replace_atomically("link", "new").error, NOT_REGULAR_FILE);
  EXPECT_EQ(names_in(folder.path()), (std::set<std::string>{"box", "pipe", "link"}));
  struct stat info;
  ASSERT_EQ(lstat("pipe", &info), 0);
  EXPECT_TRUE(S_ISFIFO(info.st_mode));
}

// A first file gets what any new file gets (0666 less the umask), not the
// 0600 of a private temporary file; an existing one keeps its own.
TEST(PosixFileSystem, ReplacingGivesANewFileTheUsualPermissions) {
  TemporaryFolder folder;
  PosixFileSystem fs;
  const mode_t previous = umask(027);
  const bool created = static_cast<bool>(fs.replace_atomically("zev.lex", "new"));
  folder.write("private", "old");
  const bool kept = chmod("private", 0600) == 0 && fs.replace_atomically("private", "new");
  umask(previous);
  ASSERT_TRUE(created);
  ASSERT_TRUE(kept);
  struct stat info;
  ASSERT_EQ(stat("zev.lex", &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0640u);
  ASSERT_EQ(stat("private", &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0600u);
}

// Opening without blocking: a FIFO with no writer, and a link to an endless
// device, are refused at once; a link to a regular file is fine.
TEST(PosixFileSystem, OpensOnlyARegularFileForItsWholeReading) {
  TemporaryFolder folder;
  PosixFileSystem fs;
  folder.write("zev.lex", "bytes");
  ASSERT_EQ(symlink("zev.lex", "link"), 0);
  ASSERT_EQ(mkdir("box", 0755), 0);
  ASSERT_EQ(mkfifo("pipe", 0644), 0);
  ASSERT_EQ(symlink("/dev/zero", "zero"), 0);
  const struct {
    const char* name;
    int error;
  } cases[] = {
      {"zev.lex", 0}, {"link", 0}, {"box", EISDIR}, {"pipe", NOT_REGULAR_FILE}, {"zero", NOT_REGULAR_FILE},
      {"missing", ENOENT},
  };
  for (const auto& c : cases) {
    std::string contents;
    FileIdentity read, now;
    EXPECT_EQ(read_regular_file(fs, c.name, contents, read).error, c.error) << c.name;
    if (c.error != 0) continue;
    EXPECT_EQ(contents, "bytes") << c.name;
    ASSERT_TRUE(fs.identify("zev.lex", now));
    EXPECT_EQ(read, now) << c.name;
  }
}

TEST(PosixFileSystem, AnIdentityChangesWhenTheFileDoes) {
  TemporaryFolder folder;
  PosixFileSystem fs;
  folder.write("zev.lex", "old");
  FileIdentity first, now;
  ASSERT_TRUE(fs.identify("zev.lex", first));
  ASSERT_TRUE(fs.identify("./zev.lex", now));
  EXPECT_EQ(first, now);

  auto appending = fs.open_for_appending("zev.lex").file;
  ASSERT_TRUE(appending && appending->append("er"));
  ASSERT_TRUE(fs.identify("zev.lex", now));
  EXPECT_NE(first, now) << "appended to";

  const ReplaceResult replaced = fs.replace_atomically("zev.lex", "older");
  ASSERT_TRUE(replaced);
  EXPECT_NE(replaced.identity, now) << "replaced by a file of the same size";
  ASSERT_TRUE(fs.identify("zev.lex", now));
  EXPECT_EQ(replaced.identity, now) << "the identity a replacement reports is the new file's";
  EXPECT_EQ(fs.identify("missing", now).error, ENOENT);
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
