/*
 * Builds a reading's text along two paths: append_record() makes plain bytes, while put_record()
 * sends pieces to a ColouredText that joins them in a string or writes them to a console. The
 * sinks pick a path by whether colour is on. Both paths must break lines in the same places, so a
 * change to a record's layout belongs in put_record() and in the header's append_record_start()
 * and append_record_end() alike.
 */
#include "render/result_output.h"

#include "analysis/suggestions.h"
#include "analysis/word_grammar.h"
#include "io/console_io.h"

namespace dralvex {

namespace {

constexpr std::string_view WARNING_COLOUR = "\x1b[1;37;41m";  // bold white on red
constexpr std::string_view DIM = "\x1b[2m";
constexpr std::string_view COLOUR_END = "\x1b[0m";

}  // namespace

void put_record(const Reading& reading, ColouredText& out) {
  if (reading.warning) {
    out.text("\n");
    out.colour(WARNING_COLOUR);
    out.text(" ");
    out.text(ORDERING_WARNING.text);
    out.colour(COLOUR_END);
    out.text("\n");
  }
  out.text("\n");
  if (reading.kind < KindNoun || reading.kind > NotFound) return;
  const KindRow& row = kind_row(reading.kind);
  out.text(row.label.substr(0, 1));
  out.colour(row.colour);
  out.text(row.tag);
  out.colour(COLOUR_END);
  out.text(": ");
  out.colour(row.colour);
  out.klingon(reading.word);
  out.colour(COLOUR_END);
  out.text(": ");
  out.text(reading.english);
  if (reading.kind == NotFound) out.text("\n");
}

namespace {

// Pieces to a string in a script, colours with them or dropped.
class AppendTo final : public ColouredText {
 public:
  AppendTo(std::string& out, Script script, bool colours) : out_(out), script_(script), colours_(colours) {}
  void text(std::string_view bytes) override { out_ += bytes; }
  void klingon(std::string_view latin) override { append_in_script(out_, latin, script_); }
  void colour(std::string_view sequence) override {
    if (colours_) out_ += sequence;
  }

 private:
  std::string& out_;
  Script script_;
  bool colours_;
};

// Colour sequences pass to the terminal as they are; the texts are
// written as any other.
class WriteTo final : public ColouredText {
 public:
  WriteTo(Console& console, Script script) : console_(console), script_(script) {}
  void text(std::string_view bytes) override { console_.write(bytes); }
  void klingon(std::string_view latin) override {
    // append_in_script() adds to what is there, so the word before has to be cleared first.
    spelled_.clear();
    append_in_script(spelled_, latin, script_);
    console_.write(spelled_);
  }
  void colour(std::string_view sequence) override { console_.write_control(sequence); }

 private:
  Console& console_;
  Script script_;
  std::string spelled_;
};

void write_to_console(Console& console, const Reading& reading, std::string_view plain, Script script) {
  if (!console.colour()) return console.write(plain);
  WriteTo out(console, script);
  put_record(reading, out);
  // put_record() stops short of the closing line feed that the plain text already carries.
  out.text("\n");
}

}  // namespace

void append_coloured_record(const Reading& reading, std::string& out, Script script) {
  AppendTo to(out, script, true);
  put_record(reading, to);
}

void append_record(const Reading& reading, std::string& out, Script script) {
  if (!append_record_start(reading, out)) return;
  append_in_script(out, reading.word, script);
  append_record_end(reading, out);
}

// The views are taken after the last append, since growth could move the buffer's bytes, and hold
// only until the buffer changes again. The line feed added here keeps the size above zero for the
// subtraction: a reading of kind 0 without a warning gives two line feeds for the console and one
// for the record.
ResultText format_result(const Reading& reading, std::string& buffer, Script script) {
  buffer.clear();
  append_record(reading, buffer, script);
  buffer += '\n';
  const std::string_view text = buffer;
  return {text, text.substr(0, text.size() - 1)};
}

void append_suggestion_line(const std::vector<std::string>& suggestions, Script script, std::string& out) {
  if (suggestions.empty()) return;
  out += " did you mean: ";
  for (std::size_t i = 0; i < suggestions.size(); ++i) {
    if (i > 0) out += ", ";
    append_in_script(out, suggestions[i], script);
  }
  out += '?';
}

void ConsoleSink::take(const Reading& reading) {
  const std::string_view plain = format_result(reading, text_, script_).console;
  // Emptied for each reading, as the line is appended and an empty string later means there is
  // nothing to suggest.
  suggestions_.clear();
  if (reading.kind == NotFound && suggester_ != nullptr)
    append_suggestion_line(suggester_->suggest(reading.word), script_, suggestions_);
  if (suggestions_.empty()) return write_to_console(console_, reading, plain, script_);
  // The suggestions stand right under the NOT FOUND line, before the line
  // feed that ends the reading's text.
  if (!console_.colour()) {
    // For a word not found, plain ends in two line feeds: the record's own and the one from
    // format_result(). Dropping the second puts the suggestions on the next line, and the pair
    // after them ends that line and leaves a blank one.
    console_.write(plain.substr(0, plain.size() - 1));
    console_.write(suggestions_);
    console_.write("\n\n");
    return;
  }
  WriteTo out(console_, script_);
  put_record(reading, out);
  out.colour(DIM);
  // Already spelled in the script, so it goes out as text and not through klingon().
  out.text(suggestions_);
  out.colour(COLOUR_END);
  out.text("\n\n");
}

void WordTexts::take(const Reading& reading) {
  // Records of the word's earlier readings stay in front; only the bytes from here on are copied
  // to the console text.
  const std::size_t start = records.size();
  append_record(reading, records, script_);
  if (coloured_) {
    WriteTo out(*coloured_, script_);
    put_record(reading, out);
    out.text("\n");
    return;
  }
  console.append(records, start, std::string::npos);
  console += '\n';
}

void WordTexts::clear() {
  console.clear();
  records.clear();
}

}  // namespace dralvex
