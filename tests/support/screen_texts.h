// The program's screen texts as the in-process tests expect them, written
// out here rather than taken from the code under test.
#ifndef DRALVEX_TESTS_SUPPORT_SCREEN_TEXTS_H_
#define DRALVEX_TESTS_SUPPORT_SCREEN_TEXTS_H_

#include <string>

namespace dralvex::testing {

inline const std::string MENU =
    "\n\t\t\t Dralvex HIDjolev (m3.3)\n"
    " 1. Translate tlhIngan to English.\n"
    " 2. Analyze a text file you specify.\n"
    " 3. Search for tlhIngan using English.\n"
    " 4. Affix charts.\n"
    " 5. View text file.\n"
    " 6. Add a word to the dictionary.\n"
    " 7. save the dictionary to zev.lex.\n\n\n"
    " Press 1-7 <enter> (or <Enter> to quit): \n";
inline const std::string FAREWELL = "\n Qapla'!\n";
inline const std::string PRESS = "\n Press any key to continue...";
inline const std::string TRANSLATE = "\n Type in word in tlhIngan (or Enter to return): ";
inline const std::string SEARCH = "\n\n Enter word in English (or Enter to return): ";
inline const std::string ASK_FILE = "\n Type in file name to analyze: ";
inline const std::string ADD_MENU =
    "\nAdd a word\n 1 Noun \n 2 Verb \n 3 Pronoun \n 4 Adverb\n 5 Number \n"
    " 6 Conjunction \n 7 Exclamation \n 8 Question word \n 0 never mind\n\n\n";
inline const std::string ADD_WORD = "Klingon Word followed by definition: ";

inline std::string results_prompt(const std::string& file) {
  return "\n Type in file name to append results to,\n (or type 'none') [" + file + "]: ";
}

}  // namespace dralvex::testing

#endif  // DRALVEX_TESTS_SUPPORT_SCREEN_TEXTS_H_
