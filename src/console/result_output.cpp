/*
 * Turns a reading into the text for the console and, in file analysis, the record for the log.
 * append_record builds the shared core, format_result adds a last newline and returns two views of
 * one buffer, and the sinks pass these on. Each sink reuses its buffer, so a view holds only until
 * the next reading is formatted.
 */
#include "console/result_output.h"

#include "analysis/suggestions.h"
#include "console/results_log.h"
#include "io/console_io.h"

namespace dralvex {

namespace {

constexpr std::string_view ORDERING_WARNING = "\n Incorrect suffix ordering.\n";

// By kind, 1 to 11. Noun and NominalizedVerb share their label.
constexpr std::string_view LABELS[] = {" N: ", " V: ", " P: ", " A: ", " #: ", " &: ",
                                       " !: ", " ?: ", " C: ", " N: ", " X: "};

// Checks at compile time that the label at kind - 1 carries that kind's tag, so a change to the
// table or the kinds cannot shift the labels unnoticed.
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

void append_record(const Reading& reading, std::string& out, Script script) {
  if (reading.warning) out += ORDERING_WARNING;
  out += '\n';
  // A kind outside the table has no label to index, so it leaves only the newline, after any
  // warning.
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
  // The second view leaves out the newline just added, so the two texts differ without a copy.
  return {text, text.substr(0, text.size() - 1)};
}

void append_suggestion_line(const std::vector<std::string>& suggestions, Script script, std::string& out) {
  if (suggestions.empty()) return;
  out += " did you mean: ";
  for (std::size_t i = 0; i < suggestions.size(); ++i) {
    if (i > 0) out += ", ";
    append_in_script(out, suggestions[i], script);
  }
  out += "?\n";
}

void ConsoleSink::take(const Reading& reading) {
  if (reading.kind != NotFound || suggester_ == nullptr) {
    console_.write(format_result(reading, text_, script_).console);
    return;
  }
  // The suggestions stand right under the NOT FOUND line.
  text_.clear();
  append_record(reading, text_, script_);
  // The NotFound record ends in a newline, so this line starts at the left edge. With no
  // suggestions it adds nothing, and the output equals format_result's.
  append_suggestion_line(suggester_->suggest(reading.word), script_, text_);
  text_ += '\n';
  console_.write(text_);
}

void ConsoleAndLogSink::take(const Reading& reading) {
  const ResultText text = format_result(reading, text_, script_);
  console_.write(text.console);
  log_.append(text.record);
}

}  // namespace dralvex
