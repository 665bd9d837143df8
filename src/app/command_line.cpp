/*
 * Turns the arguments into a CommandLine by looking each one up in COMMANDS, and builds the error
 * messages, the help and the completion lists from the same table. Parser moves one index forward
 * through the arguments; a matched row's store function writes its value into the result, and the
 * first failure records the error and ends the parse. The store functions and the value lists for
 * colour and suggest share small name tables, so what is offered is what is accepted.
 */
#include "app/command_line.h"

#include <algorithm>
#include <bitset>
#include <iterator>

#include "app/filter_modes.h"

namespace dralvex {

namespace {

constexpr std::size_t ROW_COUNT = std::size(COMMANDS);

// The row that `argument` names; a row that takes a joined value also
// names "NAME=..." and the bare name.
const CommandRow* find_command(std::string_view argument) {
  // The name must be the whole argument, or end at "=" for a joined value: "--color" and
  // "--color=auto" find the row, "--colors" finds none.
  for (const CommandRow& row : COMMANDS)
    for (const std::string_view name : row.names) {
      // Without the skip, an empty argument would match the first row through its empty second
      // name.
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
  // A joined value's operands already begin with "=", so "--color" and "=WHEN" meet without a
  // blank.
  if (!row.operands.empty()) text += (row.takes == Takes::JoinedValue ? "" : " ") + std::string(row.operands);
  return text;
}

// Reads the command line, keeping which rows were given.
class Parser {
 public:
  // Holds a reference, so args must outlive the parser.
  explicit Parser(const std::vector<std::string>& args) : args_(args) {}

  CommandLine parse() {
    // With no arguments left, mode keeps its default, Menu; options alone therefore lead to the
    // menu.
    if (!take_options() || at_ == args_.size()) return line_;
    const CommandRow* mode = find_command(args_[at_]);
    if (mode == nullptr) {
      line_.error = CommandLine::Error::UnknownOption;
      line_.offending = args_[at_];
      return line_;
    }
    line_.mode = mode->command;
    if (!take(*mode) || !take_options()) return line_;
    // Drops one "--" only, so "-a -- -l" leaves "-l" as a file. After other modes "--" stays an
    // operand.
    if (mode->kind == RowKind::FileMode && at_ < args_.size() && args_[at_] == "--") ++at_;
    line_.operands.assign(args_.begin() + static_cast<std::ptrdiff_t>(at_), args_.end());
    // Tested last because options may follow the mode: "-k --pIqaD" has arguments after -k but no
    // text.
    if (mode->takes == Takes::Operands && line_.operands.empty()) fail(CommandLine::Error::MissingValue, *mode);
    return line_;
  }

 private:
  // The options from args_[at_] on, up to the first argument that is none.
  bool take_options() {
    // Ends without error at a mode or an unknown argument. Before the mode parse() judges that
    // argument; after it, it is the first operand, and so are later options: "-a x --pIqaD" names
    // two files.
    for (const CommandRow* row; at_ < args_.size() && (row = find_command(args_[at_])) && row->kind == RowKind::Option;)
      if (!take(*row)) return false;
    return true;
  }

  // The row at args_[at_] and its value; false, with the error set, when
  // they cannot be used.
  bool take(const CommandRow& row) {
    // The row's offset in COMMANDS is its bit in given_, so row must be an element of that array,
    // as find_command returns, and not a copy.
    const std::size_t index = static_cast<std::size_t>(&row - COMMANDS);
    // Comes before the value is looked at, so "-l x -l" is Repeated, not MissingValue.
    if (given_[index]) return fail(CommandLine::Error::Repeated, row);
    given_[index] = true;
    // Steps past the name, so args_[at_] below is the value, if there is one.
    const std::string& argument = args_[at_++];
    switch (row.takes) {
      case Takes::Operands:  // checked once the options after the mode are read
      case Takes::Nothing:
        return row.store == nullptr || row.store(line_, "") || fail(CommandLine::Error::BadValue, row);
      case Takes::NextArgument:
        // The value may look like an option: "-l -a" takes "-a" as the file name.
        if (at_ == args_.size() || args_[at_].empty()) return fail(CommandLine::Error::MissingValue, row);
        return row.store(line_, args_[at_++]) || fail(CommandLine::Error::BadValue, row);
      case Takes::JoinedValue: {
        // Splits at the first "=", so "--color=a=b" has the value "a=b". A bare "--color" finds
        // none and ends as BadValue without calling store.
        const std::size_t equals = argument.find('=');
        const std::string_view value = equals == std::string::npos ? "" : std::string_view(argument).substr(equals + 1);
        return (equals != std::string::npos && row.store(line_, value)) || fail(CommandLine::Error::BadValue, row);
      }
    }
    return true;
  }

  // The result is false in every case, so callers can chain it after || and return at once.
  bool fail(CommandLine::Error error, const CommandRow& row) {
    line_.error = error;
    line_.faulty = &row;
    return false;
  }

  const std::vector<std::string>& args_;
  // Index of the first argument not yet consumed.
  std::size_t at_ = 0;
  std::bitset<ROW_COUNT> given_;
  CommandLine line_;
};

}  // namespace

// Accepts every value, so -f never gives BadValue here and the name is passed on as typed.
bool store_format(CommandLine& line, std::string_view value) {
  line.format = value;
  return true;
}

namespace {

struct ColourName {
  std::string_view name;
  ColourChoice choice;
};
constexpr ColourName COLOUR_NAMES[] = {
    {"auto", ColourChoice::Auto}, {"always", ColourChoice::Always}, {"never", ColourChoice::Never}};

struct SuggestName {
  std::string_view name;
  bool suggest;
};
constexpr SuggestName SUGGEST_NAMES[] = {{"auto", true}, {"never", false}};

}  // namespace

// The partition is stable: within each group the formats keep the order of FILTER_FORMATS.
std::vector<ValueName> format_values() {
  std::vector<ValueName> values;
  for (const FilterFormatName& row : FILTER_FORMATS) values.push_back({row.name, row.mode});
  // Those that a mode of their own writes too come last.
  std::stable_partition(values.begin(), values.end(), [](const ValueName& value) { return value.note.empty(); });
  return values;
}

std::vector<ValueName> colour_values() {
  std::vector<ValueName> values;
  for (const ColourName& colour : COLOUR_NAMES) values.push_back({colour.name, {}});
  return values;
}

// The match is exact, so "Auto" is refused; on false the line keeps its earlier choice.
bool store_colour(CommandLine& line, std::string_view value) {
  for (const ColourName& colour : COLOUR_NAMES)
    if (value == colour.name) {
      line.colour = colour.choice;
      return true;
    }
  return false;
}

std::vector<ValueName> suggest_values() {
  std::vector<ValueName> values;
  for (const SuggestName& row : SUGGEST_NAMES) values.push_back({row.name, {}});
  return values;
}

bool store_suggest(CommandLine& line, std::string_view value) {
  for (const SuggestName& row : SUGGEST_NAMES)
    if (value == row.name) {
      line.suggest = row.suggest;
      return true;
    }
  return false;
}

// English is put in front by hand, since the values after it come from TRANSLATION_LANGUAGES.
std::vector<ValueName> language_values() {
  std::vector<ValueName> values{{ENGLISH_NAME, {}}};
  for (const std::string_view name : TRANSLATION_LANGUAGES) values.push_back({name, {}});
  return values;
}

bool store_language(CommandLine& line, std::string_view value) { return find_language(value, line.language); }

// The parser refuses an empty value before this call, so an empty lexicon still means that -l was
// not given.
bool store_lexicon(CommandLine& line, std::string_view value) {
  line.lexicon = value;
  return true;
}

bool store_piqad(CommandLine& line, std::string_view) {
  line.piqad = true;
  return true;
}

// The result outlives the parser: faulty points into COMMANDS, which lasts for the whole program.
CommandLine parse_command_line(const std::vector<std::string>& args) { return Parser(args).parse(); }

std::string command_line_error(const CommandLine& line) {
  // faulty is null for None and UnknownOption; the latter is described by offending instead. A
  // mode is called an option too: "option '-k' needs a text".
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

std::vector<std::string> words_of(std::string_view text) {
  std::vector<std::string> words;
  while (!text.empty()) {
    // With no blank left, find gives npos and min turns it into the length of the rest. A blank in
    // front gives 0, which adds no word, so runs of blanks vanish.
    const std::size_t end = std::min(text.find(' '), text.size());
    if (end > 0) words.emplace_back(text.substr(0, end));
    text.remove_prefix(std::min(end + 1, text.size()));
  }
  return words;
}

std::string wrap_words(const std::vector<std::string>& words, std::size_t indent, std::size_t columns) {
  std::string out;
  std::size_t column = indent;
  bool line_empty = true;
  for (const std::string& word : words) {
    // The 1 is the blank before the word. With indent 4 and columns 10, "abc" ends at 7, "de" fits
    // exactly at 10 and "f" starts a new line. An empty line never breaks, so an overlong word is
    // written whole.
    if (!line_empty && column + 1 + word.size() > columns) {
      out += '\n';
      out.append(indent, ' ');
      column = indent;
      line_empty = true;
    }
    if (!line_empty) {
      out += ' ';
      ++column;
    }
    out += word;
    column += word.size();
    line_empty = false;
  }
  return out;
}

namespace {

// "tsv,", "conllu,", "json (-j)", "or", "records (-a)": a value and its
// note stay on one line.
void append_listed_values(std::vector<std::string>& words, const std::vector<ValueName>& values) {
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (i > 0 && i + 1 == values.size()) words.emplace_back("or");
    std::string word(values[i].name);
    if (!values[i].note.empty()) word += " (" + std::string(values[i].note) + ")";
    // No comma before "or": three values give "a,", "b", "or", "c", and two give "a", "or", "b".
    if (i + 2 < values.size()) word += ",";
    words.push_back(word);
  }
}

}  // namespace

std::string usage_text() {
  std::size_t width = 0;
  for (const CommandRow& row : COMMANDS) width = std::max(width, synopsis(row).size());
  // Two blanks of margin, the widest synopsis and two blanks of gap. No name column can exceed
  // this, so the padding below cannot go under zero.
  const std::size_t summary_column = 2 + width + 2;
  std::string text = "Usage: dralvex [OPTION...] [MODE [OPTION...] [ARGUMENT...]]\n";
  auto section = [&](std::string_view title, bool options) {
    text += title;
    for (const CommandRow& row : COMMANDS) {
      if ((row.kind == RowKind::Option) != options) continue;
      const std::string names = "  " + synopsis(row);
      std::vector<std::string> summary = words_of(row.summary);
      // values is called without a null test, so a row that sets help_lists_values must also set
      // values.
      if (row.help_lists_values) append_listed_values(summary, row.values());
      text += names + std::string(summary_column - names.size(), ' ') +
              wrap_words(summary, summary_column, HELP_COLUMNS) + "\n";
    }
  };
  section("\nModes (the first argument that is no option):\n", false);
  section("\nOptions (before the mode or right after it):\n", true);
  std::vector<std::string_view> file_modes;
  for (const CommandRow& row : COMMANDS)
    if (row.kind == RowKind::FileMode) file_modes.push_back(row.names[0]);
  std::string end_of_options = "With ";
  // Joins the names as "-a, -j, -f or -g"; a new FileMode row joins the sentence by itself.
  for (std::size_t i = 0; i < file_modes.size(); ++i)
    end_of_options += std::string(i == 0 ? "" : i + 1 == file_modes.size() ? " or " : ", ") + std::string(file_modes[i]);
  end_of_options += ", the argument -- ends the options: every later one is a FILE.";
  text += "\n" + wrap_words(words_of(end_of_options), 0, HELP_COLUMNS) + "\n";
  return text;
}

namespace {

// A bash word of `names`, one a line: $'a\nb'.
std::string bash_lines(const std::vector<std::string>& names) {
  std::string word = "$'";
  for (std::size_t i = 0; i < names.size(); ++i) {
    // Writes a backslash and an n, not a line end; bash turns them into one inside $'...'.
    if (i > 0) word += "\\n";
    for (const char c : names[i]) {
      // A bare quote would end the bash word, and a bare backslash would start an escape.
      if (c == '\'' || c == '\\') word += '\\';
      word += c;
    }
  }
  return word + "'";
}

}  // namespace

std::string completion_lists() {
  std::vector<std::string> options, modes, file_modes, next_value;
  std::string values;
  for (const CommandRow& row : COMMANDS) {
    for (const std::string_view name : row.names) {
      if (name.empty()) continue;
      if (row.kind == RowKind::Option) {
        options.push_back(std::string(name) + (row.takes == Takes::JoinedValue ? "=" : ""));
      } else {
        modes.emplace_back(name);
      }
      // A file mode is listed twice, here and among the modes above.
      if (row.kind == RowKind::FileMode) file_modes.emplace_back(name);
      if (row.takes == Takes::NextArgument) next_value.emplace_back(name);
      if (row.values == nullptr) continue;
      std::vector<std::string> names;
      for (const ValueName& value : row.values()) names.emplace_back(value.name);
      // One element of a bash associative array for each name, such as [--suggest]=$'auto\nnever',
      // with a blank between elements.
      values += (values.empty() ? "" : " ") + ("[" + std::string(name) + "]=") + bash_lines(names);
    }
  }
  return "  local options=" + bash_lines(options) + "\n" +
         "  local modes=" + bash_lines(modes) + "\n" +
         "  local file_modes=" + bash_lines(file_modes) + "\n" +
         "  local next_value=" + bash_lines(next_value) + "\n" +
         "  local -A values=(" + values + ")\n";
}

}  // namespace dralvex
