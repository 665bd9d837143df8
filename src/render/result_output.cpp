#include "render/result_output.h"

#include "analysis/suggestions.h"
#include "io/console_io.h"

namespace dralvex {

namespace {

constexpr std::string_view ORDERING_WARNING = "\n Incorrect suffix ordering.\n";

// By kind, 1 to 11. Noun and NominalizedVerb share their label.
constexpr std::string_view LABELS[] = {" N: ", " V: ", " P: ", " A: ", " #: ", " &: ",
                                       " !: ", " ?: ", " C: ", " N: ", " X: "};

// The colour of each kind's tag and word: nouns green, verbs cyan, the
// other word classes blue, numbers yellow, compounds magenta, NOT FOUND red.
constexpr std::string_view KIND_COLOURS[] = {"\x1b[32m", "\x1b[36m", "\x1b[34m", "\x1b[34m", "\x1b[33m", "\x1b[34m",
                                             "\x1b[34m", "\x1b[34m", "\x1b[35m", "\x1b[32m", "\x1b[31m"};
constexpr std::string_view WARNING_COLOUR = "\x1b[1;37;41m";  // bold white on red
constexpr std::string_view DIM = "\x1b[2m";
constexpr std::string_view COLOUR_END = "\x1b[0m";

}  // namespace

void put_coloured_record(const Reading& reading, ColouredText& out, Script script) {
  if (reading.warning) {
    out.text("\n");
    out.colour(WARNING_COLOUR);
    out.text(ORDERING_WARNING.substr(1, ORDERING_WARNING.size() - 2));
    out.colour(COLOUR_END);
    out.text("\n");
  }
  out.text("\n");
  if (reading.kind < KindNoun || reading.kind > NotFound) return;
  const std::string_view label = LABELS[reading.kind - 1];
  const std::string_view colour = KIND_COLOURS[reading.kind - 1];
  out.text(label.substr(0, 1));
  out.colour(colour);
  out.text(label.substr(1, 1));
  out.colour(COLOUR_END);
  out.text(": ");
  out.colour(colour);
  if (script == Script::Latin) {
    out.text(reading.word);
  } else {
    std::string spelled;
    append_piqad(spelled, reading.word);
    out.text(spelled);
  }
  out.colour(COLOUR_END);
  out.text(": ");
  out.text(reading.english);
  if (reading.kind == NotFound) out.text("\n");
}

namespace {

class AppendTo final : public ColouredText {
 public:
  explicit AppendTo(std::string& out) : out_(out) {}
  void text(std::string_view bytes) override { out_ += bytes; }
  void colour(std::string_view sequence) override { out_ += sequence; }

 private:
  std::string& out_;
};

// Colour sequences pass to the terminal as they are; the texts are
// written as any other.
class WriteTo final : public ColouredText {
 public:
  explicit WriteTo(Console& console) : console_(console) {}
  void text(std::string_view bytes) override { console_.write(bytes); }
  void colour(std::string_view sequence) override { console_.write_control(sequence); }

 private:
  Console& console_;
};

void write_to_console(Console& console, const Reading& reading, std::string_view plain, Script script) {
  if (!console.colour()) return console.write(plain);
  WriteTo out(console);
  put_coloured_record(reading, out, script);
  out.text("\n");
}

constexpr bool labels_show_their_tags() {
  for (std::int32_t kind = KindNoun; kind <= NotFound; ++kind) {
    const std::string_view label = LABELS[kind - 1];
    if (label.size() != 4 || label.substr(1, 1) != result_tag(kind) || label[0] != ' ' || label.substr(2) != ": ")
      return false;
  }
  return true;
}
static_assert(labels_show_their_tags());

}  // namespace

void append_coloured_record(const Reading& reading, std::string& out, Script script) {
  AppendTo to(out);
  put_coloured_record(reading, to, script);
}

void append_record(const Reading& reading, std::string& out, Script script) {
  if (reading.warning) out += ORDERING_WARNING;
  out += '\n';
  if (reading.kind >= KindNoun && reading.kind <= NotFound) {
    out += LABELS[reading.kind - 1];
    append_in_script(out, reading.word, script);
    out += ": ";
    out += reading.english;
    if (reading.kind == NotFound) out += '\n';
  }
}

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
  suggestions_.clear();
  if (reading.kind == NotFound && suggester_ != nullptr)
    append_suggestion_line(suggester_->suggest(reading.word), script_, suggestions_);
  if (suggestions_.empty()) return write_to_console(console_, reading, plain, script_);
  // The suggestions stand right under the NOT FOUND line, before the line
  // feed that ends the reading's text.
  if (!console_.colour()) {
    console_.write(plain.substr(0, plain.size() - 1));
    console_.write(suggestions_);
    console_.write("\n\n");
    return;
  }
  WriteTo out(console_);
  put_coloured_record(reading, out, script_);
  out.colour(DIM);
  out.text(suggestions_);
  out.colour(COLOUR_END);
  out.text("\n\n");
}

void WordTexts::take(const Reading& reading) {
  const std::size_t start = records.size();
  append_record(reading, records, script_);
  if (coloured_) {
    WriteTo out(*coloured_);
    put_coloured_record(reading, out, script_);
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
