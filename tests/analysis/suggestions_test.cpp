/*
 * Checks the Suggester, which offers corrected spellings for a misspelt word, and
 * orthography_fix(), which puts letters into their proper case and form. The main test runs it
 * beside a slow reference that builds the candidate spellings, analyses them in full and ranks
 * them, and demands the same list in the same order. The reference tries case fixes first and
 * single edits only if places are left. Smaller tests fix the first suggestion for common slips,
 * the ranking, empty results and words appended later.
 */
#include "analysis/suggestions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <tuple>
#include <unordered_set>
#include <vector>

#include "analysis/analyzer.h"
#include "analysis/klingon_letters.h"
#include "io/file_system.h"
#include "lexicon/lexicon.h"
#include "lexicon/lexicon_file.h"
#include "support/test_support.h"

namespace dralvex {
namespace {

using Spellings = std::vector<std::string>;

const Lexicon& full_lexicon() {
  // Loaded on first use and shared by the tests of this process, since loading is too much work to
  // repeat per test. It is never deleted, so no order of destruction at exit matters.
  static const Lexicon* lexicon = [] {
    auto* made = new Lexicon;
    PosixFileSystem fs;
    LexiconFile(testing::full_lexicon_file(), "full.lex").load(*made, fs);
    return made;
  }();
  return *lexicon;
}

// The search the suggester's walk must agree with: every spelling one edit
// away built and analysed in full, with the same ranking.
class ExhaustiveSuggester {
 public:
  explicit ExhaustiveSuggester(const Lexicon& lexicon) : analyzer_(lexicon) {}

  Spellings suggest(std::string_view word) {
    // The lists belong to one word. Spellings left in tried_ from an earlier word would be skipped
    // as already analysed.
    candidates_.clear();
    found_.clear();
    tried_.clear();
    word_ = word;
    if (word.size() > MAX_SUGGESTED_WORD) return {};
    const std::string fixed = orthography_fix(word);
    std::vector<std::size_t> qs;
    // Only the first five q or Q are collected, which limits the loop below to 2^5 = 32 spellings.
    for (std::size_t i = 0; i < fixed.size() && qs.size() < 5; ++i)
      if (fixed[i] == 'q' || fixed[i] == 'Q') qs.push_back(i);
    // Each bit of flips says whether one collected q changes case; 0 keeps the fixed spelling. For
    // "qapla'" there is one q: flips 0 gives the word itself, which add() drops, and flips 1 gives
    // "Qapla'".
    for (std::size_t flips = 0; flips < (std::size_t{1} << qs.size()); ++flips) {
      std::string spelling = fixed;
      for (std::size_t bit = 0; bit < qs.size(); ++bit)
        if (flips & (std::size_t{1} << bit)) spelling[qs[bit]] = spelling[qs[bit]] == 'q' ? 'Q' : 'q';
      add(std::move(spelling), Fix::Orthography);
    }
    keep_found(0);
    if (found_.size() < MAX_SUGGESTIONS) {
      // Marks where the edits begin, so that the second keep_found() does not go over the
      // spellings already handled and partly moved away.
      const std::size_t edits = candidates_.size();
      // The edits start from the fixed spelling alone, not from its q/Q variants.
      add_edits(fixed);
      keep_found(edits);
    }
    // The kind of fix weighs most, then single stems before compounds (false sorts before true),
    // then byte order. Spellings in found_ are distinct, so there are no ties and the order is
    // fully determined.
    std::sort(found_.begin(), found_.end(), [](const Candidate& a, const Candidate& b) {
      return std::tie(a.fix, a.compound, a.spelling) < std::tie(b.fix, b.compound, b.spelling);
    });
    Spellings out;
    for (std::size_t i = 0; i < found_.size() && i < MAX_SUGGESTIONS; ++i) out.push_back(found_[i].spelling);
    return out;
  }

 private:
  struct Candidate {
    std::string spelling;
    Fix fix;
    bool compound = false;
  };

  void add(std::string spelling, Fix fix) {
    // Spellings under two bytes are not candidates, and neither is the word as it was given.
    if (spelling.size() < 2 || spelling == word_) return;
    candidates_.push_back({std::move(spelling), fix});
  }

