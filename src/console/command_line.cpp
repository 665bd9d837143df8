/*
 * Turns the argument list into a CommandLine and builds the help text, both driven by the COMMANDS
 * table. Parsing consumes options from the front, then takes one mode and hands over the rest as
 * operands, unchecked. It stops at the first error, which is returned in the result together with
 * the argument at fault.
 */
#include "console/command_line.h"

#include <algorithm>

namespace dralvex {

namespace {

// An operand written "=..." is joined to its option's name in one argument.
bool joined_operand(const CommandRow& row) { return !row.operands.empty() && row.operands[0] == '='; }

const CommandRow* find_command(std::string_view argument) {
  for (const CommandRow& row : COMMANDS)
    for (const std::string_view name : row.names) {
      // An empty second name is skipped, or an empty argument would match it. After the name only
      // the end or, for a joined operand, '=' may follow: --color=auto finds --color, --colors
      // finds nothing.
      if (name.empty() || argument.substr(0, name.size()) != name) continue;
      if (argument.size() == name.size() || (joined_operand(row) && argument[name.size()] == '=')) return &row;
    }
  return nullptr;
}

// A new option must be listed here too, or the parser takes it as a mode and the help shows it
// among the modes.
bool is_option(Command command) {
  return command == Command::UseLexicon || command == Command::Colour || command == Command::WritePiqad;
}

struct ColourName {
  std::string_view name;
  ColourChoice choice;
};
constexpr ColourName COLOUR_NAMES[] = {
    {"--color=auto", ColourChoice::Auto}, {"--color=always", ColourChoice::Always}, {"--color=never", ColourChoice::Never}};

bool parse_colour(std::string_view argument, ColourChoice& choice) {
  for (const ColourName& colour : COLOUR_NAMES)
    if (argument == colour.name) {
      choice = colour.choice;
      return true;
    }
  return false;
}

// "-h, --help", "-a [FILE...]" or "--color=WHEN": the names and operands of
// a usage line.
std::string synopsis(const CommandRow& row) {
  std::string text(row.names[0]);
  if (!row.names[1].empty()) text += ", " + std::string(row.names[1]);
  if (!row.operands.empty()) text += (joined_operand(row) ? "" : " ") + std::string(row.operands);
  return text;
}

}  // namespace

CommandLine parse_command_line(const std::vector<std::string>& args) {
  CommandLine line;
  std::size_t at = 0;
  bool colour_given = false;
  const CommandRow* row = nullptr;
  for (;;) {
    row = at < args.size() ? find_command(args[at]) : nullptr;
    if (row != nullptr && row->command == Command::Colour && !colour_given) {
      if (!parse_colour(args[at], line.colour)) {
        line.error = CommandLine::Error::BadColour;
        line.offending = args[at];
        return line;
      }
      colour_given = true;
      ++at;
    } else if (row != nullptr && row->command == Command::UseLexicon && line.lexicon.empty()) {
      // Refusing an empty name keeps an empty line.lexicon meaning that no -l has come yet, which
      // the repeat test above relies on.
      if (at + 1 >= args.size() || args[at + 1].empty()) {
        line.error = CommandLine::Error::MissingFileName;
        line.offending = args[at];
        return line;
      }
      line.lexicon = args[at + 1];
      at += 2;
    } else if (row != nullptr && row->command == Command::WritePiqad && !line.piqad) {
      line.piqad = true;
      ++at;
    } else {
      break;
    }
  }
  if (at == args.size()) return line;
  // The loop consumes the first use of each option, so one still standing here is a repeat.
  if (row == nullptr || is_option(row->command)) {
    line.error = CommandLine::Error::UnknownOption;
    line.offending = args[at];
    return line;
  }
  line.mode = row->command;
  // For -l x -k a, at is 2 here and the operands are just a.
  line.operands.assign(args.begin() + static_cast<std::ptrdiff_t>(at) + 1, args.end());
  return line;
}

std::string usage_text() {
  std::size_t width = 0;
  for (const CommandRow& row : COMMANDS) width = std::max(width, synopsis(row).size());
  std::string text = "Usage: dralvex [--color=WHEN] [-l FILE] [--pIqaD] [MODE [ARGUMENT...]]\n";
  auto section = [&](std::string_view title, bool options) {
    text += title;
    for (const CommandRow& row : COMMANDS) {
      if (is_option(row.command) != options) continue;
      const std::string names = synopsis(row);
      // width is the longest synopsis, so at least 2 spaces follow each: with a width of 19, the 7
      // characters of -l FILE get 14.
      text += "  " + names + std::string(width + 2 - names.size(), ' ') + std::string(row.summary) + "\n";
    }
  };
  section("\nModes (the first argument, after the options):\n", false);
  section("\nOptions:\n", true);
  return text;
}

}  // namespace dralvex
