#include "lexicon/lexicon_file.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "io/byte_lanes.h"
#include "io/content_hash.h"
#include "io/file_system.h"
#include "io/text.h"
#include "lexicon/lexicon.h"

namespace dralvex {

LexiconFile LexiconFile::read_only(std::string source, std::string path, std::string name) {
  LexiconFile file(std::move(path), std::move(name));
  file.source_ = std::move(source);
  return file;
}

namespace {

constexpr std::size_t BLOCK_BYTES = 65536;

// Follows the bytes of a file as they pass, a block at a time: their hash,
// their count and what its last line end is.
class ContentsTracker {
 public:
  void add(std::string_view block) {
    if (block.empty()) return;
    hash_.add(block);
    const std::size_t at = block.find_last_of("\r\n");
    if (at != std::string_view::npos) {
      const char before = at > 0 ? block[at - 1] : last_byte_;
      line_end_ = block[at] == '\r' ? "\r" : before == '\r' ? "\r\n" : "\n";
    }
    last_byte_ = block.back();
  }
  LexiconFile::Contents contents() const {
    const bool ends_line = last_byte_ == '\n' || last_byte_ == '\r';
    return {hash_.value(), hash_.length(), line_end_, hash_.length() > 0 && !ends_line};
  }

 private:
  ContentHash hash_;
  std::string_view line_end_ = "\n";
  char last_byte_ = '\0';
};

// Where the first of the bytes `a` and `b` stands in `bytes`, or npos. One
// pass, eight bytes at a time, where find_first_of would search its set
// once a byte.
std::size_t find_either(std::string_view bytes, char a, char b) {
  std::size_t at = 0;
  for (; at + 8 <= bytes.size(); at += 8) {
    std::uint64_t v;
    std::memcpy(&v, bytes.data() + at, sizeof v);
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
    v = __builtin_bswap64(v);  // the first byte lowest
#endif
    const std::uint64_t found = bytes_equal(v, static_cast<unsigned char>(a)) | bytes_equal(v, static_cast<unsigned char>(b));
    if (found != 0) return at + static_cast<std::size_t>(__builtin_ctzll(found)) / 8;
  }
  for (; at < bytes.size(); ++at)
    if (bytes[at] == a || bytes[at] == b) return at;
  return std::string_view::npos;
}

// The entries of a lexicon file, found as its bytes come in pieces (each
// line taken apart by the rule of append_lexicon_entries as it passes,
// never held whole) and kept until the whole file has been read, so that a
// file that cannot be read adds nothing. Their texts are held only while
// they fit the lexicon.
class EntryCollector {
 public:
  explicit EntryCollector(const Lexicon& lexicon) : lexicon_(lexicon) {}

  void feed(std::string_view bytes) {
    while (!bytes.empty() && !overflowed_) {
      if (after_cr_) {
        after_cr_ = false;
        if (bytes.front() == '\n') {  // CR LF: one line end
          bytes.remove_prefix(1);
          continue;
        }
      }
      const std::size_t end = find_either(bytes, '\r', '\n');
      scan(bytes.substr(0, end));
      if (end == std::string_view::npos) return;
      after_cr_ = bytes[end] == '\r';
      end_line();
      bytes.remove_prefix(end + 1);
    }
  }
  // The last line, which no line end ended.
  void finish() {
    if (!overflowed_) end_line();
  }
  bool overflowed() const { return overflowed_; }

  void append_to(Lexicon& lexicon) const {
    std::size_t at = 0;
    for (const Entry& entry : entries_) {
      const std::string_view word(texts_.data() + at, entry.word_size);
      const std::string_view gloss(texts_.data() + at + entry.word_size, entry.gloss_size);
      lexicon.append(word, gloss, entry.category);
      at += entry.word_size + entry.gloss_size;
    }
  }

 private:
  // Where in `"word", "gloss", category` the line has come to.
  enum class Part { BeforeWord, Word, BeforeGloss, Gloss, Comma, Blanks, Number, Rest };
  struct Entry {
    std::size_t word_size;
    std::size_t gloss_size;
    std::int32_t category;
  };

