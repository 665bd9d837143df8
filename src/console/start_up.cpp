/*
 * Loads the lexicon file and reports how that went, sending each notice through one lambda to
 * standard error or to normal output.
 */
#include "console/start_up.h"

#include <string>

#include "io/console_io.h"
#include "lexicon/lexicon.h"
#include "lexicon/lexicon_file.h"

namespace dralvex {

void init_lexicon(Lexicon& lexicon, LexiconFile& file, FileSystem& fs, Console& console, StartUpReport report) {
  const LoadResult loaded = file.load(lexicon, fs);
  const bool to_errors = report == StartUpReport::NoticesAsErrors;
  auto notice = [&](const std::string& text) { to_errors ? console.write_error(text) : console.write(text); };
  if (loaded.state == LoadResult::State::Unreadable)
    notice("Cannot read " + file.name() + ": " + loaded.reason() + "; it will not be replaced.\n");
  // In the filter modes standard output is the result itself, so the count is left out there.
  if (!to_errors) console.write("Vocabulary initialized at " + std::to_string(lexicon.size()) + " entries\n");
  if (loaded.overflowed) notice(" The dictionary is full: the rest of " + file.name() + " was not loaded.\n");
}

}  // namespace dralvex
