/*
 * Runs the dialog that adds one entry to the lexicon: it shows the menu, reads a category number,
 * then a word and its definition, appends them and saves a snapshot. Input is read byte by byte
 * with one byte of lookahead, so each reader leaves the byte that stopped it for the next. The
 * refusals for a full lexicon or a double quote come only after the word and definition are read.
 */
#include "lexicon/add_word.h"

#include <cstdint>
#include <string>

#include "io/console_io.h"
#include "lexicon/lexicon.h"
#include "lexicon/lexicon_file.h"

namespace dralvex {

namespace {

constexpr const char* CATEGORY_MENU =
    "\nAdd a word\n"
    " 1 Noun \n"
    " 2 Verb \n"
    " 3 Pronoun \n"
    " 4 Adverb\n"
    " 5 Number \n"
    " 6 Conjunction \n"
    " 7 Exclamation \n"
    " 8 Question word \n"
    " 0 never mind\n"
    "\n"
    "\n";

bool is_space(int c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool is_digit(int c) { return c >= '0' && c <= '9'; }

// Ends at the end of input too, as -1 is no white space. Line feeds are skipped, so the word may
// follow the number on the same line or a later one.
void skip_white_space(Console& console) {
  while (is_space(console.peek())) console.get();
}

// A formatted read of one decimal integer: white space skipped, then an
// optional sign and digits; the byte after the number stays unread.
bool read_integer(Console& console, std::int64_t& value) {
  skip_white_space(console);
  bool negative = false;
  // A sign is consumed even when no digit follows and the read fails.
  if (console.peek() == '+' || console.peek() == '-') negative = console.get() == '-';
  if (!is_digit(console.peek())) return false;
  value = 0;
  while (is_digit(console.peek())) {
    const int digit = console.get() - '0';
    // Further digits are read but dropped: 12345678901 stays at 1234567890, so a long number can
    // neither overflow nor wrap into the menu's range.
    if (value < 1000000000) value = value * 10 + digit;  // large enough to be out of range
  }
  if (negative) value = -value;
  return true;
}

void discard_rest_of_line(Console& console) {
  for (int c = console.get(); c != -1 && c != '\n'; c = console.get()) {
  }
}

// The text up to its first NUL, as every text of the lexicon.
void cut_at_nul(std::string& text) {
  const std::size_t nul = text.find('\0');
  if (nul != std::string::npos) text.resize(nul);
}

}  // namespace

void add_word_dialog(Lexicon& lexicon, const LexiconFile& file, FileSystem& fs, Console& console) {
  console.write(CATEGORY_MENU);
  std::int64_t category = 0;
  if (!read_integer(console, category) || category < Noun || category > QuestionWord) {
    console.write("never mind!\n");
    // Otherwise what is left of the refused line would be read as the next input.
    discard_rest_of_line(console);
    return;
  }
  console.write("Klingon Word followed by definition: ");
  skip_white_space(console);
  if (console.peek() == -1) return;
  std::string word;
  while (console.peek() != -1 && !is_space(console.peek())) word += static_cast<char>(console.get());
  std::string definition;
  console.read_line(definition);
  cut_at_nul(word);

  if (lexicon.full()) {
    console.write("\n The dictionary is full: nothing added.\n");
    return;
  }
  if (word.find('"') != std::string::npos || definition.find('"') != std::string::npos) {
    console.write("\n A word or definition cannot hold a double quote: nothing added.\n");
    return;
  }
  lexicon.append(word, definition, static_cast<std::int32_t>(category));
  console.write("added!\n");
  save_snapshot(file, lexicon, fs, console);
}

}  // namespace dralvex
