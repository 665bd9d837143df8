#include "io/content_hash.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace dralvex {
namespace {

std::uint64_t hash_in_pieces(const std::string& bytes, std::size_t piece) {
  ContentHash hash;
  for (std::size_t at = 0; at < bytes.size(); at += piece) hash.add(std::string_view(bytes).substr(at, piece));
  return hash.value();
}

// A file is hashed a block at a time as it is read: any split of the same
// bytes gives the same value, and the count of them.
TEST(ContentHash, AnySplitOfTheSameBytesGivesTheSameValue) {
  std::string bytes;
  for (int i = 0; i < 1000; ++i) bytes += static_cast<char>(i * 37);
  const std::uint64_t whole = hash_in_pieces(bytes, bytes.size());
  for (const std::size_t piece : {1, 3, 7, 8, 9, 64, 999}) EXPECT_EQ(hash_in_pieces(bytes, piece), whole) << piece;
  ContentHash hash;
  hash.add(bytes);
  EXPECT_EQ(hash.length(), bytes.size());
}

// What a changed file can look like: a byte changed anywhere, bytes
// swapped, a NUL added at the end, or nothing at all against one NUL.
TEST(ContentHash, OtherBytesGiveOtherValues) {
  const std::string base = "\"old\", \"entry\", 1\n\"kept\", \"whole\", 2\n";
  std::vector<std::string> others = {"", std::string(1, '\0'), base + std::string(1, '\0'), base.substr(1)};
  for (std::size_t at = 0; at < base.size(); ++at) {
    std::string changed = base;
    changed[at] = static_cast<char>(changed[at] ^ 1);
    others.push_back(changed);
    if (at + 1 < base.size() && base[at] != base[at + 1]) {
      std::string swapped = base;
      std::swap(swapped[at], swapped[at + 1]);
      others.push_back(swapped);
    }
  }
  const std::uint64_t value = hash_in_pieces(base, base.size());
  for (const std::string& other : others) EXPECT_NE(hash_in_pieces(other, 5), value) << other;
  EXPECT_NE(hash_in_pieces("", 1), hash_in_pieces(std::string(1, '\0'), 1));
}

}  // namespace
}  // namespace dralvex
