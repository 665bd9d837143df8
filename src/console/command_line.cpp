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

// Stores the value of `row`, which stands at args[at], and steps past
// both; false, with the error set, when there is none or it was given.
bool take_value(const CommandRow& row, const std::vector<std::string>& args, std::size_t& at, CommandLine& line) {
  std::string& value = line.*row.value;
  line.offending = args[at];
  if (!value.empty()) {
    line.error = CommandLine::Error::Repeated;
    return false;
  }
  if (at + 1 >= args.size() || args[at + 1].empty()) {
    line.error = CommandLine::Error::MissingValue;
    return false;
  }
  value = args[at + 1];
  line.offending.clear();
  at += 2;
  return true;
}

// Reads the options that stand at args[at], up to the first argument that
// is no option; false, with the error set, when one cannot be used.
bool take_options(const std::vector<std::string>& args, std::size_t& at, CommandLine& line) {
  for (const CommandRow* row; at < args.size() && (row = find_command(args[at])) && row->kind == RowKind::Option;)
    if (!take_value(*row, args, at, line)) return false;
  return true;
}

}  // namespace

CommandLine parse_command_line(const std::vector<std::string>& args) {
  CommandLine line;
  std::size_t at = 0;
  if (!take_options(args, at, line) || at == args.size()) return line;
  const CommandRow* mode = find_command(args[at]);
  if (mode == nullptr) {
    line.error = CommandLine::Error::UnknownOption;
    line.offending = args[at];
    return line;
  }
  line.mode = mode->command;
  if (mode->value == nullptr) {
    ++at;
  } else if (!take_value(*mode, args, at, line)) {
    return line;
  }
  if (!take_options(args, at, line)) return line;
  if (mode->kind == RowKind::FileMode && at < args.size() && args[at] == "--") ++at;
  line.operands.assign(args.begin() + static_cast<std::ptrdiff_t>(at), args.end());
  return line;
}

std::string_view missing_value(std::string_view option) {
  const CommandRow* row = find_command(option);
  return row != nullptr ? row->value_name : std::string_view();
}

std::string usage_text() {
  std::size_t width = 0;
  for (const CommandRow& row : COMMANDS) width = std::max(width, synopsis(row).size());
  std::string text = "Usage: dralvex [OPTION...] [MODE [OPTION...] [ARGUMENT...]]\n";
  auto section = [&](std::string_view title, bool options) {
    text += title;
    for (const CommandRow& row : COMMANDS) {
      if ((row.kind == RowKind::Option) != options) continue;
      const std::string names = synopsis(row);
      text += "  " + names + std::string(width + 2 - names.size(), ' ') + std::string(row.summary) + "\n";
    }
  };
  section("\nModes (the first argument that is no option):\n", false);
  section("\nOptions (before the mode or right after it):\n", true);
  std::vector<std::string_view> file_modes;
  for (const CommandRow& row : COMMANDS)
    if (row.kind == RowKind::FileMode) file_modes.push_back(row.names[0]);
  text += "\nWith ";
  for (std::size_t i = 0; i < file_modes.size(); ++i)
    text += std::string(i == 0 ? "" : i + 1 == file_modes.size() ? " or " : ", ") + std::string(file_modes[i]);
  text += ", the argument -- ends the options: every later one is a FILE.\n";
  return text;
}

}  // namespace dralvex
