// The filter modes -a, -j and -f FORMAT: the words of files or of standard
// input, each format's renderer (render/) driven by the one RenderDriver
// (render/driver.h), their results on standard output.
#ifndef DRALVEX_APP_FILTER_MODES_H_
#define DRALVEX_APP_FILTER_MODES_H_

#include <string>
#include <string_view>
#include <vector>

namespace dralvex {

struct Program;

enum class FilterFormat {
  ResultRecords,  // -a: the records a results file gets from menu choice 2, then "\n"
  JsonLines,      // -j: one JSON object a word (render/json_lines.h)
  Tsv,            // a line a reading in rank order (render/tsv_lines.h)
  Conllu,         // CoNLL-U of running text (render/conllu_text.h)
  Gloss,          // interlinear glosses of running text (render/gloss_renderer.h)
  Html,           // the reading page of running text (render/page_renderer.h)
  Apertium,       // Apertium's stream (render/apertium_stream.h)
  Cg,             // the stream of VISL CG-3 (render/cg_stream.h)
  Unknown,        // the words without a reading, counted (render/unknown_words.h)
};

// The names -f takes.
struct FilterFormatName {
  std::string_view name;
  FilterFormat format;
  std::string_view mode = {};  // the mode that writes the same, where one does
};
inline constexpr FilterFormatName FILTER_FORMATS[] = {
    {"records", FilterFormat::ResultRecords, "-a"},
    {"json", FilterFormat::JsonLines, "-j"},
    {"tsv", FilterFormat::Tsv},
    {"conllu", FilterFormat::Conllu},
    {"gloss", FilterFormat::Gloss},
    {"html", FilterFormat::Html},
    {"apertium", FilterFormat::Apertium},
    {"cg", FilterFormat::Cg},
    {"unknown", FilterFormat::Unknown},
};

// The row of FILTER_FORMATS named `name`, or null.
const FilterFormatName* find_filter_format(std::string_view name);

// Reads each of `files` in turn, standard input for none and for "-", and
// writes the results of its words as they come. Output is gathered in
// blocks and flushed before every read, so a pipe is answered as soon as a
// word has ended. A file that cannot be opened, or whose read fails, is
// reported on standard error (standard input as "-") and the next one
// taken. Returns 1 when a file could not be opened or read, else 0; output
// that could not be written stops the run (run_program reports it).
int run_filter(Program& p, FilterFormat format, const std::vector<std::string>& files);

}  // namespace dralvex

#endif  // DRALVEX_APP_FILTER_MODES_H_
