// The program's screen texts as the in-process tests expect them: the
// screens that the end-to-end sessions share (tests/e2e/screens.inc), not
// texts taken from the code under test.
#ifndef DRALVEX_TESTS_SUPPORT_SCREEN_TEXTS_H_
#define DRALVEX_TESTS_SUPPORT_SCREEN_TEXTS_H_

#include <string>

namespace dralvex::testing {

// The text that screens.inc defines as `name`; a name it lacks ends the run.
const std::string& screen(const std::string& name);

inline const std::string MENU = screen("MENU");
inline const std::string FAREWELL = screen("FAREWELL");
inline const std::string PRESS = screen("PRESS");
inline const std::string TRANSLATE = screen("TRANSLATE");
inline const std::string SEARCH = screen("SEARCH");
inline const std::string ASK_FILE = screen("ASK");
inline const std::string LOG_EXISTS = screen("LOG_EXISTS");
inline const std::string ADD_MENU = screen("ADD_MENU");
inline const std::string ADD_WORD = screen("WORD");

inline std::string results_prompt(const std::string& file) { return screen("RESULTS_PROMPT") + file + "]: "; }

}  // namespace dralvex::testing

#endif  // DRALVEX_TESTS_SUPPORT_SCREEN_TEXTS_H_
