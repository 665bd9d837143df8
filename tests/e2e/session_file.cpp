/*
 * Parses session files into cases and defines. Reader goes through a file line by line: a marker
 * line closes the open block and starts the next, and other lines gather in a body until then.
 * Closing a block does the real work of trimming, unescaping and filling in defines, so a define
 * has to be closed before a block that uses it. Includes are read by recursion into the same
 * Reader, which is how their cases and defines reach the including file.
 */
#include "e2e/session_file.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

namespace dralvex::sessions {

namespace {

// Includes deeper than this are taken for a file that includes itself.
constexpr int MAX_INCLUDE_DEPTH = 8;

[[noreturn]] void give_up(const std::string& message) {
  std::cerr << message << "\n";
  std::exit(2);
}

std::vector<std::string> split_words(const std::string& line) {
  std::vector<std::string> words;
  std::istringstream in(line);
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

int hex_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// A backslash at the very end, an unknown escape, or \x without two hex digits stays in the text
// as written. "\x41" gives 4 * 16 + 1 = 65, the letter A.
std::string unescape(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\' || i + 1 == text.size()) {
      out += text[i];
      continue;
    }
    const char c = text[++i];
    switch (c) {
      case 'n': out += '\n'; break;
      case 'r': out += '\r'; break;
      case 't': out += '\t'; break;
      case '0': out += '\0'; break;
      case '\\': out += '\\'; break;
      case 'x':
        if (i + 2 < text.size() && hex_value(text[i + 1]) >= 0 && hex_value(text[i + 2]) >= 0) {
          out += static_cast<char>(hex_value(text[i + 1]) * 16 + hex_value(text[i + 2]));
          i += 2;
          break;
        }
        [[fallthrough]];
      default: out += '\\'; out += c; break;
    }
  }
  return out;
}

// Reads one file after another into the same cases and defines, so that an
// included file's defines serve every later block of the including one.
class Reader {
 public:
  void read(const std::string& path, int depth) {
    std::ifstream in(path, std::ios::binary);
    if (!in) give_up("cannot read " + path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    for (const std::string& line : lines) {
      if (line.rfind("=== ", 0) == 0) {
        // Closing comes first because block_ points into a vector of the last case, and adding a
        // case or block may move what it points to.
        close_block(path);
        file_.cases.push_back({line.substr(4), {}});
      } else if (line.rfind("--- ", 0) == 0) {
        close_block(path);
        open_block(path, split_words(line.substr(4)), depth);
      } else if (block_ != nullptr) {
        body_.push_back(line);
      }
    }
    close_block(path);
  }

  SessionFile& file() { return file_; }

 private:
  void open_block(const std::string& path, std::vector<std::string> words, int depth) {
    Block next;
    next.kind = words.empty() ? "" : words[0];
    next.words.assign(words.begin() + (words.empty() ? 0 : 1), words.end());
    if (next.kind == "include" && next.words.size() == 1) {
      // The first file has depth 0, so a file at depth 8 is still read but may not include
      // another.
      if (depth == MAX_INCLUDE_DEPTH) give_up("includes nested too deep in " + path);
      // The caller has just closed its block, so the nested read starts with no open block and
      // leaves none behind. From "a/b.txt" the name "c.inc" leads to "a/c.inc".
      read((std::filesystem::path(path).parent_path() / next.words[0]).string(), depth + 1);
    } else if (next.kind == "define") {
      definition_ = next;
      block_ = &definition_;
    } else if (!file_.cases.empty()) {
      // Before the first case, other kinds of block are not opened: block_ stays null and their
      // lines are skipped.
      file_.cases.back().blocks.push_back(next);
      block_ = &file_.cases.back().blocks.back();
    }
  }

  void close_block(const std::string& path) {
    if (block_ == nullptr) return;
    while (!body_.empty() && body_.back().empty()) body_.pop_back();
    const bool escaped = !block_->words.empty() && block_->words.back() == "escaped";
    // Removed so that words holds just the names; the runner checks their number.
    if (escaped) block_->words.pop_back();
    std::string text;
    for (std::size_t i = 0; i < body_.size(); ++i) {
      if (i > 0 && !escaped) text += '\n';
      text += body_[i];
    }
    if (escaped) text = unescape(text);
    // `lines` gets the escapes but not the defines; those are filled in just in `text`.
    for (const std::string& line : body_) block_->lines.push_back(escaped ? unescape(line) : line);
    for (const auto& [name, value] : file_.defines) {
      const std::string token = "{{" + name + "}}";
      // The search goes on behind the inserted value, so a value that contains its own token does
      // not loop forever.
      for (std::size_t at = text.find(token); at != std::string::npos; at = text.find(token, at + value.size()))
        text.replace(at, token.size(), value);
    }
    block_->text = text;
    if (block_ == &definition_) {
      const std::string name = definition_.words.empty() ? "" : definition_.words[0];
      for (const auto& defined : file_.defines)
        if (defined.first == name) give_up(name + " is defined twice, the second time in " + path);
      file_.defines.emplace_back(name, text);
    }
    block_ = nullptr;
    body_.clear();
  }

  SessionFile file_;
  Block* block_ = nullptr;  // the block whose lines are being read, if any
  Block definition_;
  std::vector<std::string> body_;
};

}  // namespace

SessionFile read_session_file(const std::string& path) {
  Reader reader;
  reader.read(path, 0);
  return std::move(reader.file());
}

}  // namespace dralvex::sessions