  // Takes bytes of a line (no line end among them).
  void scan(std::string_view bytes) {
    while (!bytes.empty()) {
      switch (part_) {
        case Part::BeforeWord:
        case Part::Word:
        case Part::BeforeGloss:
        case Part::Gloss: {
          const std::size_t stop = find_either(bytes, '"', '\0');
          if (part_ == Part::Word || part_ == Part::Gloss) keep(bytes.substr(0, stop), part_ == Part::Word);
          if (stop == std::string_view::npos) return;
          // The text of the line ends at a NUL; a quote moves on.
          part_ = bytes[stop] == '\0' ? Part::Rest : static_cast<Part>(static_cast<int>(part_) + 1);
          bytes.remove_prefix(stop + 1);
          break;
        }
        case Part::Comma:
          comma_ = bytes.front() == ',';
          part_ = comma_ ? Part::Blanks : Part::Rest;
          bytes.remove_prefix(1);
          break;
        case Part::Blanks:
          if (bytes.front() == '\0') {
            part_ = Part::Rest;
          } else if (!is_white_space(static_cast<unsigned char>(bytes.front()))) {
            part_ = Part::Number;
            break;
          }
          bytes.remove_prefix(1);
          break;
        case Part::Number:
          if (bytes.front() == '\0' || !number_.take(static_cast<unsigned char>(bytes.front()))) {
            part_ = Part::Rest;
            return;
          }
          bytes.remove_prefix(1);
          break;
        case Part::Rest: return;
      }
    }
  }

  // Keeps a piece of the word or the gloss while the entry still fits.
  void keep(std::string_view piece, bool word) {
    if (too_long_ || piece.empty()) return;
    if (!lexicon_.has_room(static_cast<int>(entries_.size()) + 1, texts_.size() + piece.size())) {
      too_long_ = true;
      return;
    }
    texts_.append(piece);
    (word ? word_size_ : gloss_size_) += piece.size();
  }

  void end_line() {
    std::int32_t category = 0;
    const bool entry = comma_ && number_.value(category);
    if (entry && !too_long_ && lexicon_.has_room(static_cast<int>(entries_.size()) + 1, texts_.size())) {
      entries_.push_back({word_size_, gloss_size_, category});
    } else {
      texts_.resize(texts_.size() - word_size_ - gloss_size_);
      overflowed_ = entry;  // an entry that does not fit: the lexicon is full
    }
    part_ = Part::BeforeWord;
    comma_ = false;
    number_ = DecimalReader();
    too_long_ = false;
    word_size_ = gloss_size_ = 0;
  }

