// Menu choice 2: analyse every word of a text file and append the result
// lines to a results file.
#ifndef DRALVEX_CONSOLE_TEXT_FILE_ANALYSIS_H_
#define DRALVEX_CONSOLE_TEXT_FILE_ANALYSIS_H_

namespace dralvex {

struct Program;

// Asks for the file, analyses it word by word (white space and full stops
// end words, CR bytes are skipped, the end of the file ends the last word),
// collecting the lines in temp.tkd, then appends temp.tkd to the results
// file the user names (the analysed file by default, nothing for "none")
// and deletes it.
void analyze_text_file(Program& p);

}  // namespace dralvex

#endif  // DRALVEX_CONSOLE_TEXT_FILE_ANALYSIS_H_
