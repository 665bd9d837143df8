/*
 * Runs the program from its command line: run_program parses the arguments, run_mode applies the
 * options and picks a mode, and the final flush decides whether the exit status still holds.
 * Filter, generation and dictionary modes return the status of their own run, the translate and
 * search modes go through run_arguments, and the options that name no mode lead to run_main_menu.
 * All of them work on the one Program object, whose lexicon is loaded before a mode that needs it
 * starts.
 */
#include <cstdlib>
#include <string>
#include <string_view>

#include "app/add_word.h"
#include "app/affix_charts.h"
#include "app/command_line.h"
#include "app/english_search.h"
#include "app/filter_modes.h"
#include "app/dictionary_mode.h"
#include "app/generation_modes.h"
#include "app/lexicon_saving.h"
#include "app/program.h"
#include "app/prompts.h"
#include "app/start_up.h"
#include "app/text_file_analysis.h"
#include "app/text_viewer.h"
#include "app/translation.h"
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

constexpr std::string_view MENU_HEADING = "\n\t\t\t Dralvex HIDjolev (m3.3)\n";
// Choices 1 to 6, and the start of choice 7, which names the lexicon file.
constexpr std::string_view MENU_CHOICES =
    " 1. Translate tlhIngan to English.\n"
    " 2. Analyze a text file you specify.\n"
    " 3. Search for tlhIngan using English.\n"
    " 4. Affix charts.\n"
    " 5. View text file.\n"
    " 6. Add a word to the dictionary.\n"
    " 7. save the dictionary to ";
constexpr std::string_view MENU_PROMPT = " Press 1-7 <enter> (or <Enter> to quit): \n";

// Takes the name as an argument because the help text shows the default file name while the menu
// shows the file in use.
std::string menu_choices(const std::string& lexicon_name) {
  return std::string(MENU_CHOICES) + lexicon_name + ".\n";
}

// Handles the operands in order and prints the title after the results, not before. With no
// operands only the title and the lines under it appear, which is what run_mode relies on for an
// unknown option.
void run_arguments(Program& p, Command mode, const std::vector<std::string>& operands) {
  for (const std::string& argument : operands) {
    if (mode == Command::Translate) {
      translate_words(p, argument);
    } else if (mode == Command::SearchWithHeaders) {
      p.console.write("\n>>> " + argument + " >>>\n");
      english_search(p, argument);
    } else if (mode == Command::Search) {
      // The length is counted in bytes. A short word ends the whole loop, so with "ship", "of",
      // "war" the first is searched, the second gets the message and the third is not looked at;
      // the title still follows.
      if (argument.size() < 3) {
        p.console.write("\n\tghobe'! Word Lookup on 3 letter or greater words!\n");
        break;
      }
      english_search(p, argument);
    }
  }
  p.console.write(TITLE);
  p.console.write(CREDIT_LINES);
  // A shell's prompt after it starts on a line of its own; pipes and files
  // get the bytes as they always were.
  if (p.output_is_terminal) p.console.write("\n");
}

// Returns the exit status: trouble when the last save asked for was not
// made, so a script sees that its words are not in the file.
int run_main_menu(Program& p) {
  Console& console = p.console;
  console.write(BANNER_LEAD);
  console.write(TITLE);
  console.write(CREDIT_LINES);
  pause_briefly(1);
  // Built once, before the loop, so start_lexicon must already have settled which file
  // p.lexicon_file stands for.
  const std::string menu =
      std::string(MENU_HEADING) + menu_choices(p.lexicon_file.name()) + "\n\n" + std::string(MENU_PROMPT);
  // Only an attempted save changes this flag. It outlives the menu round that set it, since the
  // exit status depends on it.
  bool unsaved = false;  // a save failed and none worked since
  for (;;) {
    console.write(menu);
    const int last_selection = read_selection(console);
    switch (last_selection) {
      case '1': translate_words(p, ASK_USER); break;
      case '2': analyze_text_file(p); break;
      case '3': english_search(p, ASK_USER); break;
      case '4': affix_charts_menu(console); break;
      case '5': view_text_file(p); break;
      case '6': add_word_dialog(p.lexicon, p.lexicon_file, p.fs, console); break;
      case '7': unsaved = !save_lexicon_file(p.lexicon_file, p.lexicon, p.fs, console); break;
      // An empty line and the end of input both arrive as 13. At the end of input the offer to
      // save cannot read an answer and returns NothingSaved, so the menu ends instead of looping.
      case 13: {
        const OfferOutcome offered = offer_to_save(p.lexicon_file, p.lexicon, p.fs, console);
        // Declining, or having nothing to ask, leaves the flag as it was: if choice 7 failed
        // earlier and the user now answers n, the exit status is still EXIT_TROUBLE. A save that
        // works here clears it.
        if (offered != OfferOutcome::NothingSaved) unsaved = offered == OfferOutcome::SaveFailed;
        if (offered == OfferOutcome::SaveFailed) break;  // back to the menu: the words are only in memory
        say_farewell(console);
        return unsaved ? EXIT_TROUBLE : EXIT_OK;
      }
      default:
        console.write(" Your selection was not understood.\n");
        console.write(" Please try again.");
        pause_briefly(1);
        break;
    }
  }
}

