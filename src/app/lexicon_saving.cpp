/*
 * Saves the lexicon and turns the result into messages on the console. Menu choice 7 calls
 * save_lexicon_file directly, while offer_to_save goes through it after a yes, so both report a
 * refused or failed save in the same words. The snapshot is written by a separate call on the
 * lexicon file and speaks only when that fails.
 */
#include "app/lexicon_saving.h"

#include <string>

#include "io/console_io.h"
#include "io/file_system.h"
#include "lexicon/lexicon.h"
#include "lexicon/lexicon_file.h"

namespace dralvex {

namespace {

std::string cannot_save(const std::string& name, int error) { return "\n Cannot save " + name + ": " + error_text(error); }

// A text that counts something: what comes before the count, then its
// words for one, or the count and its words for any other count.
struct CountedText {
  const char* before;
  const char* one;
  const char* many;
  // The count itself is printed only when it is not 1, because the singular text already contains
  // it: SAVED.with(1) gives "Saved 1 entry to ", SAVED.with(0) gives "Saved 0 entries to ".
  std::string with(int count) const {
    return std::string(before) + (count == 1 ? std::string(one) : std::to_string(count) + many);
  }
};

constexpr CountedText SAVED = {"Saved ", "1 entry to ", " entries to "};
constexpr CountedText UNSAVED = {"", "1 word was added and not saved. Save it to ",
                                 " words were added and not saved. Save them to "};

// The answer's first byte after blanks, or 0 for an empty answer.
char first_letter(const std::string& answer) {
  // Only spaces and tabs are skipped, so "  Yes" yields 'Y'; an answer of blanks alone yields 0,
  // which matches no choice and makes offer_to_save ask again.
  const std::size_t at = answer.find_first_not_of(" \t");
  return at == std::string::npos ? '\0' : answer[at];
}

}  // namespace

bool save_lexicon_file(LexiconFile& file, const Lexicon& lexicon, FileSystem& fs, Console& console) {
  const LexiconFile::SaveResult result = file.save(lexicon, fs);
  switch (result.outcome) {
    case LexiconFile::Outcome::Saved:
      // Piped output stays free of this line. The built-in words are subtracted because the size
      // of the lexicon includes them.
      if (console.at_terminal())
        console.write("\n " + SAVED.with(lexicon.size() - BUILTIN_WORD_COUNT) + file.name() + ".");
      return true;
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

OfferOutcome offer_to_save(LexiconFile& file, const Lexicon& lexicon, FileSystem& fs, Console& console) {
  const int unsaved = file.unsaved_count(lexicon);
  if (!console.at_terminal() || unsaved == 0) return OfferOutcome::NothingSaved;
  const std::string question = "\n " + UNSAVED.with(unsaved) + file.name() + "? (y/n) ";
  std::string answer;
  for (;;) {
    console.write(question);
    // The end of input has to leave the loop here, or the question would repeat without end.
    if (!console.read_line(answer)) return OfferOutcome::NothingSaved;
    switch (first_letter(answer)) {
      case 'y':
      case 'Y':
        return save_lexicon_file(file, lexicon, fs, console) ? OfferOutcome::Saved : OfferOutcome::SaveFailed;
      case 'n':
      case 'N': return OfferOutcome::NothingSaved;
      default: break;
    }
  }
}

void save_snapshot(const LexiconFile& file, const Lexicon& lexicon, FileSystem& fs, Console& console) {
  const ReplaceResult saved = file.write_snapshot(lexicon, fs);
  if (!saved) console.write(cannot_save(SNAPSHOT_FILE_NAME, saved.error));
}

}  // namespace dralvex