  void add_edits(std::string_view word) {
    std::vector<std::string_view> units;
    // Cuts the word into letters rather than bytes, so that one edit treats ng as a unit.
    // letter_length() must return at least 1, or this loop would not end.
    for (std::string_view rest = word; !rest.empty(); rest.remove_prefix(units.back().size()))
      units.push_back(rest.substr(0, letter_length(rest)));
    auto each_unit = [&](auto&& edit) {
      std::size_t offset = 0;
      // Runs one step past the last letter, with an empty here, so that an insertion can also go
      // at the end. The other edits have to skip that step.
      for (std::size_t i = 0; i <= units.size(); ++i) {
        const std::string_view here = i < units.size() ? units[i] : std::string_view();
        edit(i, word.substr(0, offset), here, word.substr(offset + here.size()));
        offset += here.size();
      }
    };
    // The order of these four passes matters: keep_found() analyses a spelling only the first
    // time, so one that can be reached in two ways keeps the fix of the earlier pass.
    each_unit([&](std::size_t, std::string_view before, std::string_view here, std::string_view after) {
      for (const std::string_view letter : KLINGON_LETTERS)
        add(std::string(before).append(letter).append(here).append(after), Fix::Insertion);
    });
    each_unit([&](std::size_t, std::string_view before, std::string_view here, std::string_view after) {
      if (!here.empty()) add(std::string(before).append(after), Fix::Deletion);
    });
    each_unit([&](std::size_t, std::string_view before, std::string_view here, std::string_view after) {
      if (here.empty()) return;
      for (const std::string_view letter : KLINGON_LETTERS)
        if (letter != here) add(std::string(before).append(letter).append(after), Fix::Replacement);
    });
    each_unit([&](std::size_t i, std::string_view before, std::string_view here, std::string_view after) {
      // The last letter has no right neighbour, and swapping two equal letters would change
      // nothing.
      if (i + 1 >= units.size() || units[i + 1] == here) return;
      const std::string_view next = units[i + 1];
      // after still begins with the neighbour, so that is cut off. In "Qpala'" at the p, before is
      // "Q", next is "a" and after is "ala'", which gives "Q" + "a" + "p" + "la'" = "Qapla'".
      add(std::string(before).append(next).append(here).append(after.substr(next.size())), Fix::Swap);
    });
  }

  // Whether a spelling has a reading, and whether its best one is a compound.
  struct Verdict : ReadingSink {
    // Readings with and without a warning are counted apart, because keep_found() looks at the
    // warned ones only when there is no clean one.
    bool clean = false, clean_single = false, warned = false, warned_single = false;
    void take(const Reading& reading) override {
      if (reading.kind == NotFound) return;
      const bool single = reading.kind != Compound;
      (reading.warning ? warned : clean) = true;
      bool& any_single = reading.warning ? warned_single : clean_single;
      any_single = any_single || single;
    }
  };

  void keep_found(std::size_t first) {
    for (auto it = candidates_.begin() + static_cast<std::ptrdiff_t>(first); it != candidates_.end(); ++it) {
      // Failed spellings stay in the set too, so an edit that repeats one of them costs no second
      // analysis.
      if (!tried_.insert(it->spelling).second) continue;
      Verdict verdict;
      analyzer_.analyze(it->spelling, verdict);
      if (!verdict.clean && !verdict.warned) continue;
      // It counts as a compound only if no reading of the better group is a single stem. A clean
      // compound beside a warned single stem is therefore still a compound.
      it->compound = verdict.clean ? !verdict.clean_single : !verdict.warned_single;
      found_.push_back(std::move(*it));
    }
  }

