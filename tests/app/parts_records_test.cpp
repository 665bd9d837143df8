// The result records stay byte for byte what they were before the
// dictionary's classes and the grammar's rules and added readings came:
// for data/text.txt and every fuzz input, with the repository's lexicon and
// with the built-in words alone, -a's output has the length and FNV-1a
// digest that tests/data/make_parts_digests.py recorded from the program of
// that time. The grammar data is installed, so a mode that read it and let
// it change a record would be caught too.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "support/test_support.h"

namespace dralvex {
namespace {

std::uint64_t fnv1a64(const std::string& bytes) {
  std::uint64_t h = 0xCBF29CE484222325ull;
  for (const unsigned char c : bytes) {
    h ^= c;
    h *= 0x100000001B3ull;
  }
  return h;
}

TEST(PartsRecords, EveryInputGivesTheRecordsOfBefore) {
  const std::string source = DRALVEX_SOURCE;
  std::istringstream digests(testing::file_bytes(source + "/tests/data/parts_records.digests"));
  testing::TemporaryFolder empty;  // no zev.lex: "-" is the built-in words alone
  std::string lexicon, input;
  std::size_t bytes = 0, checked = 0;
  std::string digest;
  while (digests >> lexicon >> input >> bytes >> digest) {
    SCOPED_TRACE(lexicon + " " + input);
    testing::TestProgram test;
    test.program.installed_grammar = testing::data_file("lexicon-grammar.tsv");
    std::vector<std::string> args;
    if (lexicon != "-") args = {"-l", source + "/" + lexicon};
    args.insert(args.end(), {"-a", source + "/" + input});
    run_program(test.program, args);
    const std::string out = test.output();
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(fnv1a64(out)));
    EXPECT_EQ(out.size(), bytes);
    EXPECT_EQ(hex, digest);
    ++checked;
  }
  EXPECT_GT(checked, 300u);  // the file was read to its end
}

}  // namespace
}  // namespace dralvex
