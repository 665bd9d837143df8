/*
 * Finds entries by scanning the whole lexicon for a text inside the gloss, either once for a given
 * text or in a prompt loop. Both ways share list_matches, which gathers the matches and writes
 * them together.
 */
#include "app/english_search.h"

#include <string>

#include "app/program.h"
#include "io/text.h"

namespace dralvex {

namespace {

// The label of each category, 1 to 8.
constexpr std::string_view CATEGORY_LABELS[] = {"\n N: ", "\n V: ", "\n P: ", "\n A: ",
                                                "\n #: ", "\n &: ", "\n !: ", "\n ?: "};

void list_matches(Program& p, std::string_view term) {
  std::string out;
  for (int i = 0; i < p.lexicon.size(); ++i) {
    const LexiconEntry& entry = p.lexicon[i];
    // Keeps the index into the labels within 0 to 7; category 1 takes the first label.
    if (entry.category < Noun || entry.category > QuestionWord) continue;
    if (entry.gloss.find(term) == std::string_view::npos) continue;
    out += CATEGORY_LABELS[entry.category - 1];
    out += entry.word;
    out += ": ";
    out += entry.gloss;
  }
  p.console.write(out);
}

}  // namespace

void english_search(Program& p, std::string_view text) {
  if (text != ASK_USER) {
    list_matches(p, up_to_nul(text));
    return;
  }
  std::string term;
  for (;;) {
    p.console.write("\n\n Enter word in English");
    p.console.write(" (or Enter to return): ");
    p.console.read_line(term, LineHistory::Search);
    // An empty term would be found in every gloss, so it ends the loop before the search.
    if (term.empty()) return;
    list_matches(p, term);
  }
}

}  // namespace dralvex
