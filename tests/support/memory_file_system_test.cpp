// The in-memory file system that the in-process tests run the program on:
// its fault switches must fail exactly what they name, and nothing else.
#include "support/memory_file_system.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace dralvex {
namespace {

using Operation = MemoryFileSystem::Operation;

// Runs `operation` on `path` once and returns its errno value (0 when it worked).
int attempt(MemoryFileSystem& fs, Operation operation, const std::string& path) {
  FileIdentity identity;
  std::string contents;
  switch (operation) {
    case Operation::OpenForReading: return fs.open_for_reading(path).error;
    // A refused open comes back here just like a failed read, because read_regular_file does both.
    // That is why NEEDS pairs OpenForReading with Read.
    case Operation::Read: return read_regular_file(fs, path, contents, identity).error;
    case Operation::Identify: return fs.identify(path, identity).error;
    case Operation::OpenForAppending: return fs.open_for_appending(path).error;
    case Operation::CreateNew: return fs.create_new(path).error;
    case Operation::Lock: return fs.lock_for_replacing(path).error;
    // Opening and appending are two steps with one result: if the open fails there is no file to
    // append to, and its error is returned instead. When it works, the file is one "+" longer.
    case Operation::Append: {
      auto opened = fs.open_for_appending(path);
      return opened.file ? opened.file->append("+").error : opened.error;
    }
    // Replace and Rename are both tried through a whole replacement, so a fault on either one
    // makes this call fail. NEEDS therefore lists the pair in both directions.
    case Operation::Replace:
    case Operation::Rename: return fs.replace_atomically(path, "new").error;
    case Operation::Move: {
      // After a successful move the file is moved back, so that later attempts in the same test
      // still find it under `path`.
      const int error = fs.move_new(path, path + ".moved").error;
      if (error == 0) fs.move_new(path + ".moved", path);
      return error;
    }
    case Operation::Remove: return fs.remove_file(path).error;
  }
  // Reached only by a value outside the enumeration. No errno value is negative, so a comparison
  // with an expected error or with 0 fails.
  return -1;
}

// Pairs whose second operation cannot be tried without the first.
constexpr std::pair<Operation, Operation> NEEDS[] = {
    {Operation::OpenForReading, Operation::Read},
    {Operation::OpenForAppending, Operation::Append},
    {Operation::Replace, Operation::Rename},
    {Operation::Rename, Operation::Replace},
};

// The order matters: `first` is the operation with the fault, `then` the one about to be tried. A
// fault on Read, for example, must leave OpenForReading working, so needs(Read, OpenForReading) is
// false.
bool needs(Operation first, Operation then) {
  for (const auto& pair : NEEDS)
    if (pair.first == first && pair.second == then) return true;
  return false;
}

// Searching backwards from position 0 can match only at the start, so this is a prefix test:
// "zev.lex.tmp1" belongs to "zev.lex", while "zev.lex" itself does not.
bool is_temporary_of(const std::string& name, const std::string& path) { return name.rfind(path + ".tmp", 0) == 0; }

// Each round sets one fault on a new file system and checks the failure, the untouched files, the
// other name, the other operations and finally the switching off. CreateNew is not among the
// cases, because both names exist already and it would be refused without a fault.
TEST(MemoryFileSystem, AFaultFailsOneOperationOnOneNameAndChangesNothing) {
  const struct {
    Operation operation;
    int error;
  } cases[] = {
      {Operation::OpenForReading, EACCES}, {Operation::Read, EIO},  {Operation::Identify, ELOOP},
      {Operation::OpenForAppending, EROFS}, {Operation::Append, EIO}, {Operation::Replace, EACCES},
      {Operation::Rename, EXDEV},           {Operation::Move, EXDEV},  {Operation::Remove, EBUSY},
  };
  const std::map<std::string, std::string> before = {{"zev.lex", "old"}, {"other", "old"}};
  for (const auto& c : cases) {
    const int which = static_cast<int>(c.operation);
    MemoryFileSystem fs;
    fs.files = before;
    fs.fail(c.operation, "zev.lex", c.error);
    EXPECT_EQ(attempt(fs, c.operation, "zev.lex"), c.error) << which;
    // The whole map is compared, so a temporary file left behind would fail this as well as a
    // changed byte.
    EXPECT_EQ(fs.files, before) << which;
    EXPECT_TRUE(fs.replaced.empty()) << which;
    // A replacement that fails at its rename has already made a temporary file, and removing that
    // is recorded too. No other removal may appear.
    for (const std::string& name : fs.removed) EXPECT_TRUE(is_temporary_of(name, "zev.lex")) << which << ": " << name;
    EXPECT_EQ(attempt(fs, c.operation, "zev.lex"), c.error) << which << ": the switch stays on";
    // This attempt works and so may change "other" or remove it, which is why it comes after the
    // comparison with `before`.
    EXPECT_EQ(attempt(fs, c.operation, "other"), 0) << which << ": another name";
    // The other operations still work, unless they cannot be tried without it.
    for (const auto& other : cases) {
      // Remove is left out because it would take "zev.lex" away, and the attempts after it need
      // the file.
      if (other.operation == c.operation || other.operation == Operation::Remove) continue;
      if (needs(c.operation, other.operation)) continue;
      EXPECT_EQ(attempt(fs, other.operation, "zev.lex"), 0) << which << " then " << static_cast<int>(other.operation);
    }
    // An error of 0 switches the fault off. The attempt that follows shows that the file survived
    // everything before it.
    fs.fail(c.operation, "zev.lex", 0);
    EXPECT_EQ(attempt(fs, c.operation, "zev.lex"), 0) << which << ": switched off";
  }
}

TEST(MemoryFileSystem, AnAppendFaultReachesAFileOpenedBeforeIt) {
  MemoryFileSystem fs;
  auto log = fs.open_for_appending("temp.tkd").file;
  ASSERT_TRUE(log);
  EXPECT_EQ(log->append("one").error, 0);
  // The fault is set after the file was opened, so it has to be looked up at each append and not
  // once at the opening.
  fs.fail(Operation::Append, "temp.tkd", EIO);
  EXPECT_EQ(log->append("two").error, EIO);
  EXPECT_EQ(fs.files["temp.tkd"], "one");
}

// Creating a new file: refused for any existing name, switched off by a
// fault, and then the file is empty and takes appends like any other.
TEST(MemoryFileSystem, CreateNewMakesOnlyFilesThatDidNotExist) {
  MemoryFileSystem fs;
  fs.files = {{"temp.tkd", "left over"}};
  EXPECT_EQ(attempt(fs, Operation::CreateNew, "temp.tkd"), EEXIST);
  EXPECT_EQ(fs.files["temp.tkd"], "left over");

  fs.fail(Operation::CreateNew, "new.tkd", EACCES);
  EXPECT_EQ(attempt(fs, Operation::CreateNew, "new.tkd"), EACCES);
  // Counting does not add the name to the map, as the subscript operator would.
  EXPECT_EQ(fs.files.count("new.tkd"), 0u);
  EXPECT_EQ(attempt(fs, Operation::OpenForAppending, "new.tkd"), 0) << "only the creation fails";
  // Opening for appending has made the file, so it must go again, or the creation below would be
  // refused with EEXIST.
  fs.files.erase("new.tkd");
  fs.fail(Operation::CreateNew, "new.tkd", 0);

  auto created = fs.create_new("new.tkd").file;
  ASSERT_TRUE(created);
  EXPECT_EQ(fs.files["new.tkd"], "");
  EXPECT_EQ(attempt(fs, Operation::CreateNew, "new.tkd"), EEXIST) << "a second creation";
  EXPECT_TRUE(created->append("record"));
  // A file from create_new must obey the append fault of its name just like one from
  // open_for_appending.
  fs.fail(Operation::Append, "new.tkd", EIO);
  EXPECT_EQ(created->append("more").error, EIO);
  EXPECT_EQ(fs.files["new.tkd"], "record");
}

// Cutting back drops what was appended since the opening, and gives no room
// back on a full disk.
TEST(MemoryFileSystem, CutBackRestoresTheLengthAtOpening) {
  MemoryFileSystem fs;
  fs.files = {{"results.txt", "old\n"}};
  // The budget counts bytes written from now on, not the four already there. Of the seven bytes
  // appended next, six fit and stay in the file although the append reports ENOSPC.
  fs.limit_writes(6);
  auto results = fs.open_for_appending("results.txt").file;
  ASSERT_TRUE(results);
  EXPECT_EQ(results->append("1234567").error, ENOSPC);
  EXPECT_EQ(fs.files["results.txt"], "old\n123456");
  EXPECT_TRUE(results->cut_back());
  EXPECT_EQ(fs.files["results.txt"], "old\n");
  // The six bytes cut off stay spent, so not even one more byte fits.
  EXPECT_EQ(results->append("x").error, ENOSPC);

  // Creating a file takes no bytes, so it works on the full disk. Its length at opening is 0, and
  // cutting back to that is a success.
  auto created = fs.create_new("temp.tkd").file;
  ASSERT_TRUE(created);
  EXPECT_TRUE(created->cut_back());
  EXPECT_EQ(fs.files["temp.tkd"], "");
}

TEST(MemoryFileSystem, MissingFilesReportENOENT) {
  MemoryFileSystem fs;
  EXPECT_EQ(fs.open_for_reading("missing").error, ENOENT);
  EXPECT_EQ(fs.remove_file("missing").error, ENOENT);
  // A failed open or removal must not leave an entry for the name behind.
  EXPECT_TRUE(fs.files.empty());
  EXPECT_TRUE(fs.removed.empty());
}

// A full disk: appends write what fits, replacements all or nothing.
TEST(MemoryFileSystem, WritesPastTheBudgetFailWithENOSPC) {
  MemoryFileSystem fs;
  fs.files["zev.lex"] = "old";
  // One budget covers all files. "1234" leaves 6, the refused "1234567" spends nothing, "abc"
  // leaves 3, and of "56789" only "567" is written, which leaves 0.
  fs.limit_writes(10);
  auto log = fs.open_for_appending("temp.tkd").file;
  ASSERT_TRUE(log);
  EXPECT_EQ(log->append("1234").error, 0);
  EXPECT_EQ(fs.replace_atomically("zev.lex", "1234567").error, ENOSPC);
  EXPECT_EQ(fs.files["zev.lex"], "old");
  EXPECT_EQ(fs.replace_atomically("zev.lex", "abc").error, 0);
  EXPECT_EQ(fs.files["zev.lex"], "abc");
  EXPECT_EQ(log->append("56789").error, ENOSPC);
  EXPECT_EQ(fs.files["temp.tkd"], "1234567");
  EXPECT_EQ(log->append("x").error, ENOSPC);
  // Writing no bytes needs no room, so empty appends and empty replacements still work with the
  // budget used up.
  EXPECT_EQ(log->append("").error, 0);
  EXPECT_EQ(fs.replace_atomically("zev.lex", "").error, 0);
  EXPECT_EQ(fs.remove_file("temp.tkd").error, 0);
  EXPECT_EQ(fs.replace_atomically("zev.lex", "y").error, ENOSPC) << "removing gives no room back";
  EXPECT_EQ(fs.files["zev.lex"], "");
}

TEST(MemoryFileSystem, RecordsWhatWasRemovedAndReplacedInOrder) {
  MemoryFileSystem fs;
  fs.files = {{"temp.tkd", "log"}, {"other", "x"}};
  // The names here keep their "./", since the lists record names exactly as the caller gave them.
  fs.fail(Operation::Replace, "./locked.lex", EACCES);
  ASSERT_TRUE(fs.replace_atomically("./temp.lex", "a"));
  ASSERT_FALSE(fs.replace_atomically("./locked.lex", "a"));
  ASSERT_TRUE(fs.remove_file("temp.tkd"));
  ASSERT_FALSE(fs.remove_file("temp.tkd"));
  ASSERT_TRUE(fs.replace_atomically("./zev.lex", "b"));
  ASSERT_TRUE(fs.replace_atomically("./temp.lex", "c"));
  ASSERT_TRUE(fs.remove_file("other"));
  // Only successes are listed, in order and with repeats: "./temp.lex" stands twice, while the
  // refused replacement and the second removal of "temp.tkd" are absent.
  EXPECT_EQ(fs.replaced, (std::vector<std::string>{"./temp.lex", "./zev.lex", "./temp.lex"}));
  EXPECT_EQ(fs.removed, (std::vector<std::string>{"temp.tkd", "other"}));
}

// A replacement goes through a temporary file of its own name: after a
// failure at any step it is gone, the old file whole; after a success only
// the new file is there.
TEST(MemoryFileSystem, AReplacementsTemporaryFileIsRemovedAfterAFailure) {
  const struct {
    const char* name;
    void (*arrange)(MemoryFileSystem& fs);
    int error;
  } cases[] = {
      {"no room at all", [](MemoryFileSystem& fs) { fs.limit_writes(0); }, ENOSPC},
      {"room for part of it", [](MemoryFileSystem& fs) { fs.limit_writes(3); }, ENOSPC},
      {"the rename refused", [](MemoryFileSystem& fs) { fs.fail(Operation::Rename, "zev.lex", EXDEV); }, EXDEV},
  };
  for (const auto& c : cases) {
    MemoryFileSystem fs;
    // The name "zev.lex.tmp1" is taken beforehand, so a replacement has to pick another temporary
    // name and must neither overwrite nor remove this file.
    fs.files = {{"zev.lex", "old"}, {"zev.lex.tmp1", "someone else's"}};
    c.arrange(fs);
    EXPECT_EQ(fs.replace_atomically("zev.lex", "new bytes").error, c.error) << c.name;
    EXPECT_EQ(fs.files, (std::map<std::string, std::string>{{"zev.lex", "old"}, {"zev.lex.tmp1", "someone else's"}}))
        << c.name;
    // Exactly one removal is expected even with no room at all, so the temporary file is created
    // before its first byte is written.
    ASSERT_EQ(fs.removed.size(), 1u) << c.name;
    EXPECT_TRUE(is_temporary_of(fs.removed[0], "zev.lex")) << c.name;
    EXPECT_NE(fs.removed[0], "zev.lex.tmp1") << c.name << ": an existing file is never the temporary one";
    EXPECT_TRUE(fs.replaced.empty()) << c.name;
  }
  MemoryFileSystem fs;
  fs.files = {{"zev.lex", "old"}};
  // "new bytes" is nine bytes long, so the budget is used up exactly and the replacement must
  // still succeed.
  fs.limit_writes(9);
  EXPECT_TRUE(fs.replace_atomically("zev.lex", "new bytes")) << "exactly the room there is";
  EXPECT_EQ(fs.files, (std::map<std::string, std::string>{{"zev.lex", "new bytes"}}));
  EXPECT_TRUE(fs.removed.empty());
}

TEST(MemoryFileSystem, AnIdentityChangesWithTheBytes) {
  MemoryFileSystem fs;
  fs.files = {{"zev.lex", "old"}, {"other", "old"}};
  FileIdentity opened, now, other;
  ASSERT_TRUE(fs.open_regular_file("zev.lex", opened).file);
  ASSERT_TRUE(fs.identify("zev.lex", now));
  ASSERT_TRUE(fs.identify("other", other));
  EXPECT_EQ(opened, now);
  // Both files hold "old", so the bytes alone cannot make up an identity.
  EXPECT_NE(now, other) << "another file";

  const ReplaceResult replaced = fs.replace_atomically("zev.lex", "new");
  ASSERT_TRUE(replaced);
  ASSERT_TRUE(fs.identify("zev.lex", now));
  // The result of a replacement carries the identity of the new file, so a caller need not ask for
  // it again and risk seeing a later change.
  EXPECT_EQ(replaced.identity, now);
  EXPECT_NE(now, opened);
  // The map is changed directly here, past all the operations, and the identity must still differ.
  fs.files["zev.lex"] = "new!";
  ASSERT_TRUE(fs.identify("zev.lex", now));
  EXPECT_NE(now, replaced.identity);
  EXPECT_EQ(fs.identify("missing", now).error, ENOENT);
}

// A read that ends early is a failure, never the whole file.
TEST(MemoryFileSystem, ARegularFileReadInFullOrNotAtAll) {
  MemoryFileSystem fs;
  fs.files = {{"zev.lex", "old"}};
  std::string contents;
  FileIdentity identity;
  ASSERT_TRUE(read_regular_file(fs, "zev.lex", contents, identity));
  EXPECT_EQ(contents, "old");
  EXPECT_EQ(identity.size, 3);
  PageBlock block;
  std::size_t size = 0;
  ASSERT_TRUE(read_regular_file(fs, "zev.lex", block, size, identity));
  EXPECT_EQ(std::string_view(block.get(), size), "old");
  fs.fail(Operation::Read, "zev.lex", EIO);
  EXPECT_EQ(read_regular_file(fs, "zev.lex", contents, identity).error, EIO);
  // `contents` held "old" from the read before. A failure has to empty it, so that a caller cannot
  // take old bytes for new ones.
  EXPECT_EQ(contents, "");
  EXPECT_EQ(read_regular_file(fs, "zev.lex", block, size, identity).error, EIO);
  EXPECT_EQ(size, 0u);
  // NOT_REGULAR_FILE travels in the same error field as errno values, so error_text has to know it
  // as well as the system's own codes.
  fs.fail(Operation::OpenForReading, "zev.lex", NOT_REGULAR_FILE);
  EXPECT_EQ(read_regular_file(fs, "zev.lex", contents, identity).error, NOT_REGULAR_FILE);
  EXPECT_EQ(error_text(NOT_REGULAR_FILE), "not a regular file");
  EXPECT_EQ(error_text(EACCES), "Permission denied");
}

}  // namespace
}  // namespace dralvex
