#include "analysis/result_lines.h"

#include <initializer_list>
#include <string>
#include <string_view>

#include "analysis/results_log.h"
#include "io/console_io.h"
#include "lexicon/lexicon.h"

namespace dralvex {

namespace {

constexpr std::string_view ORDERING_WARNING = "\n Incorrect suffix ordering.\n";

void build_line(const AnalysisWorkspace& ws, std::int32_t kind, std::string_view gloss, std::string& line) {
  auto join = [&line](std::initializer_list<std::string_view> pieces) {
    for (const std::string_view piece : pieces) line += piece;
  };
  const std::string_view word = ws.current_word;
  switch (kind) {
    case KindNoun:
      join({" N: ", word, ": ", ws.noun_suffix_gloss, " ", gloss});
      break;
    case KindVerb:
      join({" V: ", word, ": ", ws.prefix_subject, " ", ws.verb_suffix_gloss, " ", gloss, " ", ws.prefix_object});
      break;
    case KindPronoun:
      if (!ws.verb_suffix_gloss.empty()) {
        join({" P: ", word, ": ", ws.verb_suffix_gloss, " ", gloss, " (to be)"});
      } else if (!ws.noun_suffix_gloss.empty()) {
        join({" P: ", word, ": ", ws.noun_suffix_gloss, " ", gloss});
      } else {
        join({" P: ", word, ": ", gloss});
      }
      break;
    case KindAdverb:
      join({" A: ", word, ": ", gloss});
      break;
    case KindNumber:
      join({" #: ", word, ": ", ws.number_gloss});
      break;
    case KindConjunction:
      join({" &: ", word, ": ", gloss});
      break;
    case KindExclamation:
      join({" !: ", word, ": ", gloss});
      break;
    case KindQuestionWord:
      join({" ?: ", word, ": ", gloss});
      break;
    case Compound:
      join({" C: ", word, ": ", ws.compound_first, " ", ws.compound_second});
      break;
    case NominalizedVerb:
      join({" N: ", word, ": ", ws.noun_suffix_gloss, " ", ws.prefix_subject, " ", ws.verb_suffix_gloss, " ",
            gloss, " ", ws.prefix_object});
      break;
    case NotFound:
      join({" X: ", word, ": *** NOT FOUND ***\n"});
      break;
    default:
      break;
  }
}

bool uses_entry_gloss(std::int32_t kind) {
  return kind >= KindNoun && kind <= NominalizedVerb && kind != KindNumber && kind != Compound;
}

}  // namespace

void emit_result(Analysis& a, std::int32_t kind, int entry_index) {
  AnalysisWorkspace& ws = a.ws;
  ws.result_printed = true;
  const bool warn = ws.ordering_error;
  if (warn) a.console.write(ORDERING_WARNING);

  // The line is built behind its record prefix, so the console text and the
  // log record are both slices of one buffer.
  std::string& record = ws.line;
  record.clear();
  if (warn) record += ORDERING_WARNING;
  record += '\n';
  const std::size_t line_start = record.size();
  const std::string_view gloss = uses_entry_gloss(kind) ? a.lexicon[entry_index].gloss : std::string_view();
  build_line(ws, kind, gloss, record);
  record += '\n';

  const std::string_view console_text = std::string_view(record).substr(line_start - 1);
  a.console.write(console_text);
  if (ws.output_mode == TextFileAnalysis) a.log.append(std::string_view(record).substr(0, record.size() - 1));
  reset_workspace(ws);
}

}  // namespace dralvex
