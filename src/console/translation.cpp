#include "console/translation.h"

#include <array>

#include "analysis/word_analyzer.h"
#include "console/program.h"
#include "console/result_output.h"
#include "io/text.h"

namespace dralvex {

namespace {

constexpr unsigned char DROPPED_BYTES[] = {
    0x09, 0x0A, 0x0C,                          // tab, line feed, form feed
    0x21, 0x22, 0x23, 0x24, 0x25, 0x26,        // ! " # $ % &
    0x28, 0x29, 0x2A, 0x2B, 0x2C, 0x2D,        // ( ) * + , -
    0x2F,                                      // /
    0x3A, 0x3B, 0x3C,                          // : ; <
    0x3E, 0x3F, 0x40,                          // > ? @
    0x5B, 0x5C, 0x5D, 0x5E, 0x5F, 0x60,        // [ \ ] ^ _ `
    0x7B, 0x7C, 0x7D, 0x7E,                    // { | } ~
};
static_assert(sizeof DROPPED_BYTES == 32);

constexpr std::array<bool, 256> word_byte_table() {
  std::array<bool, 256> table{};
  for (bool& accepted : table) accepted = true;
  for (const unsigned char dropped : DROPPED_BYTES) table[dropped] = false;
  return table;
}

constexpr std::array<bool, 256> WORD_BYTES = word_byte_table();

}  // namespace

bool is_word_byte(unsigned char character) { return WORD_BYTES[character]; }

std::ptrdiff_t keep_word_char(AnalysisWorkspace& ws, std::ptrdiff_t position, unsigned char character) {
  if (!is_word_byte(character)) return position - 1;
  std::string& word = ws.current_word;
  if (word.size() != static_cast<std::size_t>(position)) word.resize(static_cast<std::size_t>(position));
  word.push_back(static_cast<char>(character));
  return position;
}

void finish_word(Analysis& a) {
  std::string& word = a.ws.current_word;
  if (word.size() > 1) analyze_word(a);
  word.clear();
}

void split_line(Analysis& a, std::string_view line) {
  AnalysisWorkspace& ws = a.ws;
  ws.current_word.clear();
  std::ptrdiff_t position = 0;
  for (const char c : line) {
    if (c == ' ' || c == '.') {
      finish_word(a);
      position = 0;
    } else {
      position = keep_word_char(ws, position, static_cast<unsigned char>(c)) + 1;
    }
  }
  finish_word(a);
}

void translate_words(Program& p, std::string_view text) {
  AnalysisWorkspace& ws = p.workspace;
  ConsoleSink printed(p.console);
  Analysis analysis{p.lexicon, ws, printed, p.walk};
  const bool ask = text == ASK_USER;
  if (!ask) text = up_to_nul(text);
  std::string line;
  for (;;) {
    reset_workspace(ws);
    if (ask) {
      p.console.write("\n Type in word in tlhIngan");
      p.console.write(" (or Enter to return): ");
      p.console.read_line(line);
      if (line.empty()) return;
      split_line(analysis, line);
    } else {
      split_line(analysis, text);
      return;
    }
  }
}

}  // namespace dralvex
