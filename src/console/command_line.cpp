#include "console/command_line.h"

#include <algorithm>

namespace dralvex {

namespace {

const CommandSpec* find_command(std::string_view argument) {
  for (const CommandSpec& spec : COMMANDS)
    for (const std::string_view name : spec.names)
      if (!name.empty() && name == argument) return &spec;
  return nullptr;
}

// "-h, --help" or "-a [FILE...]": the names and operands of a usage line.
std::string synopsis(const CommandSpec& spec) {
  std::string text(spec.names[0]);
  if (!spec.names[1].empty()) text += ", " + std::string(spec.names[1]);
  if (!spec.operands.empty()) text += " " + std::string(spec.operands);
  return text;
}

}  // namespace

CommandLine parse_command_line(const std::vector<std::string>& args) {
  CommandLine line;
  std::size_t at = 0;
  const CommandSpec* spec = at < args.size() ? find_command(args[at]) : nullptr;
  if (spec != nullptr && spec->command == Command::UseLexicon) {
    if (at + 1 >= args.size() || args[at + 1].empty()) {
      line.error = CommandLine::Error::MissingFileName;
      line.offending = args[at];
      return line;
    }
    line.lexicon = args[at + 1];
    at += 2;
    spec = at < args.size() ? find_command(args[at]) : nullptr;
  }
  if (at == args.size()) return line;
  if (spec == nullptr || spec->command == Command::UseLexicon) {
    line.error = CommandLine::Error::UnknownOption;
    line.offending = args[at];
    return line;
  }
  line.mode = spec->command;
  line.operands.assign(args.begin() + static_cast<std::ptrdiff_t>(at) + 1, args.end());
  return line;
}

std::string usage_text() {
  std::size_t width = 0;
  for (const CommandSpec& spec : COMMANDS) width = std::max(width, synopsis(spec).size());
  std::string text = "Usage: dralvex [-l FILE] [MODE [ARGUMENT...]]\n";
  auto section = [&](std::string_view title, bool options) {
    text += title;
    for (const CommandSpec& spec : COMMANDS) {
      if ((spec.command == Command::UseLexicon) != options) continue;
      const std::string names = synopsis(spec);
      text += "  " + names + std::string(width + 2 - names.size(), ' ') + std::string(spec.summary) + "\n";
    }
  };
  section("\nModes (the first argument, after -l FILE when given):\n", false);
  section("\nOption:\n", true);
  return text;
}

}  // namespace dralvex
