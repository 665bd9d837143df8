#include "app/add_word.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "app/lexicon_saving.h"
#include "io/console_io.h"
#include "io/text.h"
#include "lexicon/lexicon.h"
#include "lexicon/lexicon_file.h"
#include "text/read_characters.h"

namespace dralvex {

namespace {

// Said at a terminal before the definition is asked, and elsewhere after it.
constexpr const char* EMPTY_WORD = "\n A word cannot be empty: nothing added.\n";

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

void skip_white_space(Console& console) {
  while (is_white_space(console.peek())) console.get();
}

void discard_rest_of_line(Console& console) {
  for (int c = console.get(); c != -1 && c != '\n'; c = console.get()) {
  }
}

bool valid_category(std::int32_t category) { return category >= Noun && category <= QuestionWord; }

// The answers as a stream gives them: a category, then a word and its
// definition (the rest of that line), wherever the line ends fall.
bool read_answers(Console& console, std::int32_t& category, std::string& word, std::string& definition) {
  skip_white_space(console);
  if (!read_decimal(console, category) || !valid_category(category)) {
    console.write("never mind!\n");
    discard_rest_of_line(console);
    return false;
  }
  console.write("Klingon Word followed by definition: ");
  skip_white_space(console);
  if (console.peek() == -1) return false;
  while (console.peek() != -1 && !is_white_space(console.peek())) {
    const char c = static_cast<char>(console.get());
    if (word.size() < MAX_LINE_BYTES) word += c;  // a longer token is cut as a line is
  }
  console.read_line(definition);
  cut_at_nul(word);
  return true;
}

// The answers at a terminal, each asked on a line of its own. The word is
// the first one typed on its line.
bool ask_answers(Console& console, std::int32_t& category, std::string& word, std::string& definition) {
  std::string line;
  console.write("Category (0-8): ");
  console.read_line(line);
  TextCursor answer(line);
  while (is_white_space(answer.peek())) answer.get();
  if (!read_decimal(answer, category) || !valid_category(category)) {
    console.write("never mind!\n");
    return false;
  }
  console.write("Word: ");
  if (!console.read_line(line)) return false;
  TextCursor typed(line);
  while (is_white_space(typed.peek())) typed.get();
  while (typed.peek() != -1 && !is_white_space(typed.peek())) word += static_cast<char>(typed.get());
  if (word.empty()) {
    console.write(EMPTY_WORD);
    return false;
  }
  console.write("Definition: ");
  if (!console.read_line(definition)) return false;
  if (std::all_of(definition.begin(), definition.end(), [](char c) { return is_white_space(c); })) {
    console.write("\n A definition cannot be empty: nothing added.\n");
    return false;
  }
  return true;
}

}  // namespace

void add_word_dialog(Lexicon& lexicon, const LexiconFile& file, FileSystem& fs, Console& console) {
  console.write(CATEGORY_MENU);
  std::int32_t category = 0;
  std::string word;
  std::string definition;
  const bool answered = console.at_terminal() ? ask_answers(console, category, word, definition)
                                              : read_answers(console, category, word, definition);
  if (!answered) return;
  // The word is kept as every reader of text reads it: pIqaD and the
  // typographic apostrophes in Latin letters.
  word = read_in_latin(word);

  if (!lexicon.has_room(1, word.size() + definition.size())) {
    console.write("\n The dictionary is full: nothing added.\n");
    return;
  }
  if (word.empty()) {
    console.write(EMPTY_WORD);
    return;
  }
  if (word.find('"') != std::string::npos || definition.find('"') != std::string::npos) {
    console.write("\n A word or definition cannot hold a double quote: nothing added.\n");
    return;
  }
  // A lone CR ends a line of the lexicon file: the entry would not load.
  if (word.find('\r') != std::string::npos || definition.find('\r') != std::string::npos) {
    console.write("\n A word or definition cannot hold a carriage return: nothing added.\n");
    return;
  }
  lexicon.append(word, definition, category);
  console.write("added!\n");
  save_snapshot(file, lexicon, fs, console);
}

}  // namespace dralvex
