/*
 * Turns arbitrary bytes into lexicons, texts and keyboard sessions, runs them through the
 * analysis, the output formats, the lexicon file and the whole program, and aborts on the first
 * broken promise. Most checks compare two independent routes to one result: the indexed walk with
 * the plain one, printed JSON with readings collected directly, a saved lexicon with the one it
 * came from. Three of the entry points cut their input into a lexicon and a text, one takes it all
 * as a lexicon file and one as typed keys. Lexicons live in a memory file system; only the
 * keyboard session works on real files, in a temporary folder that is the process's current folder
 * meanwhile.
 */
#include "fuzz/fuzz_targets.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "analysis/analyzer.h"
#include "analysis/reading_sink.h"
#include "analysis/suggestions.h"
#include "app/program.h"
#include "app/translation.h"
#include "io/utf8.h"
#include "render/apertium_stream.h"
#include "render/cg_stream.h"
#include "render/conllu_text.h"
#include "render/driver.h"
#include "render/gloss_renderer.h"
#include "render/json_lines.h"
#include "render/page_renderer.h"
#include "render/record_renderer.h"
#include "render/tsv_lines.h"
#include "render/unknown_words.h"
#include "text/running_text.h"
#include "text/word_splitter.h"
#include "io/text.h"
#include "lexicon/lexicon_file.h"
#include "support/collecting_sink.h"
#include "support/memory_file_system.h"

namespace dralvex::fuzz {

namespace {

// Ends the process by abort rather than by an exception, so no catch block on the way can swallow
// a failed check. Since it never returns, code after a check may rely on what was checked, such as
// an index being in range.
[[noreturn]] void fault(const char* what) {
  std::fprintf(stderr, "fuzz target fault: %s\n", what);
  std::abort();
}

// The readings of `text`, split as one translated line.
std::vector<ReadingCopy> readings_with(LexiconWalk walk, const Lexicon& lexicon, std::string_view text) {
  // A fresh analyzer for each call, so the second walk cannot draw on anything the first one left
  // in its analyzer.
  Analyzer analyzer(lexicon, walk);
  CollectingSink collected;
  split_line(analyzer, text, collected);
  return collected.readings;
}

// The forms of a reading spell its word, and each stem is the entry it names.
bool pieces_fit(const ReadingCopy& reading, const Lexicon& lexicon) {
  std::string spelled;
  for (const MorphemeCopy& m : reading.morphemes) {
    spelled += m.form;
    // The range of the entry number is tested before the lexicon is indexed with it, so a wrong
    // number is reported as a misfit instead of being read out of bounds.
    if (m.role == MorphemeRole::Stem && (m.entry < 0 || m.entry >= lexicon.size() || lexicon[m.entry].word != m.form))
      return false;
  }
  // A not-found reading must have no morphemes at all; there is nothing its word could be spelled
  // from.
  return reading.kind == NotFound ? reading.morphemes.empty() : spelled == reading.word;
}

// Compares position by position, so the same entries in another order count as different.
bool same_entries(const Lexicon& a, const Lexicon& b) {
  if (a.size() != b.size()) return false;
  for (int i = 0; i < a.size(); ++i)
    if (a[i].word != b[i].word || a[i].gloss != b[i].gloss || a[i].category != b[i].category) return false;
  return true;
}

// Keeps every file the session names inside the current folder.
class ConfinedFileSystem : public FileSystem {
 public:
  OpenResult<InputFile> open_for_reading(const std::string& path) override {
    return files_.open_for_reading(confine(path));
  }
  // The identity filled in is that of the confined file, so it can be compared with what identify
  // gives for the same name.
  OpenResult<InputFile> open_regular_file(const std::string& path, FileIdentity& identity) override {
    return files_.open_regular_file(confine(path), identity);
  }
  FileStatus identify(const std::string& path, FileIdentity& identity) override {
    return files_.identify(confine(path), identity);
  }
  OpenResult<AppendFile> open_for_appending(const std::string& path) override {
    return files_.open_for_appending(confine(path));
  }
  OpenResult<AppendFile> create_new(const std::string& path) override { return files_.create_new(confine(path)); }
  OpenResult<FileLock> lock_for_replacing(const std::string& path) override {
    return files_.lock_for_replacing(confine(path));
  }
  using FileSystem::create_atomically;
  using FileSystem::replace_atomically;
  // An override hides the base class's other overloads of its name; the using declarations above
  // keep them callable on this class.
  ReplaceResult replace_atomically(const std::string& path, const ContentWriter& write) override {
    return files_.replace_atomically(confine(path), write);
  }
  ReplaceResult create_atomically(const std::string& path, const ContentWriter& write) override {
    return files_.create_atomically(confine(path), write);
  }
  // Both names are confined, so a move can't carry a file out under its new name.
  FileStatus move_new(const std::string& from, const std::string& to) override {
    return files_.move_new(confine(from), confine(to));
  }
  FileStatus remove_file(const std::string& path) override { return files_.remove_file(confine(path)); }
  bool same_file(const std::string& a, const std::string& b) override {
    return files_.same_file(confine(a), confine(b));
  }
  // Only Tab lists folders, and no fuzzed session presses it.
  FileStatus list_folder(const std::string&, std::string_view, std::size_t, std::vector<FolderEntry>& entries) override {
    // Answers without touching the disk: the list comes back empty and the status says there is no
    // such folder.
    entries.clear();
    return FileStatus{ENOENT};
  }