std::string help_text() {
  return usage_text() + "\nWithout a mode, the main menu:\n" + menu_choices(LEXICON_FILE_NAME) +
         " Enter quits.\n"
         "\nThe lexicon is the -l FILE; else zev.lex in the current folder; else the\n"
         "one installed with the program, which is only read: menu choice 7 then\n"
         "creates zev.lex.\n";
}

// A command line that cannot be used, told in the style of every message
// of the program on standard error.
int usage_error(Program& p, const std::string& message) {
  // Sends out what is still buffered for standard output first, so the error comes after it when
  // both streams reach the same terminal.
  p.console.flush();
  p.console.write_error("dralvex: " + message + "; try 'dralvex --help'\n");
  return EXIT_USAGE;
}

int run_mode(Program& p, const CommandLine& command) {
  // An unknown option is let through because the menu branch below reports it itself, after the
  // title. Any other error ends here, before a lexicon is read.
  if (command.error != CommandLine::Error::None && command.error != CommandLine::Error::UnknownOption)
    return usage_error(p, command_line_error(command));
  p.colour = command.colour;
  p.console.set_colour(colour_wanted(command.colour, p.console.at_terminal(), std::getenv("NO_COLOR"), std::getenv("TERM")));
  if (command.piqad) p.script = Script::Piqad;
  p.suggester.set_searching(command.suggest);
  p.language = command.language;
  switch (command.mode) {
    case Command::Help:
      p.console.write(help_text());
      break;
    case Command::Version:
      p.console.write("dralvex " DRALVEX_VERSION "\n");
      break;
    case Command::AnalyseText:
    case Command::JsonLines:
      if (!start_lexicon(p, command.lexicon, LexiconNeed::Filter)) return EXIT_TROUBLE;
      // Word classes are loaded only for the formats other than ResultRecords, here and under
      // Command::Format, so a plain run does not read the grammar file.
      if (command.mode == Command::JsonLines) load_word_classes(p);
      return run_filter(p, command.mode == Command::JsonLines ? FilterFormat::JsonLines : FilterFormat::ResultRecords,
                        command.operands);
    case Command::Format: {
      const FilterFormatName* format = find_filter_format(command.format);
      // The format name is checked before the lexicon is loaded, so a mistyped name gives
      // EXIT_USAGE at once, without lexicon notices.
      if (format == nullptr) return usage_error(p, "unknown format '" + command.format + "'");
      if (!start_lexicon(p, command.lexicon, LexiconNeed::Filter)) return EXIT_TROUBLE;
      if (format->format != FilterFormat::ResultRecords) load_word_classes(p);
      return run_filter(p, format->format, command.operands);
    }
    case Command::Generate:
      if (!start_lexicon(p, command.lexicon, LexiconNeed::Filter)) return EXIT_TROUBLE;
      load_word_classes(p);
      return run_generation(p, command.operands);
    case Command::Paradigm:
      if (!start_lexicon(p, command.lexicon, LexiconNeed::Filter)) return EXIT_TROUBLE;
      load_word_classes(p);
      return run_paradigm(p, command.operands);
    case Command::Dictionary:
      if (!start_lexicon(p, command.lexicon, LexiconNeed::Filter)) return EXIT_TROUBLE;
      load_word_classes(p);
      return run_dictionary(p, command.operands);
    case Command::Menu:
    case Command::UseLexicon:  // never modes: the options alone leave the menu
    case Command::Colour:
    case Command::WritePiqad:
    case Command::Suggest:
    case Command::Language:
      // The result can be ignored: with LexiconNeed::Menu start_lexicon returns true even when the
      // named file could not be read, since the menu can go on without it.
      start_lexicon(p, command.lexicon, LexiconNeed::Menu);
      if (command.error == CommandLine::Error::UnknownOption) {
        // The output stays what it always was: the title, no mode run.
        run_arguments(p, command.mode, {});
        return usage_error(p, command_line_error(command));
      }
      return run_main_menu(p);
    case Command::Translate:
    case Command::SearchWithHeaders:
    case Command::Search:
      // LexiconNeed::Mode stops on an unreadable named lexicon as the filter modes do, but writes
      // the entry count and notices to the ordinary output, not to standard error.
      if (!start_lexicon(p, command.lexicon, LexiconNeed::Mode)) return EXIT_TROUBLE;
      run_arguments(p, command.mode, command.operands);
      break;
  }
  return EXIT_OK;
}

}  // namespace

int run_program(Program& p, const std::vector<std::string>& args) {
  const int status = run_mode(p, parse_command_line(args));
  // Buffered output may fail only when it is flushed, so the check below must come after this
  // call. A failure replaces the mode's own status: a run that returned EXIT_OK still ends with
  // EXIT_TROUBLE.
  p.console.flush();
  if (p.console.output_failed()) {
    p.console.write_error("dralvex: cannot write to standard output: " + error_text(p.console.output_error()) + "\n");
    return EXIT_TROUBLE;
  }
  return status;
}

}  // namespace dralvex
