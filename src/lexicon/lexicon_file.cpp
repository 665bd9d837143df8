#include "lexicon/lexicon_file.h"

#include <algorithm>
#include <cerrno>

#include "io/file_system.h"
#include "io/text.h"
#include "lexicon/lexicon.h"

namespace dralvex {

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

LexiconFile LexiconFile::read_only(std::string source, std::string path, std::string name) {
  LexiconFile file(std::move(path), std::move(name));
  file.source_ = std::move(source);
  return file;
}

LoadResult LexiconFile::load(Lexicon& lexicon, FileSystem& fs) {
  LoadResult result;
  std::string contents;
  FileIdentity identity;
  if (const FileStatus read = read_regular_file(fs, source_.empty() ? path_ : source_, contents, identity); !read) {
    result.state = read.error == ENOENT ? LoadResult::State::Absent : LoadResult::State::Unreadable;
    result.error = read.error;
    unreadable_ = result.state == LoadResult::State::Unreadable;
    return result;
  }
  result.state = LoadResult::State::Read;
  identity_ = identity;
  bytes_ = std::move(contents);
  std::string_view rest = bytes_;
  while (!rest.empty()) {
    const std::size_t end = static_cast<std::size_t>(
        std::find_if(rest.begin(), rest.end(), [](char c) { return c == '\r' || c == '\n'; }) - rest.begin());
    const std::string_view line = rest.substr(0, end);
    const bool cr_lf = end + 1 < rest.size() && rest[end] == '\r' && rest[end + 1] == '\n';
    rest.remove_prefix(std::min(rest.size(), end + (cr_lf ? 2 : 1)));
    ParsedLine parsed;
    // Once an entry did not fit, every later line is kept as it is.
    if (!result.overflowed && parse_lexicon_line(line, parsed)) {
      if (lexicon.append(parsed.word, parsed.gloss, parsed.category)) continue;
      result.overflowed = true;
    }
  }
  saved_count_ = lexicon.size();
  return result;
}

namespace {

// The last line end of `bytes`: CR LF, LF or CR; LF when there is none.
std::string_view last_line_end(std::string_view bytes) {
  const std::size_t at = bytes.find_last_of("\r\n");
  if (at == std::string_view::npos) return "\n";
  if (bytes[at] == '\r') return "\r";
  return at > 0 && bytes[at - 1] == '\r' ? "\r\n" : "\n";
}

}  // namespace

std::string LexiconFile::format(const Lexicon& lexicon) const {
  std::string bytes = bytes_;
  // Entries before saved_count_ are in bytes_ already: built in, read, or saved.
  const int first = std::max(saved_count_, BUILTIN_WORD_COUNT);
  if (first >= lexicon.size()) return bytes;
  const std::string_view line_end = last_line_end(bytes_);
  if (!bytes.empty() && bytes.back() != '\n' && bytes.back() != '\r') bytes += line_end;
  for (int i = first; i < lexicon.size(); ++i) {
    const LexiconEntry& entry = lexicon[i];
    bytes += '"';
    bytes += entry.word;
    bytes += "\", \"";
    bytes += entry.gloss;
    bytes += "\", ";
    bytes += std::to_string(entry.category);
    bytes += line_end;
  }
  return bytes;
}

int LexiconFile::unsaved_count(const Lexicon& lexicon) const {
  return std::max(0, lexicon.size() - std::max(saved_count_, BUILTIN_WORD_COUNT));
}

LexiconFile::SaveResult LexiconFile::save(const Lexicon& lexicon, FileSystem& fs) {
  if (unreadable_) return {Outcome::NotRead, 0};
  std::string bytes = format(lexicon);
  // From a read-only source the file is created, where nothing has its
  // name yet: that creation is the check, and needs no lock.
  const bool create = !source_.empty();
  OpenResult<FileLock> lock;
  if (!create) {
    lock = fs.lock_for_replacing(path_);
    if (!lock.file) return {Outcome::Failed, lock.error};
    FileIdentity now;
    const FileStatus found = fs.identify(path_, now);
    if (!found && found.error != ENOENT) return {Outcome::Failed, found.error};
    // Gone since, there now but not then, or another version of the file.
    const bool there = static_cast<bool>(found);
    if (there != identity_.has_value() || (there && now != *identity_)) return {Outcome::Changed, 0};
  }
  const ReplaceResult written = create ? fs.create_atomically(path_, bytes) : fs.replace_atomically(path_, bytes);
  if (!written) return {create && written.error == EEXIST ? Outcome::Changed : Outcome::Failed, written.error};
  source_.clear();
  identity_ = written.identity;
  bytes_ = std::move(bytes);
  saved_count_ = lexicon.size();
  return {Outcome::Saved, 0};
}

ReplaceResult LexiconFile::write_snapshot(const Lexicon& lexicon, FileSystem& fs) const {
  const std::string snapshot = std::string("./") + SNAPSHOT_FILE_NAME;
  if (fs.same_file(snapshot, path_)) return {};
  return fs.replace_atomically(snapshot, format(lexicon));
}

std::string LoadResult::reason() const { return state == State::Read ? std::string() : error_text(error); }

LoadResult load_lexicon_file(Lexicon& lexicon, const std::string& path) {
  PosixFileSystem fs;
  return LexiconFile(path, path).load(lexicon, fs);
}

}  // namespace dralvex
