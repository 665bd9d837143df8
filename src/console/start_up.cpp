#include "console/start_up.h"

#include "console/program.h"
#include "io/file_system.h"
#include "lexicon/lexicon_file.h"

namespace dralvex {

namespace {

// The installed lexicon when there is one (readable or not): only read,
// and known as zev.lex, which a save creates.
void use_installed_lexicon(Program& p) {
  if (p.installed_lexicon.empty()) return;
  LexiconFile installed =
      LexiconFile::read_only(p.installed_lexicon, std::string("./") + LEXICON_FILE_NAME, LEXICON_FILE_NAME);
  installed.load(p.lexicon, p.fs);
  if (installed.state() != LexiconFile::State::Absent) p.lexicon_file = std::move(installed);
}

}  // namespace

bool start_lexicon(Program& p, const std::string& named, LexiconNeed need) {
  Console& console = p.console;
  if (!named.empty()) p.lexicon_file = LexiconFile(named, named);
  LexiconFile& file = p.lexicon_file;
  file.load(p.lexicon, p.fs);
  if (!named.empty() && file.state() != LexiconFile::State::Read) {
    if (need != LexiconNeed::Menu) {
      console.write_error("dralvex: cannot read " + named + ": " + error_text(file.read_error()) + "\n");
      return false;
    }
    if (file.state() == LexiconFile::State::Absent)
      console.write_error("dralvex: " + named + " does not exist yet; menu choice 7 creates it\n");
  }
  if (named.empty() && file.state() == LexiconFile::State::Absent) {
    use_installed_lexicon(p);
    if (p.lexicon_file.state() == LexiconFile::State::Absent) console.write_error(NO_LEXICON_NOTICE);
  }
  report_start_up(p.lexicon, p.lexicon_file, console,
                  need == LexiconNeed::Filter ? StartUpReport::NoticesAsErrors : StartUpReport::CountAndNotices);
  return true;
}

}  // namespace dralvex
