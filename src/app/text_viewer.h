// Menu choice 5: a plain pager for any text file.
#ifndef DRALVEX_APP_TEXT_VIEWER_H_
#define DRALVEX_APP_TEXT_VIEWER_H_

namespace dralvex {

struct Program;

// Asks for a file name and copies the file to the console in chunks (a
// line, or 79 bytes of a longer one; a chunk's text ends at its first NUL),
// pausing after every 24 chunks when more follow, and once at the end. At a
// terminal a pause comes instead where the rows of the screen but one are
// full, as the terminal wraps the text, and q or Esc there ends the file.
void view_text_file(Program& p);

}  // namespace dralvex

#endif  // DRALVEX_APP_TEXT_VIEWER_H_
