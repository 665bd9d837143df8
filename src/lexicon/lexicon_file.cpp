#include "lexicon/lexicon_file.h"

#include "io/file_system.h"
#include "io/text.h"
#include "lexicon/lexicon.h"

namespace dralvex {

namespace {

// A name of the current folder is read as ./name; an absolute path as it is.
std::string path_of(const std::string& name) { return !name.empty() && name[0] == '/' ? name : "./" + name; }

}  // namespace

bool parse_lexicon_line(std::string_view line, ParsedLine& parsed) {
  line = up_to_nul(line);
  std::size_t quotes[4];
  std::size_t from = 0;
  for (std::size_t& quote : quotes) {
    quote = line.find('"', from);
    if (quote == std::string_view::npos) return false;
    from = quote + 1;
  }
  std::string_view rest = line.substr(from);
  if (rest.empty() || rest.front() != ',') return false;
  rest.remove_prefix(1);
  while (!rest.empty() && is_white_space(rest.front())) rest.remove_prefix(1);
  TextCursor number(rest);
  if (!read_decimal(number, parsed.category)) return false;
  parsed.word = line.substr(quotes[0] + 1, quotes[1] - quotes[0] - 1);
  parsed.gloss = line.substr(quotes[2] + 1, quotes[3] - quotes[2] - 1);
  return true;
}

bool load_lexicon(Lexicon& lexicon, FileSystem& fs, const std::string& name) {
  std::string contents;
  if (!read_whole_file(fs, path_of(name), contents)) return true;
  std::string_view rest = contents;
  while (!rest.empty()) {
    const std::size_t end = rest.find('\n');
    const std::string_view line = rest.substr(0, end);
    rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
    ParsedLine parsed;
    if (!parse_lexicon_line(line, parsed)) continue;
    if (!lexicon.append(parsed.word, parsed.gloss, parsed.category)) return false;
  }
  return true;
}

std::string format_lexicon(const Lexicon& lexicon) {
  std::string bytes;
  for (int i = BUILTIN_WORD_COUNT; i < lexicon.size(); ++i) {
    const LexiconEntry& entry = lexicon[i];
    bytes += '"';
    bytes += entry.word;
    bytes += "\", \"";
    bytes += entry.gloss;
    bytes += "\", ";
    bytes += std::to_string(entry.category);
    bytes += '\n';
  }
  return bytes;
}

FileStatus save_lexicon(const Lexicon& lexicon, FileSystem& fs, const std::string& name) {
  return fs.replace_atomically(path_of(name), format_lexicon(lexicon));
}

}  // namespace dralvex
