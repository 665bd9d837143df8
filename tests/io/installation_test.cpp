#include "io/installation.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace dralvex {
namespace {

TEST(BesideProgram, IsTakenFromTheRunningProgramsOwnFolder) {
  // Named beside itself, the running program is found as itself, wherever
  // the current folder is.
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe");
  const std::string path = beside_program(self.filename().string());
  ASSERT_FALSE(path.empty());
  EXPECT_EQ(path.front(), '/');
  EXPECT_TRUE(std::filesystem::equivalent(path, "/proc/self/exe"));
  EXPECT_TRUE(std::filesystem::equivalent(beside_program("../" + self.parent_path().filename().string()),
                                          self.parent_path()));
}

}  // namespace
}  // namespace dralvex
