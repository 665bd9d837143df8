// Menu choice 2: analyse every word of a text file and append the result
// lines to a results file.
#ifndef DRALVEX_APP_TEXT_FILE_ANALYSIS_H_
#define DRALVEX_APP_TEXT_FILE_ANALYSIS_H_

namespace dralvex {

struct Program;

// Asks for the file, analyses it word by word (white space and full stops
// end words, CR bytes are skipped, the end of the file ends the last word),
// collecting the lines in temp.tkd, created new for this run (refused when
// it exists), then appends temp.tkd to the results file the user names (the
// analysed file by default, nothing for "none") and deletes it; a results
// file that does not exist yet, beside temp.tkd, is temp.tkd renamed. A
// failed write to temp.tkd appends nothing and deletes it; a failed write to
// the results file cuts that file back and keeps temp.tkd.
void analyze_text_file(Program& p);

}  // namespace dralvex

#endif  // DRALVEX_APP_TEXT_FILE_ANALYSIS_H_
