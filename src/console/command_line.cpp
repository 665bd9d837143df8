#include "console/command_line.h"

#include <algorithm>

namespace dralvex {

namespace {

const CommandRow* find_command(std::string_view argument) {
  for (const CommandRow& row : COMMANDS)
    for (const std::string_view name : row.names)
      if (!name.empty() && name == argument) return &row;
  return nullptr;
}

// "-h, --help" or "-a [FILE...]": the names and operands of a usage line.
std::string synopsis(const CommandRow& row) {
  std::string text(row.names[0]);
  if (!row.names[1].empty()) text += ", " + std::string(row.names[1]);
  if (!row.operands.empty()) text += " " + std::string(row.operands);
  return text;
}

}  // namespace

CommandLine parse_command_line(const std::vector<std::string>& args) {
  CommandLine line;
  std::size_t at = 0;
  const CommandRow* row = at < args.size() ? find_command(args[at]) : nullptr;
  bool lexicon_given = false;
  while (row != nullptr && is_option(row->command)) {
    if (row->command == Command::UseLexicon) {
      if (lexicon_given) break;
      if (at + 1 >= args.size() || args[at + 1].empty()) {
        line.error = CommandLine::Error::MissingFileName;
        line.offending = args[at];
        return line;
      }
      line.lexicon = args[at + 1];
      lexicon_given = true;
      at += 2;
    } else {
      if (line.piqad) break;
      line.piqad = true;
      at += 1;
    }
    row = at < args.size() ? find_command(args[at]) : nullptr;
  }
  if (at == args.size()) return line;
  if (row == nullptr || is_option(row->command)) {
    line.error = CommandLine::Error::UnknownOption;
    line.offending = args[at];
    return line;
  }
  line.mode = row->command;
  line.operands.assign(args.begin() + static_cast<std::ptrdiff_t>(at) + 1, args.end());
  return line;
}

std::string usage_text() {
  std::size_t width = 0;
  for (const CommandRow& row : COMMANDS) width = std::max(width, synopsis(row).size());
  std::string text = "Usage: dralvex [-l FILE] [--pIqaD] [MODE [ARGUMENT...]]\n";
  auto section = [&](std::string_view title, bool options) {
    text += title;
    for (const CommandRow& row : COMMANDS) {
      if (is_option(row.command) != options) continue;
      const std::string names = synopsis(row);
      text += "  " + names + std::string(width + 2 - names.size(), ' ') + std::string(row.summary) + "\n";
    }
  };
  section("\nModes (the first argument, after the options):\n", false);
  section("\nOptions:\n", true);
  return text;
}

}  // namespace dralvex