 private:
  // "./name" is the current folder's name; any other slash becomes "_".
  static std::string confine(std::string path) {
    // Only one leading "./" is dropped, and it is put back at the end, so "./a" and "a" name the
    // same file. "../a/b" becomes "./.._a_b". Different names can meet: "a/b" and "a_b" are one
    // file here.
    if (path.rfind("./", 0) == 0) path.erase(0, 2);
    for (char& c : path)
      if (c == '/') c = '_';
    return "./" + path;
  }

  // The real file system; the calls passed on to it carry confined paths.
  PosixFileSystem files_;
};

// The text a JSON string of the writer must parse to: the valid UTF-8
// sequences of `bytes` as they are, each other byte as the character of
// its value. Decodes code points, unlike the writer, which checks ranges.
std::string as_json_text(std::string_view bytes) {
  std::string text;
  std::size_t i = 0;
  while (i < bytes.size()) {
    const auto lead = static_cast<unsigned char>(bytes[i]);
    // The lead byte alone gives the length of the sequence. 0 marks a byte that can't begin one: a
    // continuation byte (0x80 to 0xBF) or 0xF8 and above.
    const std::size_t length =
        lead < 0x80 ? 1 : lead >= 0xF8 ? 0 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
    std::uint32_t point = length == 1 ? lead : length == 2 ? lead & 0x1F : length == 3 ? lead & 0x0F : lead & 0x07;
    // A sequence cut off by the end of the text is invalid, which also keeps the loop below from
    // reading past the end.
    bool valid = length > 0 && i + length <= bytes.size();
    for (std::size_t k = 1; valid && k < length; ++k) {
      const auto next = static_cast<unsigned char>(bytes[i + k]);
      valid = (next & 0xC0) == 0x80;
      point = (point << 6) | (next & 0x3F);
    }
    // The smallest code point that needs each length, indexed by length. It refuses overlong
    // forms: C0 80 decodes to 0, below the 0x80 that two bytes must reach. The next line also
    // refuses surrogates and values above 0x10FFFF.
    constexpr std::uint32_t SMALLEST[] = {0, 0, 0x80, 0x800, 0x10000};
    valid = valid && point >= SMALLEST[length] && point <= 0x10FFFF && (point < 0xD800 || point > 0xDFFF);
    if (valid) {
      text.append(bytes.substr(i, length));
      i += length;
    } else {
      // Writes the byte's value as a two-byte character: a lone E9 becomes C3 A9. An ASCII byte is
      // always valid above, so the value here is at least 0x80 and two bytes are right.
      text += static_cast<char>(0xC0 | (lead >> 6));
      text += static_cast<char>(0x80 | (lead & 0x3F));
      // Steps over one byte only, so the bytes after a bad lead are judged afresh and may begin a
      // valid sequence of their own.
      ++i;
    }
  }
  return text;
}

// The tag a reading's kind shows, as its result line's label does.
std::string tag_of(std::int32_t kind) {
  // Indexed by kind - 1, so the order must follow the numbering of the kinds up to
  // NominalizedVerb. Nouns and nominalized verbs share "N", and a kind outside the range has the
  // empty tag.
  constexpr const char* TAGS[] = {"N", "V", "P", "A", "#", "&", "!", "?", "C", "N"};
  return kind >= KindNoun && kind <= NominalizedVerb ? TAGS[kind - 1] : "";
}

// Whether the parsed reading is the collected one, texts as JSON text.
bool same_reading(const nlohmann::json& parsed, const ReadingCopy& reading) {
  // at() throws when a key is missing; json_lines catches that and reports it as a wrong shape.
  // The number of morphemes is compared here, before the loop indexes both lists with one counter.
  if (parsed.at("tag") != tag_of(reading.kind) || parsed.at("english") != as_json_text(reading.english) ||
      parsed.at("warning") != reading.warning || parsed.at("morphemes").size() != reading.morphemes.size())
    return false;
  for (std::size_t i = 0; i < reading.morphemes.size(); ++i) {
    const nlohmann::json& piece = parsed.at("morphemes")[i];
    const MorphemeCopy& m = reading.morphemes[i];
    if (piece.at("form") != as_json_text(m.form) || piece.at("role") != std::string(morpheme_role_name(m.role)) ||
        piece.at("gloss") != as_json_text(m.gloss))
      return false;
    // Category and object are asked for only on the roles that must carry them; on other roles the
    // keys may be absent or hold anything.
    if (m.role == MorphemeRole::Stem && piece.at("category") != m.category) return false;
    if (m.role == MorphemeRole::Prefix && piece.at("object") != as_json_text(m.object_gloss)) return false;
  }
  return true;
}

}  // namespace

// Runs the program with -j over a text and holds each line of its output against readings and
// suggestions worked out here from the same lexicon file. Line n must belong to word n, so both
// the order and the number of words are checked.
void json_lines(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return;
  // The first two bytes, low byte first, say how many of the following bytes are the lexicon. 03
  // 00 followed by "abcde" gives the lexicon "abc" and the text "de".
  const std::size_t declared = data[0] | (std::size_t{data[1]} << 8);
  const std::string_view rest(reinterpret_cast<const char*>(data) + 2, size - 2);
  // The length may claim more than there is. substr throws for a start past the end, so the start
  // is capped: a claim of 500 with 5 bytes left makes all 5 the lexicon and the text empty.
  const std::string text(rest.substr(std::min(declared, rest.size())));
  MemoryFileSystem fs;
  fs.files["./zev.lex"] = std::string(rest.substr(0, declared));

  // The readings of each word, collected as the filter finds its words.
  Lexicon lexicon;
  const LoadResult loaded = LexiconFile("./zev.lex", "zev.lex").load(lexicon, fs);
  std::vector<std::vector<ReadingCopy>> words;
  Analyzer analyzer(lexicon);
  struct Words {
    Analyzer& analyzer;
    std::vector<std::vector<ReadingCopy>>& words;
    void word(std::string_view latin, std::string_view) { words.push_back(analyzer.analyze(latin)); }
    void mark(std::string_view, std::string_view) {}
    void other(std::string_view, std::string_view) {}
    void cut(std::string_view) {}
  } collect{analyzer, words};
  RunningText reader;
  reader.feed(text, collect);
  reader.finish(collect);

  std::istringstream keyboard;
  std::ostringstream out, errors;
  const auto input = memory_input(text);
  Program program(keyboard, out, errors, *input, fs);
  // A cache of output that holds a few words and is often emptied, so the
  // bytes it gives back are checked against the analysis too.
  program.output_cache_bytes = 2048;
  // A lexicon too big for the table is the one thing start-up may report.
  const std::string notice = loaded.overflowed ? " The dictionary is full: the rest of zev.lex was not loaded.\n" : "";
  // The error stream must match exactly, so any unexpected message fails the run even when the
  // status is 0.
  if (run_program(program, {"-j"}) != 0 || errors.str() != notice) fault("-j failed");
  std::istringstream lines(out.str());
  Suggester suggester(lexicon);
  std::size_t count = 0;
  for (std::string line; std::getline(lines, line); ++count) {
    // Checked before words is indexed with count. The opposite case, too few lines, shows only
    // after the loop.
    if (count >= words.size()) fault("-j wrote more lines than there are words");
    const std::vector<ReadingCopy>& readings = words[count];
    const bool not_found = readings.size() == 1 && readings.front().kind == NotFound;
    try {
      const nlohmann::json word = nlohmann::json::parse(line);
      if (word.at("word") != as_json_text(readings.front().word)) fault("a line names another word");
      const nlohmann::json& parsed = word.at("readings");
      // The walk's readings, then those the grammar added.
      std::size_t walked = 0;
      while (walked < parsed.size() && !parsed[walked].contains("added")) ++walked;
      // A not-found word must show no walked reading at all, although its collected list holds one
      // entry, the not-found reading itself. Added readings may still follow it.
      if (walked != (not_found ? 0 : readings.size())) fault("a line has other readings than its word");
      for (std::size_t i = 0; i < walked; ++i)
        if (!same_reading(parsed[i], readings[i])) fault("a reading of -j differs from the analysis");
      for (std::size_t i = walked; i < parsed.size(); ++i)
        if (parsed[i].at("added") != true) fault("a reading after the added ones is not added");
      if (word.contains("suggestions") != not_found) fault("suggestions on a word with readings, or none without");
      if (not_found) {
        // The suggester is asked again here, apart from the program's run, and must give the same
        // list in the same order. Each suggestion must also differ from the word and have a
        // reading of its own.
        const std::vector<std::string>& expected = suggester.suggest(readings.front().word);
        const nlohmann::json& suggested = word.at("suggestions");
        if (suggested.size() != expected.size() || expected.size() > MAX_SUGGESTIONS) fault("other suggestions");
        for (std::size_t i = 0; i < expected.size(); ++i) {
          if (suggested[i] != as_json_text(expected[i])) fault("a suggestion differs from the suggester's");
          if (expected[i] == readings.front().word || analyzer.analyze(expected[i]).front().kind == NotFound)
            fault("a suggestion has no reading");
        }
      }
    } catch (const nlohmann::json::exception& e) {
      std::fprintf(stderr, "%s\n", e.what());
      fault("a line of -j is no JSON of the expected shape");
    }
  }
  if (count != words.size()) fault("-j wrote fewer lines than there are words");
}

namespace {

// The words a reader of text finds in `text`.
std::size_t words_of(std::string_view text, WordRule rule) {
  // Counts with the same kind of reader the format asks for, but gives it the whole text at once.
  // render_formats feeds the driver in two pieces, so a word miscounted at the seam shows as a
  // difference.
  std::size_t count = 0;
  if (rule == WordRule::Split) {
    WordSplitter splitter(WordSplitter::Source::File);
    auto on_word = [&](std::string_view) { ++count; };
    splitter.feed(text, on_word);
    splitter.finish(on_word);
    return count;
  }
  struct Counter {
    std::size_t& count;
    void word(std::string_view, std::string_view) { ++count; }
    void mark(std::string_view, std::string_view) {}
    void other(std::string_view, std::string_view) {}
    void cut(std::string_view) {}
  } counter{count};
  RunningText reader;
  reader.feed(text, counter);
  reader.finish(counter);
  return count;
}

bool valid_utf8(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    // utf8_sequence is asked only about bytes from 0x80 up; a result of 0 means that no valid
    // sequence starts there.
    const std::size_t length = static_cast<unsigned char>(text[i]) < 0x80 ? 1 : utf8_sequence(text.substr(i));
    if (length == 0) return false;
    i += length;
  }
  return true;
}

}  // namespace