  Analyzer analyzer_;
  std::string word_;
  std::vector<Candidate> candidates_;
  std::vector<Candidate> found_;
  std::unordered_set<std::string> tried_;
};

// Misspelt words: a word of data/text.txt with one random edit of a
// Klingon letter, some of them in the wrong case, or made-up words of
// random letters; `seed` picks the words.
std::vector<std::string> misspelt_words(std::size_t count, unsigned seed) {
  // Read once and then shared by later calls. Repeated words are kept, so frequent words are
  // picked more often.
  static const std::vector<std::string> text_words = [] {
    std::string text;
    PosixFileSystem fs;
    EXPECT_TRUE(read_whole_file(fs, testing::data_file("text.txt"), text));
    std::vector<std::string> words;
    std::string word;
    for (const char c : text + " ") {
      if (c == ' ' || c == '\n' || c == '\t' || c == '.' || c == ',' || c == '!' || c == '?') {
        if (word.size() >= 2) words.push_back(word);
        word.clear();
      } else {
        word += c;
      }
    }
    return words;
  }();
  std::mt19937 random(seed);
  auto pick = [&random](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(random); };
  auto letter = [&] { return std::string(KLINGON_LETTERS[pick(std::size(KLINGON_LETTERS))]); };
  std::vector<std::string> words;
  while (words.size() < count) {
    std::string word;
    if (pick(4) == 0) {
      for (std::size_t n = 1 + pick(8); n > 0; --n) word += letter();
    } else {
      word = text_words[pick(text_words.size())];
      std::vector<std::size_t> starts;
      for (std::size_t at = 0; at < word.size(); at += letter_length(std::string_view(word).substr(at)))
        starts.push_back(at);
      // The end of the word closes the list, so starts[unit + 1] exists for each letter.
      // "tlhIngan" gives 0, 3, 4, 6, 7 and 8; letter 2 is ng, at 4 with length 2. The pick below
      // leaves out this last entry.
      starts.push_back(word.size());
      const std::size_t unit = pick(starts.size() - 1);
      const std::size_t at = starts[unit], length = starts[unit + 1] - at;
      switch (pick(4)) {
        case 0: word.insert(at, letter()); break;
        case 1: word.erase(at, length); break;
        case 2: word.replace(at, length, letter()); break;
        default:
          // A swap needs a following letter; if the last one was picked, the word stays as it is.
          if (unit + 2 < starts.size()) {
            const std::string next = word.substr(starts[unit + 1], starts[unit + 2] - starts[unit + 1]);
            word.replace(at, length + next.size(), next + word.substr(at, length));
          }
      }
      // One word in ten is put into lower case, which also wipes out the difference between q and
      // Q.
      if (pick(10) == 0)
        for (char& c : word) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    }
    // An erased letter can leave less than two bytes; such a word is dropped and the loop draws
    // another.
    if (word.size() >= 2) words.push_back(word);
  }
  return words;
}

// The walk against the exhaustive search, over 100,000 misspelt words in
// ten parts that run side by side.
class WalkAgainstExhaustiveSearch : public ::testing::TestWithParam<unsigned> {};

TEST_P(WalkAgainstExhaustiveSearch, SameSuggestionsInTheSameOrder) {
  Suggester walk(full_lexicon());
  ExhaustiveSuggester reference(full_lexicon());
  int differences = 0;
  for (const std::string& word : misspelt_words(10000, GetParam())) {
    const Spellings expected = reference.suggest(word);
    const Spellings& found = walk.suggest(word);
    if (found == expected) continue;
    // Only the first ten differences are printed, to keep a broken run readable; the count below
    // still covers them all.
    if (++differences <= 10) ADD_FAILURE() << word << ": " << ::testing::PrintToString(found) << " instead of "
                                           << ::testing::PrintToString(expected);
  }
  EXPECT_EQ(differences, 0);
}

// Range leaves out its end, so the seeds are 0 to 9, one for each part.
INSTANTIATE_TEST_SUITE_P(Parts, WalkAgainstExhaustiveSearch, ::testing::Range(0u, 10u));

TEST(OrthographyFix, EachLetterInItsOneCase) {
  // A typographic apostrophe takes two or three bytes and becomes one, so the result can be
  // shorter than the input: "Qapla" with the three-byte one goes from 8 bytes to 6. One literal is
  // split before its e, which would otherwise be read as another hex digit of the escape.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"qapla'", "qapla'"},                // q and Q are both letters: left as written
      {"tlhingan", "tlhIngan"},
      {"TLHINGAN", "tlhIngan"},
      {"heghlu'meh", "Heghlu'meH"},
      {"HEGHLU'MEH", "Heghlu'meH"},
      {"CHAL", "chal"},
      {"ngHa'", "ngHa'"},                   // ng, then H: already right
      {"Qapla\xE2\x80\x99", "Qapla'"},     // ’
      {"\xE2\x80\x98""e\xCA\xBC", "'e'"},  // ‘ and ʼ
      {"Qapla`", "Qapla'"},
      {"Qapla\xC2\xB4", "Qapla'"},         // ´
      {"xyz123", "xyz123"},                // no letter of another case
      {"d\xC3\xA9", "D\xC3\xA9"},          // other characters stay whole
  };
  for (const auto& [word, fixed] : cases) EXPECT_EQ(orthography_fix(word), fixed) << word;
}

TEST(Suggester, FirstSuggestionOfCommonMisspellings) {
  Suggester suggester(full_lexicon());
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"qapla'", "Qapla'"},                   // q/Q tried both ways
      {"heghlu'meh", "Heghlu'meH"},           // cases
      {"tlhingan", "tlhIngan"},
      {"Qapla", "Qapla'"},                    // the apostrophe added
      {"Qapla\xE2\x80\x99", "Qapla'"},        // a typographic apostrophe
      {"Heghlumeh", "Heghlu'meH"},            // cases, then one edit
      {"Qpala'", "Qapla'"},                   // two neighbours swapped
      {"Qaplaa'", "Qapla'"},                  // a letter too many
      {"tlhIgnan", "tlhIngan"},               // ng is one letter
      {"tlhngan", "tlhIngan"},                // a letter missing
      {"vISopp", "vISop"},
  };
  for (const auto& [word, first] : cases) {
    const Spellings& found = suggester.suggest(word);
    // Must end the test when nothing was found, because front() on an empty vector is undefined.
    ASSERT_FALSE(found.empty()) << word;
    EXPECT_EQ(found.front(), first) << word;
    EXPECT_LE(found.size(), MAX_SUGGESTIONS);
  }
}

