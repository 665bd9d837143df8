#include "analysis/number_words.h"

#include <iterator>
#include <string_view>

#include "io/text.h"
#include "lexicon/lexicon.h"

namespace dralvex {

namespace {

struct TextPair {
  std::string_view key;
  std::string_view text;
};

constexpr TextPair TENS[] = {
    {"wa'", "ten"},     {"cha'", "twenty"}, {"wej", "thirty"},    {"loS", "forty"},  {"vagh", "fifty"},
    {"jav", "sixty"},   {"Soch", "seventy"}, {"chorgh", "eighty"}, {"Hut", "ninety"},
};

// Each appends a blank and its text.
constexpr TextPair MULTIPLIERS[] = {
    {"vatlh", "hundred"}, {"SaD", "thousand"}, {"SanID", "thousand"}, {"bIp", "hundred thousand"},
    {"'uy'", "million"},
};

constexpr std::string_view TENS_ELEMENT = "maH";
constexpr std::string_view TENS_ELEMENT_GLOSS = "ten";

enum class Rendering { Append, Ordinal };

struct ClosingElement {
  std::string_view element;
  Rendering rendering;
  std::string_view gloss;    // what Rendering::Append appends after a blank
  const TextPair* specials;  // whole words with a fixed text
  std::size_t special_count;
};

constexpr TextPair LES_WORDS[] = {{"wa'leS", "tomorrow"}};
constexpr TextPair HU_WORDS[] = {{"wa'Hu'", "yesterday"}};
constexpr TextPair NEM_WORDS[] = {{"wa'nem", "next year"}};
constexpr TextPair BEN_WORDS[] = {{"wa'ben", "last year"}};
constexpr TextPair DICH_WORDS[] = {
    {"wa'DIch", "first"}, {"cha'DIch", "second"},  {"wejDIch", "third"},
    {"vaghDIch", "fifth"}, {"chorghDIch", "eighth"}, {"HutDIch", "ninth"},
};
constexpr TextPair LOGH_WORDS[] = {{"wa'logh", "once"}, {"cha'logh", "twice"}};

template <std::size_t N>
constexpr ClosingElement closing(std::string_view element, Rendering rendering, std::string_view gloss,
                                 const TextPair (&specials)[N]) {
  return {element, rendering, gloss, specials, N};
}

constexpr ClosingElement CLOSING_ELEMENTS[] = {
    closing("leS", Rendering::Append, "days from now", LES_WORDS),
    closing("Hu'", Rendering::Append, "days ago", HU_WORDS),
    closing("nem", Rendering::Append, "years from now", NEM_WORDS),
    closing("ben", Rendering::Append, "years ago", BEN_WORDS),
    closing("DIch", Rendering::Ordinal, "ordinal", DICH_WORDS),
    closing("logh", Rendering::Append, "times", LOGH_WORDS),
};

const TextPair* find_key(const TextPair* rows, std::size_t count, std::string_view key) {
  for (std::size_t i = 0; i < count; ++i)
    if (rows[i].key == key) return &rows[i];
  return nullptr;
}

void render_closing(const ClosingElement& closing, std::string& gloss) {
  if (closing.rendering == Rendering::Append) {
    gloss += ' ';
    gloss += closing.gloss;
    return;
  }
  if (!gloss.empty() && gloss.back() == 'y') {
    gloss.back() = 'i';
    gloss += 'e';
  }
  gloss += "th";
}

}  // namespace

bool gloss_number(AnalysisWorkspace& ws, const Lexicon& lexicon, std::size_t stem_length, int entry_index) {
  const LexiconEntry& entry = lexicon[entry_index];
  const std::string_view word = ws.current_word;
  std::string& gloss = ws.number_gloss;
  add_stem(ws, lexicon, entry_index, 0);
  if (stem_length == word.size()) {
    gloss = entry.gloss;
    return true;
  }
  // What is left of the word; it starts at word.size() - rest.size().
  std::string_view rest = tail_from(word, stem_length);
  if (starts_with(rest, TENS_ELEMENT)) {
    // Only a number word of the tens table takes "maH".
    const TextPair* tens = find_key(TENS, std::size(TENS), entry.word);
    if (tens == nullptr) return false;
    gloss = tens->text;
    add_morpheme(ws, MorphemeRole::Tens, word.size() - rest.size(), TENS_ELEMENT.size(), TENS_ELEMENT_GLOSS);
    if (rest == TENS_ELEMENT) return true;
    rest.remove_prefix(TENS_ELEMENT.size());
  } else {
    gloss = entry.gloss;
  }
  std::size_t multiplier_length = 0;
  for (const TextPair& multiplier : MULTIPLIERS) {
    if (starts_with(rest, multiplier.key)) {
      gloss += ' ';
      gloss += multiplier.text;
      add_morpheme(ws, MorphemeRole::Multiplier, word.size() - rest.size(), multiplier.key.size(), multiplier.text);
      multiplier_length = multiplier.key.size();
      break;
    }
  }
  if (multiplier_length == rest.size()) return true;
  rest.remove_prefix(multiplier_length);
  for (const ClosingElement& closing : CLOSING_ELEMENTS) {
    if (rest != closing.element) continue;
    add_morpheme(ws, MorphemeRole::Closing, word.size() - rest.size(), rest.size(), closing.gloss);
    if (const TextPair* special = find_key(closing.specials, closing.special_count, word)) {
      gloss = special->text;
    } else {
      render_closing(closing, gloss);
    }
    return true;
  }
  return false;
}

}  // namespace dralvex
