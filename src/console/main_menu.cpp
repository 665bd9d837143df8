/*
 * Runs the program in one of two ways once the lexicon is loaded. With arguments, the first picks
 * a mode and the later ones are handled in turn under it; without, a numbered menu repeats until
 * the user leaves. Both ways return to run_program, which flushes the console before it gives the
 * exit status.
 */
#include <string>
#include <string_view>

#include "console/affix_charts.h"
#include "console/english_search.h"
#include "console/program.h"
#include "console/prompts.h"
#include "console/text_file_analysis.h"
#include "console/text_viewer.h"
#include "console/translation.h"
#include "lexicon/add_word.h"
#include "lexicon/lexicon_file.h"

namespace dralvex {

namespace {

constexpr std::string_view TITLE = "\n\t\t\t\tDralvex";
constexpr std::string_view BANNER_LEAD = "\n\n\n\n\n\n\n\n\n";  // with TITLE's own, ten newlines

constexpr std::string_view CREDIT_LINES =
    "\n\t\t  a Klingon word analyser and glosser"
    "\n\t\t  prefixes, suffixes, compounds, numbers and time words"
    "\n\t\t  every reading of every word, with its English"
    "\n\t\t  free to use, share and extend";

constexpr std::string_view MENU =
    "\n\t\t\t Dralvex HIDjolev (m3.3)\n"
    " 1. Translate tlhIngan to English.\n"
    " 2. Analyze a text file you specify.\n"
    " 3. Search for tlhIngan using English.\n"
    " 4. Affix charts.\n"
    " 5. View text file.\n"
    " 6. Add a word to the dictionary.\n"
    " 7. save the dictionary to zev.lex.\n\n\n"
    " Press 1-7 <enter> (or <Enter> to quit): \n";

// Needs at least one argument, which run_program checks. A mode that matches none of the three
// does nothing with its arguments, and the title and credits still follow.
void run_arguments(Program& p, const std::vector<std::string>& args) {
  const std::string& mode = args[0];
  for (std::size_t i = 1; i < args.size(); ++i) {
    const std::string& argument = args[i];
    if (mode == "-k") {
      translate_words(p, argument);
    } else if (mode == "-t") {
      p.console.write("\n>>> " + argument + " >>>\n");
      english_search(p, argument);
    } else if (mode == "-e") {
      // The length is in bytes, and a short argument ends the whole loop, not just its own turn:
      // with -e ship ab warp, ship is searched, ab brings the message and warp is not reached.
      if (argument.size() < 3) {
        p.console.write("\n\tghobe'! Word Lookup on 3 letter or greater words!\n");
        break;
      }
      english_search(p, argument);
    }
  }
  p.console.write(TITLE);
  p.console.write(CREDIT_LINES);
}

void run_main_menu(Program& p) {
  Console& console = p.console;
  console.write(BANNER_LEAD);
  console.write(TITLE);
  console.write(CREDIT_LINES);
  pause_briefly(1);
  for (;;) {
    console.write(MENU);
    // Only the first byte of the line counts, so "12" chooses 1.
    const int last_selection = read_selection(console);
    switch (last_selection) {
      case '1': translate_words(p, ASK_USER); break;
      case '2': analyze_text_file(p); break;
      case '3': english_search(p, ASK_USER); break;
      case '4': affix_charts_menu(console); break;
      case '5': view_text_file(p); break;
      case '6': add_word_dialog(p.lexicon, p.lexicon_file, p.fs, console); break;
      case '7': save_lexicon_file(p.lexicon_file, p.lexicon, p.fs, console); break;
      // 13 stands for an empty line and also for the end of input, so a closed input leaves the
      // loop instead of repeating the menu for ever.
      case 13: say_farewell(console); return;
      default:
        console.write(" Your selection was not understood.\n");
        console.write(" Please try again.");
        pause_briefly(1);
        break;
    }
  }
}

}  // namespace

int run_program(Program& p, const std::vector<std::string>& args) {
  // Must come first, as both paths below work on the lexicon filled here.
  init_lexicon(p.lexicon, p.lexicon_file, p.fs, p.console);
  if (args.empty()) {
    run_main_menu(p);
  } else {
    run_arguments(p, args);
  }
  p.console.flush();
  return 0;
}

}  // namespace dralvex