TEST(Suggester, RankedByFixThenSingleStemThenByteOrder) {
  // The built-in words and two more; pa' is a built-in noun, so paqpa' is a
  // compound, while paqpu' is paq with a suffix.
  Lexicon lexicon;
  lexicon.append("paqx", "x", Noun);
  lexicon.append("Qapla'", "success", Noun);
  Suggester suggester(lexicon);
  // The fix outweighs the compound: "paqpaqx" is a compound but comes first for "paqpax" as an
  // insertion. Among the replacements for "paqpo'", the single stems follow byte order, m before p
  // before v, and the compound "paqpa'" comes last although its a sorts before u.
  const std::pair<std::string_view, Spellings> cases[] = {
      {"paqpo'", {"paqmo'", "paqpu'", "paqvo'", "paqpa'"}},  // single stems first, then the compound
      {"paqpax", {"paqpaqx", "paqpa'", "paqpaq"}},           // the insertion before the replacements
      {"paqxpaq", {"paqpaq", "paqxDaq", "paqxpa'"}},         // the deletion first
      {"qapla'", {"Qapla'"}},                                 // the orthography first
      {"Qpala'", {"Qapla'"}},
  };
  for (const auto& [word, expected] : cases) EXPECT_EQ(suggester.suggest(word), expected) << word;
}

TEST(Suggester, NothingNearGivesNothing) {
  Suggester suggester(full_lexicon());
  EXPECT_TRUE(suggester.suggest("xxxxxxxxxxzzzz").empty());
  // Five bytes over MAX_SUGGESTED_WORD; the reference search likewise returns nothing for a word
  // above that length.
  EXPECT_TRUE(suggester.suggest(std::string(MAX_SUGGESTED_WORD, 'a') + "Qapla").empty());
}

TEST(Suggester, AWordAddedToTheLexiconIsSuggestedAtOnce) {
  Lexicon lexicon;
  Suggester suggester(lexicon);
  // Asked once before the append, so that an answer or a view of the lexicon kept from this call
  // would show up as a wrong result below.
  EXPECT_TRUE(suggester.suggest("Qapla").empty());
  lexicon.append("Qapla'", "success", Noun);
  EXPECT_EQ(suggester.suggest("Qapla"), (Spellings{"Qapla'"}));
}

}  // namespace
}  // namespace dralvex
