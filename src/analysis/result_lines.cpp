/*
 * Turns the workspace of a word being analysed into one Reading for the sink: the kind picks which
 * workspace texts are joined, with the entry's gloss where it needs one, and the workspace is
 * reset once the sink returns.
 */
#include "analysis/result_lines.h"

#include <initializer_list>
#include <string>
#include <string_view>

#include "lexicon/lexicon.h"

namespace dralvex {

namespace {

// The English of each kind joins workspace texts and fixed separators; empty
// texts are joined as well, so doubled and trailing blanks are kept.
void build_english(const AnalysisWorkspace& ws, std::int32_t kind, std::string_view gloss, std::string& english) {
  auto join = [&english](std::initializer_list<std::string_view> pieces) {
    for (const std::string_view piece : pieces) english += piece;
  };
  switch (kind) {
    case KindNoun:
      join({ws.noun_suffix_gloss, " ", gloss});
      break;
    case KindVerb:
      // With subject "I", gloss "eat" and the other two texts empty this gives "I  eat ", two
      // blanks inside and one at the end.
      join({ws.prefix_subject, " ", ws.verb_suffix_gloss, " ", gloss, " ", ws.prefix_object});
      break;
    case KindPronoun:
      // Verb suffixes win if both glosses are set; with neither, the gloss stands without the
      // leading blank a noun would get.
      if (!ws.verb_suffix_gloss.empty()) {
        join({ws.verb_suffix_gloss, " ", gloss, " (to be)"});
      } else if (!ws.noun_suffix_gloss.empty()) {
        join({ws.noun_suffix_gloss, " ", gloss});
      } else {
        join({gloss});
      }
      break;
    case KindAdverb:
    case KindConjunction:
    case KindExclamation:
    case KindQuestionWord:
      join({gloss});
      break;
    case KindNumber:
      join({ws.number_gloss});
      break;
    case Compound:
      join({ws.compound_first, " ", ws.compound_second});
      break;
    case NominalizedVerb:
      join({ws.noun_suffix_gloss, " ", ws.prefix_subject, " ", ws.verb_suffix_gloss, " ", gloss, " ",
            ws.prefix_object});
      break;
    case NotFound:
      join({"*** NOT FOUND ***"});
      break;
    default:
      break;
  }
}

// For the kinds refused here entry_index is never used to index the lexicon, so it need not name
// an entry.
bool uses_entry_gloss(std::int32_t kind) {
  return kind >= KindNoun && kind <= NominalizedVerb && kind != KindNumber && kind != Compound;
}

}  // namespace

void emit_result(Analysis& a, std::int32_t kind, int entry_index) {
  AnalysisWorkspace& ws = a.ws;
  ws.result_printed = true;
  std::string& english = ws.english;
  english.clear();
  const std::string_view gloss = uses_entry_gloss(kind) ? a.lexicon[entry_index].gloss : std::string_view();
  build_english(ws, kind, gloss, english);
  a.sink.take(Reading{kind, ws.current_word, english, ws.ordering_error, {ws.morphemes.data(), ws.morphemes.size()}});
  // Must follow take(), because the reading's word, English and morphemes are views into this
  // workspace.
  reset_workspace(ws);
}

}  // namespace dralvex
