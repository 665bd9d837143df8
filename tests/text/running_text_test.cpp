#include "text/running_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace dralvex {
namespace {

// Each call as "w:latin/written", "m:...", "o:..." or "c:written", runs of
// other bytes and the pieces of a cut run each joined into one.
struct Recorder {
  void word(std::string_view latin, std::string_view written) { add('w', latin, written); }
  void mark(std::string_view latin, std::string_view written) { add('m', latin, written); }
  void other(std::string_view latin, std::string_view written) {
    if (!calls.empty() && calls.back()[0] == 'o' && latin == written) {
      calls.back() += latin;
      return;
    }
    add('o', latin, written);
  }
  void cut(std::string_view written) {
    if (!calls.empty() && calls.back()[0] == 'c') {
      calls.back() += written;
      return;
    }
    calls.push_back("c:" + std::string(written));
  }
  void add(char kind, std::string_view latin, std::string_view written) {
    std::string call = std::string(1, kind) + ":" + std::string(latin);
    if (written != latin) call += "/" + std::string(written);
    calls.push_back(call);
  }
  std::vector<std::string> calls;
};

std::vector<std::string> cut(std::string_view text, std::size_t piece) {
  Recorder recorder;
  RunningText reader;
  for (std::size_t at = 0; at < text.size(); at += piece) reader.feed(text.substr(at, piece), recorder);
  reader.finish(recorder);
  return recorder.calls;
}

using Calls = std::vector<std::string>;

TEST(RunningText, WordsMarksAndWhatStandsBetween) {
  const std::string S = "\xEF\xA3\xA2", o = "\xEF\xA3\x9D", p = "\xEF\xA3\x9E";
  const std::string full_stop = "\xEF\xA3\xBE", four = "\xEF\xA3\xB4";
  const std::pair<std::string, Calls> cases[] = {
      {"vISop, Qapla'!\n", {"w:vISop", "m:,", "o: ", "w:Qapla'", "m:!", "o:\n"}},
      {"wej-loS 600 x", {"w:wej", "o:-", "w:loS", "o: 600 ", "w:x"}},
      {S + o + p + full_stop + four, {"w:Sop/" + S + o + p, "m:./" + full_stop, "o:4/" + four}},
      {"Q" + S + "\xEF\xA3\xAA", {"w:QS/Q" + S, "o:\xEF\xA3\xAA"}},   // U+F8EA is no pIqaD
      {"ab\xEF\xBB\xBF" "cd", {"w:ab", "o:\xEF\xBB\xBF", "w:cd"}},
      {"ab\xEF\xA3", {"w:ab", "o:\xEF\xA3"}},                          // cut short at the end
      {"\xC3\xA9t\xC3\xA9", {"o:\xC3\xA9", "w:t", "o:\xC3\xA9"}},
      // A word goes on past letters that end inside the piece when what
      // follows them may be read as a letter.
      {"Qapla\xE2\x80\x99 ghu\xEF\xA3\x9Dn", {"w:Qapla'/Qapla\xE2\x80\x99", "o: ", "w:ghuon/ghu\xEF\xA3\x9Dn"}},
  };
  for (const auto& [text, calls] : cases)
    for (const std::size_t piece : {std::size_t{1}, std::size_t{2}, std::size_t{100}})
      EXPECT_EQ(cut(text, piece), calls) << text << " in pieces of " << piece;
}

// A run of letters past the word's limit: the word is its first
// MAX_WORD_BYTES bytes as read (a pIqaD letter that would not fit whole is
// left out of it), handed on as soon as it is full; the rest of the run
// follows as written, and the next byte ends it.
TEST(RunningText, TheLettersOfALongRunPastItsWordFollowIt) {
  const std::string S = "\xEF\xA3\xA2", tlh = "\xEF\xA3\xA4";  // pIqaD S, and tlh: three Latin letters
  const std::string full(MAX_WORD_BYTES, 'q');
  const struct {
    const char* name;
    std::string text;
    Calls calls;
  } cases[] = {
      {"exactly full", full + " x", {"w:" + full, "o: ", "w:x"}},
      {"one letter more", full + "a x", {"w:" + full, "c:a", "o: ", "w:x"}},
      {"many more, and pIqaD in them", full + "ab" + S + "c.", {"w:" + full, "c:ab" + S + "c", "m:."}},
      {"a pIqaD letter that does not fit whole", std::string(MAX_WORD_BYTES - 2, 'q') + tlh + "Q",
       {"w:" + std::string(MAX_WORD_BYTES - 2, 'q'), "c:" + tlh + "Q"}},
      {"a typographic apostrophe past it", full + "\xE2\x80\x99" "a", {"w:" + full, "c:\xE2\x80\x99" "a"}},
  };
  for (const auto& c : cases)
    for (const std::size_t piece : {std::size_t{1}, std::size_t{3}, std::size_t{65536}})
      EXPECT_EQ(cut(c.text, piece), c.calls) << c.name << " in pieces of " << piece;
}

// A run of letters ends at the first byte that is none, whatever that byte
// is and wherever it stands among the bytes read at once.
TEST(RunningText, ARunOfLettersEndsAtTheFirstByteThatIsNone) {
  const std::string letters = "azAZ'qQ'tlhIngan'a'";
  for (int c = 0; c < 256; ++c) {
    const bool letter = RUNNING_BYTES[static_cast<std::size_t>(c)] == RunningByte::Letter;
    for (std::size_t at = 0; at < letters.size(); ++at) {
      std::string text = letters;
      text[at] = static_cast<char>(c);
      const std::size_t expected = letter ? text.size() : at;
      EXPECT_EQ(static_cast<std::size_t>(letters_end(text.data(), text.data() + text.size()) - text.data()), expected)
          << "byte " << c << " at " << at;
    }
  }
}

}  // namespace
}  // namespace dralvex
