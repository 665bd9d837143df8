/*
 * Loads the lexicon at start-up and tells the user how that went. start_lexicon tries the named
 * file or the default one, falls back to the installed lexicon only when no name was given and the
 * default is absent, then hands the last result to report(). Word classes are a separate step that
 * attaches a grammar to the loaded lexicon.
 */
#include "app/start_up.h"

#include <string>

#include "app/program.h"
#include "io/console_io.h"
#include "lexicon/lexicon.h"
#include "lexicon/lexicon_file.h"
#include "lexicon/lexicon_grammar.h"

namespace dralvex {

namespace {

void report(const Lexicon& lexicon, const LexiconFile& file, const LoadResult& loaded, Console& console,
            StartUpReport report) {
  // In the filter case notices go to standard error and the entry count is left out, which keeps
  // standard output for results.
  const bool to_errors = report == StartUpReport::NoticesAsErrors;
  auto notice = [&](const std::string& text) { to_errors ? console.write_error(text) : console.write(text); };
  if (loaded.state == LoadResult::State::Unreadable)
    notice("Cannot read " + file.source_name() + ": " + loaded.reason() + "; it will not be replaced.\n");
  if (!to_errors) console.write("Vocabulary initialized at " + std::to_string(lexicon.size()) + " entries\n");
  if (loaded.overflowed) notice(" The dictionary is full: the rest of " + file.source_name() + " was not loaded.\n");
}

// The installed lexicon when there is one (readable or not): only read,
// and known as zev.lex, which a save creates.
LoadResult use_installed_lexicon(Program& p) {
  if (p.installed_lexicon.empty()) return {};
  LexiconFile installed =
      LexiconFile::read_only(p.installed_lexicon, std::string("./") + LEXICON_FILE_NAME, LEXICON_FILE_NAME);
  const LoadResult loaded = installed.load(p.lexicon, p.fs);
  // Replaces the program's file only when the installed one exists, even if unreadable, so the
  // notices name the right source. When it is absent, p.lexicon_file stays as it was.
  if (loaded.state != LoadResult::State::Absent) p.lexicon_file = std::move(installed);
  return loaded;
}

}  // namespace

void init_lexicon(Lexicon& lexicon, LexiconFile& file, FileSystem& fs, Console& console, StartUpReport how) {
  report(lexicon, file, file.load(lexicon, fs), console, how);
}

bool start_lexicon(Program& p, const std::string& named, LexiconNeed need) {
  Console& console = p.console;
  if (!named.empty()) p.lexicon_file = LexiconFile(named, named);
  LoadResult loaded = p.lexicon_file.load(p.lexicon, p.fs);
  // A named file that fails to load is fatal for every need but Menu. The menu goes on: an absent
  // file gets the hint about choice 7 here, an unreadable one is left to report() below.
  if (!named.empty() && !loaded) {
    if (need != LexiconNeed::Menu) {
      console.write_error("dralvex: cannot read " + named + ": " + loaded.reason() + "\n");
      return false;
    }
    if (loaded.state == LoadResult::State::Absent)
      console.write_error("dralvex: " + named + " does not exist yet; menu choice 7 creates it\n");
  }
  // An unreadable zev.lex does not lead to the installed lexicon; only an absent one does.
  if (named.empty() && loaded.state == LoadResult::State::Absent) {
    loaded = use_installed_lexicon(p);
    if (loaded.state == LoadResult::State::Absent) console.write_error(NO_LEXICON_NOTICE);
  }
  report(p.lexicon, p.lexicon_file, loaded, console,
         need == LexiconNeed::Filter ? StartUpReport::NoticesAsErrors : StartUpReport::CountAndNotices);
  return true;
}

void load_word_classes(Program& p) {
  if (p.installed_grammar.empty()) return;
  std::unique_ptr<LexiconGrammar> grammar;
  const LoadResult loaded = load_lexicon_grammar(p.fs, p.installed_grammar, grammar);
  // An absent grammar file passes silently, an unreadable one gives a notice, and in both cases
  // the mode runs on without classes.
  if (loaded.state == LoadResult::State::Unreadable)
    p.console.write_error("dralvex: cannot read " + p.installed_grammar + ": " + loaded.reason() +
                          "; words have no classes\n");
  if (loaded) p.lexicon.attach_grammar(std::move(grammar));
}

}  // namespace dralvex
