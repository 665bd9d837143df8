#include "render/json_string.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace dralvex {
namespace {

TEST(JsonString, ValidUtf8StaysOtherBytesBecomeEscapes) {
  const struct {
    const char* name;
    std::string text;
    std::string json;
  } cases[] = {
      {"plain", "Qapla'", "\"Qapla'\""},
      {"quote and backslash", "a\"b\\c", "\"a\\\"b\\\\c\""},
      {"control bytes", std::string("\x01\x1f\x7f", 3), "\"\\u0001\\u001f\x7f\""},
      {"two, three and four bytes", "\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80", "\"\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80\""},
      {"a lone continuation byte", "a\x80z", "\"a\\u0080z\""},
      {"a lead byte without its continuation", "\xc3z", "\"\\u00c3z\""},
      {"a sequence cut by the end", "\xe2\x82", "\"\\u00e2\\u0082\""},
      {"an overlong form", "\xc0\xaf", "\"\\u00c0\\u00af\""},
      {"a surrogate", "\xed\xa0\x80", "\"\\u00ed\\u00a0\\u0080\""},
      {"above U+10FFFF", "\xf4\x90\x80\x80", "\"\\u00f4\\u0090\\u0080\\u0080\""},
      {"never a lead byte", "\xff\xfe", "\"\\u00ff\\u00fe\""},
      {"a quote after sixteen plain bytes", "0123456789abcdef\"", "\"0123456789abcdef\\\"\""},
      {"a control byte among the last eight", "0123456789\n", "\"0123456789\\u000a\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TextBuffer json;
    append_json_string(json, c.text);
    EXPECT_EQ(json.view(), c.json);
    EXPECT_TRUE(nlohmann::json::accept(json.view()));
  }
  TextBuffer empty;
  append_json_string(empty, std::string_view());  // a view of no bytes, its pointer null
  EXPECT_EQ(empty.view(), "\"\"");
}

// The inline path reads 16, 8 or 4 bytes at a time, in pieces that
// overlap: a byte that needs a look at any place of a text of any length
// is seen, and the string is the one the byte-by-byte loop writes. Each
// text is written where the room ends right after its worst case.
TEST(JsonString, EveryPlaceOfEveryLengthIsLookedAt) {
  const char special[] = {'"', '\\', '\x01', '\x1f', '\x80', '\xc3', '\xff'};
  std::string room(json_string_room(48) + 16, '#');
  for (std::size_t n = 0; n <= 48; ++n) {
    for (std::size_t at = 0; at <= n; ++at) {
      for (const char c : special) {
        std::string text(n, 'q');
        if (at < n) text[at] = c;
        SCOPED_TRACE(testing::Message() << n << " bytes, " << at);
        std::string expected(json_string_room(n), '\0');
        expected.resize(static_cast<std::size_t>(put_json_string_escaped(expected.data(), text) - expected.data()));
        room.assign(room.size(), '#');
        char* const first = room.data() + room.size() - 16 - json_string_room(n);
        const char* const end = put_json_string(first, text);
        EXPECT_EQ(std::string_view(first, static_cast<std::size_t>(end - first)), expected);
        EXPECT_EQ(room.substr(room.size() - 16), std::string(16, '#'));
        EXPECT_EQ(expected.size() == n + 2, at == n);
      }
    }
  }
}

}  // namespace
}  // namespace dralvex
