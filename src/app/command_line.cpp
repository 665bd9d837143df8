#include "app/command_line.h"

#include <algorithm>
#include <bitset>
#include <iterator>

namespace dralvex {

namespace {

constexpr std::size_t ROW_COUNT = std::size(COMMANDS);

// The row that `argument` names; a row that takes a joined value also
// names "NAME=..." and the bare name.
const CommandRow* find_command(std::string_view argument) {
  for (const CommandRow& row : COMMANDS)
    for (const std::string_view name : row.names) {
      if (name.empty() || argument.substr(0, name.size()) != name) continue;
      if (argument.size() == name.size() || (row.takes == Takes::JoinedValue && argument[name.size()] == '='))
        return &row;
    }
  return nullptr;
}

// "-h, --help", "-a [FILE...]" or "--color=WHEN": the names and operands of
// a usage line.
std::string synopsis(const CommandRow& row) {
  std::string text(row.names[0]);
  if (!row.names[1].empty()) text += ", " + std::string(row.names[1]);
  if (!row.operands.empty()) text += (row.takes == Takes::JoinedValue ? "" : " ") + std::string(row.operands);
  return text;
}

// Reads the command line, keeping which rows were given.
class Parser {
 public:
  explicit Parser(const std::vector<std::string>& args) : args_(args) {}

  CommandLine parse() {
    if (!take_options() || at_ == args_.size()) return line_;
    const CommandRow* mode = find_command(args_[at_]);
    if (mode == nullptr) {
      line_.error = CommandLine::Error::UnknownOption;
      line_.offending = args_[at_];
      return line_;
    }
    line_.mode = mode->command;
    if (!take(*mode) || !take_options()) return line_;
    if (mode->kind == RowKind::FileMode && at_ < args_.size() && args_[at_] == "--") ++at_;
    line_.operands.assign(args_.begin() + static_cast<std::ptrdiff_t>(at_), args_.end());
    if (mode->takes == Takes::Operands && line_.operands.empty()) fail(CommandLine::Error::MissingValue, *mode);
    return line_;
  }

 private:
  // The options from args_[at_] on, up to the first argument that is none.
  bool take_options() {
    for (const CommandRow* row; at_ < args_.size() && (row = find_command(args_[at_])) && row->kind == RowKind::Option;)
      if (!take(*row)) return false;
    return true;
  }

  // The row at args_[at_] and its value; false, with the error set, when
  // they cannot be used.
  bool take(const CommandRow& row) {
    const std::size_t index = static_cast<std::size_t>(&row - COMMANDS);
    if (given_[index]) return fail(CommandLine::Error::Repeated, row);
    given_[index] = true;
    const std::string& argument = args_[at_++];
    switch (row.takes) {
      case Takes::Operands:  // checked once the options after the mode are read
      case Takes::Nothing:
        return row.store == nullptr || row.store(line_, "") || fail(CommandLine::Error::BadValue, row);
      case Takes::NextArgument:
        if (at_ == args_.size() || args_[at_].empty()) return fail(CommandLine::Error::MissingValue, row);
        return row.store(line_, args_[at_++]) || fail(CommandLine::Error::BadValue, row);
      case Takes::JoinedValue: {
        const std::size_t equals = argument.find('=');
        const std::string_view value = equals == std::string::npos ? "" : std::string_view(argument).substr(equals + 1);
        return (equals != std::string::npos && row.store(line_, value)) || fail(CommandLine::Error::BadValue, row);
      }
    }
    return true;
  }

  bool fail(CommandLine::Error error, const CommandRow& row) {
    line_.error = error;
    line_.faulty = &row;
    return false;
  }

  const std::vector<std::string>& args_;
  std::size_t at_ = 0;
  std::bitset<ROW_COUNT> given_;
  CommandLine line_;
};

}  // namespace

bool store_format(CommandLine& line, std::string_view value) {
  line.format = value;
  return true;
}

bool store_colour(CommandLine& line, std::string_view value) {
  struct ColourName {
    std::string_view name;
    ColourChoice choice;
  };
  static constexpr ColourName COLOUR_NAMES[] = {
      {"auto", ColourChoice::Auto}, {"always", ColourChoice::Always}, {"never", ColourChoice::Never}};
  for (const ColourName& colour : COLOUR_NAMES)
    if (value == colour.name) {
      line.colour = colour.choice;
      return true;
    }
  return false;
}

bool store_lexicon(CommandLine& line, std::string_view value) {
  line.lexicon = value;
  return true;
}

bool store_piqad(CommandLine& line, std::string_view) {
  line.piqad = true;
  return true;
}

CommandLine parse_command_line(const std::vector<std::string>& args) { return Parser(args).parse(); }

std::string command_line_error(const CommandLine& line) {
  const std::string option = line.faulty != nullptr ? "option '" + std::string(line.faulty->names[0]) + "'" : "";
  const std::string value_name = line.faulty != nullptr ? std::string(line.faulty->value_name) : "";
  switch (line.error) {
    case CommandLine::Error::None: break;
    case CommandLine::Error::UnknownOption: return "unknown option '" + line.offending + "'";
    case CommandLine::Error::MissingValue: return option + " needs " + value_name;
    case CommandLine::Error::BadValue: return option + " takes " + value_name;
    case CommandLine::Error::Repeated: return option + " is given twice";
  }
  return "";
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