// Sends one text through each format in both scripts, and checks the word count of them all and
// the outer shape of those with rules of their own. The input is laid out as for json_lines.
void render_formats(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return;
  const std::size_t declared = data[0] | (std::size_t{data[1]} << 8);
  const std::string_view rest(reinterpret_cast<const char*>(data) + 2, size - 2);
  const std::string_view text = rest.substr(std::min(declared, rest.size()));
  MemoryFileSystem fs;
  fs.files["./zev.lex"] = std::string(rest.substr(0, declared));
  Lexicon lexicon;
  LexiconFile("./zev.lex", "zev.lex").load(lexicon, fs);
  Analyzer analyzer(lexicon);
  Suggester suggester(lexicon);
  // The first byte picks where the text is cut, from 0 to its full size, so either piece may be
  // empty. For "abc", 97 % 4 is 1, which feeds "a" and then "bc".
  const std::size_t cut = text.empty() ? 0 : static_cast<unsigned char>(text[0]) % (text.size() + 1);

  JsonRenderer json;
  TsvRenderer tsv;
  ConlluRenderer conllu;
  // The last byte picks a number from 1 to 100, so 0 is never passed.
  GlossRenderer gloss(1 + (text.empty() ? 0 : static_cast<unsigned char>(text.back()) % 100));
  PageRenderer page("fuzz");
  RecordRenderer records;
  ApertiumRenderer apertium;
  CgRenderer cg;
  UnknownWordsRenderer unknown;
  Renderer* const renderers[] = {&json, &tsv, &conllu, &gloss, &page, &records, &apertium, &cg, &unknown};
  // The renderers outlive the inner loop while buffer, output and driver are new for each script.
  // State a renderer kept from the Latin pass would therefore show up in the second one.
  for (Renderer* renderer : renderers) {
    for (const Script script : {Script::Latin, Script::Piqad}) {
      TextBuffer gathered;
      Output out(gathered, script);
      RenderDriver driver(*renderer, analyzer, suggester, out, 2048);
      // The driver is called in the order of a real run: begin the input, feed it, end the input,
      // end the run. The output is looked at only after end_run, when nothing can still be held
      // back for later.
      driver.begin_input("");
      driver.feed(text.substr(0, cut));
      driver.feed(text.substr(cut));
      driver.end_input();
      driver.end_run();
      const std::string bytes(gathered.view());
      const std::size_t words = words_of(text, renderer->needs().words);
      if (driver.words() != words) fault("a format counted other words than its reader finds");
      // Only these three formats are held to valid UTF-8 here, even when the text itself is not.
      if (renderer == &json || renderer == &conllu || renderer == &page) {
        if (!valid_utf8(bytes)) fault("a format wrote bytes that are no UTF-8");
      }
      if (renderer == &conllu) {
        for (const char c : bytes)
          if ((static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\n') || c == 0x7f)
            fault("CoNLL-U holds a control character");
      }
      if (renderer == &apertium) {
        // A lexical unit a word: each begins at a ^ that no backslash escapes.
        std::size_t units = 0;
        for (std::size_t i = 0; i < bytes.size(); ++i) {
          // A backslash skips the byte after it, so an escaped ^ is not counted, while in two
          // backslashes followed by ^ the ^ does count.
          if (bytes[i] == '\\') ++i;
          else if (bytes[i] == '^') ++units;
        }
        if (units != words) fault("-f apertium wrote other than a lexical unit a word");
      }
      std::istringstream lines(bytes);
      std::size_t count = 0;
      bool open = false;
      for (std::string line; std::getline(lines, line);) {
        if (renderer == &json) {
          try {
            if (!nlohmann::json::parse(line).contains("word")) fault("a line of -j has no word");
          } catch (const nlohmann::json::exception&) {
            fault("a line of -j is no JSON");
          }
          ++count;
        } else if (renderer == &cg) {
          // An empty line matches none of the three accepted openings, so it is a fault as well.
          if (line.rfind("\"<", 0) != 0 && line.rfind("\t\"", 0) != 0 && line.rfind("\t\t\"", 0) != 0)
            fault("a line of -f cg is neither a cohort nor a reading");
        } else if (renderer == &tsv) {
          // A word is a run of non-empty lines and an empty line ends it, so only the first line
          // of a run counts: "a1", "a2", "", "b1" make two words.
          if (!line.empty() && !open) ++count;
          open = !line.empty();
        }
      }
      if ((renderer == &json || renderer == &tsv) && count != words) fault("-j or tsv wrote other than a word each");
    }
  }
}

// Requires both walks to give equal readings in the same order, then checks each reading's
// morphemes against its word and the lexicon. The text is used only up to its first NUL.
void analyze_text(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return;
  const std::size_t declared = data[0] | (std::size_t{data[1]} << 8);
  const std::string_view rest(reinterpret_cast<const char*>(data) + 2, size - 2);
  MemoryFileSystem fs;
  fs.files["./zev.lex"] = std::string(rest.substr(0, declared));
  Lexicon lexicon;
  LexiconFile file("./zev.lex", "zev.lex");
  file.load(lexicon, fs);
  const std::string_view text = up_to_nul(rest.substr(std::min(declared, rest.size())));
  const std::vector<ReadingCopy> readings = readings_with(LexiconWalk::Indexed, lexicon, text);
  if (readings != readings_with(LexiconWalk::Plain, lexicon, text))
    fault("the indexed and the plain walk found different readings");
  for (const ReadingCopy& reading : readings)
    if (!pieces_fit(reading, lexicon)) fault("the morphemes of a reading do not make up its word");
}

// Loads the bytes as a lexicon file, saves it, loads the result and saves again. The bytes must
// stay as they were both times, even where the lexicon overflowed and holds only part of the file.
void lexicon_round_trip(const std::uint8_t* data, std::size_t size) {
  MemoryFileSystem fs;
  fs.files["./zev.lex"] = std::string(reinterpret_cast<const char*>(data), size);
  Lexicon first;
  LexiconFile first_file("./zev.lex", "zev.lex");
  const LoadResult first_load = first_file.load(first, fs);
  if (first_file.save(first, fs).outcome != LexiconFile::Outcome::Saved) fault("saving to memory failed");
  // A copy, because the second save writes to the same name and its result is compared with this
  // one.
  const std::string saved = fs.files["./zev.lex"];
  if (saved != std::string(reinterpret_cast<const char*>(data), size)) fault("a save with nothing added changed the file");
  Lexicon second;
  LexiconFile second_file("./zev.lex", "zev.lex");
  const LoadResult second_load = second_file.load(second, fs);
  if (!same_entries(first, second)) fault("a saved lexicon loaded back to other entries");
  if (second_load.overflowed != first_load.overflowed) fault("a saved lexicon filled the lexicon differently");
  if (second_file.save(second, fs).outcome != LexiconFile::Outcome::Saved) fault("saving again failed");
  if (fs.files["./zev.lex"] != saved) fault("saving twice wrote other bytes");
}

// Plays the bytes as keys typed into the program started without arguments; whatever they are, it
// must end with status 0.
void menu_session(const std::uint8_t* data, std::size_t size) {
  // A fresh folder for each session, so no file of one reaches the next.
  const std::filesystem::path previous = std::filesystem::current_path();
  std::string folder = (std::filesystem::temp_directory_path() / "dralvex-fuzz-XXXXXX").string();
  // mkdtemp replaces the X's in place, so folder holds the real name from here on.
  if (mkdtemp(folder.data()) == nullptr) fault("no temporary folder");
  std::filesystem::current_path(folder);
  {
    // This inner block ends the program and its file system before the folder they work in is left
    // and deleted.
    ConfinedFileSystem fs;
    const std::string keyboard(reinterpret_cast<const char*>(data), size);
    std::istringstream in(keyboard);
    std::ostringstream out;
    const auto standard_input = memory_input(keyboard);
    Program program(in, out, out, *standard_input, fs);
    if (run_program(program, {}) != 0) fault("the session ended with a status other than 0");
  }
  // The current folder belongs to the whole process, so it is put back before the temporary one is
  // removed; otherwise the next session would start from a folder that no longer exists.
  std::filesystem::current_path(previous);
  std::filesystem::remove_all(folder);
}

}  // namespace dralvex::fuzz
