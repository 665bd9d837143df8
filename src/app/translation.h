// The translation dialog: typed lines and text arguments cut into words.
#ifndef DRALVEX_APP_TRANSLATION_H_
#define DRALVEX_APP_TRANSLATION_H_

#include <string_view>

namespace dralvex {

class Analyzer;
class ReadingSink;
struct Program;

// Analyses each word of `line` (see WordSplitter: white space and full
// stops end words), its readings to `sink`.
void split_line(Analyzer& analyzer, std::string_view line, ReadingSink& sink);

// With ASK_USER, asks for line after line until an empty one; otherwise
// analyses `text` once as one line. The readings are printed.
void translate_words(Program& p, std::string_view text);

}  // namespace dralvex

#endif  // DRALVEX_APP_TRANSLATION_H_
