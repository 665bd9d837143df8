#include "app/lexicon_saving.h"

#include <string>

#include "io/console_io.h"
#include "io/file_system.h"
#include "lexicon/lexicon_file.h"

namespace dralvex {

namespace {

std::string cannot_save(const std::string& name, int error) { return "\n Cannot save " + name + ": " + error_text(error); }

}  // namespace

bool save_lexicon_file(LexiconFile& file, const Lexicon& lexicon, FileSystem& fs, Console& console) {
  const LexiconFile::SaveResult result = file.save(lexicon, fs);
  switch (result.outcome) {
    case LexiconFile::Outcome::Saved: return true;
    case LexiconFile::Outcome::NotRead:
      console.write("\n " + file.name() + " was not read at start-up, so it was not replaced.");
      break;
    case LexiconFile::Outcome::Changed:
      console.write("\n " + file.name() + " changed on disk since it was read, so it was not replaced.");
      break;
    case LexiconFile::Outcome::Failed: console.write(cannot_save(file.name(), result.error)); break;
  }
  return false;
}

void save_snapshot(const LexiconFile& file, const Lexicon& lexicon, FileSystem& fs, Console& console) {
  const ReplaceResult saved = file.write_snapshot(lexicon, fs);
  if (!saved) console.write(cannot_save(SNAPSHOT_FILE_NAME, saved.error));
}

}  // namespace dralvex