  const Lexicon& lexicon_;
  std::string texts_;  // the words and glosses of entries_, one after another
  std::vector<Entry> entries_;
  bool overflowed_ = false;
  bool after_cr_ = false;  // the last piece ended with a CR, so an LF next is part of that line end
  // The line being read:
  Part part_ = Part::BeforeWord;
  bool comma_ = false;
  DecimalReader number_;
  bool too_long_ = false;  // its texts do not fit, and are no longer kept
  std::size_t word_size_ = 0;
  std::size_t gloss_size_ = 0;
};

}  // namespace

bool append_lexicon_entries(std::string_view text, Lexicon& lexicon) {
  EntryCollector entries(lexicon);
  entries.feed(text);
  entries.finish();
  entries.append_to(lexicon);
  return !entries.overflowed();
}

LoadResult LexiconFile::load(Lexicon& lexicon, FileSystem& fs) {
  LoadResult result;
  const auto fail = [&](int error) {
    result.state = error == ENOENT ? LoadResult::State::Absent : LoadResult::State::Unreadable;
    result.error = error;
    unreadable_ = result.state == LoadResult::State::Unreadable;
    return result;
  };
  FileIdentity identity;
  const OpenResult<InputFile> opened = fs.open_regular_file(read_path(), identity);
  if (!opened.file) return fail(opened.error);
  EntryCollector entries(lexicon);
  ContentsTracker contents;
  char block[BLOCK_BYTES];
  while (const std::size_t n = opened.file->read(block, sizeof block)) {
    contents.add({block, n});
    entries.feed({block, n});
  }
  if (opened.file->error() != 0) return fail(opened.file->error());
  // Fewer bytes than the file's stated size: half a file is never taken
  // for all of it.
  if (static_cast<std::int64_t>(contents.contents().size) < identity.size) return fail(EIO);
  entries.finish();
  entries.append_to(lexicon);
  result.state = LoadResult::State::Read;
  result.overflowed = entries.overflowed();
  identity_ = identity;
  contents_ = contents.contents();
  saved_count_ = lexicon.size();
  return result;
}

FileStatus LexiconFile::write_contents(const Lexicon& lexicon, FileSystem& fs, const PutBytes& put) const {
  if (identity_) {
    FileIdentity now;
    const OpenResult<InputFile> opened = fs.open_regular_file(read_path(), now);
    if (!opened.file) return FileStatus{opened.error == ENOENT ? SOURCE_CHANGED : opened.error};
    if (now != *identity_) return FileStatus{SOURCE_CHANGED};
    ContentHash hash;
    char block[BLOCK_BYTES];
    while (const std::size_t n = opened.file->read(block, sizeof block)) {
      hash.add({block, n});
      if (hash.length() > contents_.size) return FileStatus{SOURCE_CHANGED};
      if (const FileStatus status = put({block, n}); !status) return status;
    }
    if (opened.file->error() != 0) return FileStatus{opened.file->error()};
    if (hash.length() != contents_.size || hash.value() != contents_.hash) return FileStatus{SOURCE_CHANGED};
  }
  // Entries before saved_count_ are in the file already: built in, read, or saved.
  const int first = std::max(saved_count_, BUILTIN_WORD_COUNT);
  if (first < lexicon.size() && contents_.needs_line_end) {
    if (const FileStatus status = put(contents_.line_end); !status) return status;
  }
  for (int i = first; i < lexicon.size(); ++i) {
    const LexiconEntry& entry = lexicon[i];
    const std::string line = '"' + std::string(entry.word) + "\", \"" + std::string(entry.gloss) + "\", " +
                             std::to_string(entry.category) + std::string(contents_.line_end);
    if (const FileStatus status = put(line); !status) return status;
  }
  return {};
}

int LexiconFile::unsaved_count(const Lexicon& lexicon) const {
  return std::max(0, lexicon.size() - std::max(saved_count_, BUILTIN_WORD_COUNT));
}

LexiconFile::SaveResult LexiconFile::save(const Lexicon& lexicon, FileSystem& fs) {
  if (unreadable_) return {Outcome::NotRead, 0};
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
  ContentsTracker written_contents;
  const ContentWriter write = [&](const PutBytes& put) {
    return write_contents(lexicon, fs, [&](std::string_view piece) {
      written_contents.add(piece);
      return put(piece);
    });
  };
  const ReplaceResult written = create ? fs.create_atomically(path_, write) : fs.replace_atomically(path_, write);
  if (!written) {
    const bool changed = written.error == SOURCE_CHANGED || (create && written.error == EEXIST);
    return {changed ? Outcome::Changed : Outcome::Failed, written.error};
  }
  source_.clear();
  identity_ = written.identity;
  contents_ = written_contents.contents();
  saved_count_ = lexicon.size();
  return {Outcome::Saved, 0};
}

ReplaceResult LexiconFile::write_snapshot(const Lexicon& lexicon, FileSystem& fs) const {
  const std::string snapshot = std::string("./") + SNAPSHOT_FILE_NAME;
  if (fs.same_file(snapshot, path_)) return {};
  return fs.replace_atomically(snapshot, [&](const PutBytes& put) { return write_contents(lexicon, fs, put); });
}

std::string LoadResult::reason() const { return state == State::Read ? std::string() : error_text(error); }

LoadResult load_lexicon_file(Lexicon& lexicon, const std::string& path) {
  PosixFileSystem fs;
  return LexiconFile(path, path).load(lexicon, fs);
}

}  // namespace dralvex
