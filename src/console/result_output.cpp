#include "console/result_output.h"

#include "console/results_log.h"
#include "io/console_io.h"

namespace dralvex {

namespace {

constexpr std::string_view ORDERING_WARNING = "\n Incorrect suffix ordering.\n";

// By kind, 1 to 11. Noun and NominalizedVerb share their label.
constexpr std::string_view LABELS[] = {" N: ", " V: ", " P: ", " A: ", " #: ", " &: ",
                                       " !: ", " ?: ", " C: ", " N: ", " X: "};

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

void append_record(const Reading& reading, std::string& out) {
  if (reading.warning) out += ORDERING_WARNING;
  out += '\n';
  if (reading.kind >= KindNoun && reading.kind <= NotFound) {
    out += LABELS[reading.kind - 1];
    out += reading.word;
    out += ": ";
    out += reading.english;
    if (reading.kind == NotFound) out += '\n';
  }
}

ResultText format_result(const Reading& reading, std::string& buffer) {
  buffer.clear();
  append_record(reading, buffer);
  buffer += '\n';
  const std::string_view text = buffer;
  return {text, text.substr(0, text.size() - 1)};
}

void ConsoleSink::take(const Reading& reading) { console_.write(format_result(reading, text_).console); }

void ConsoleAndLogSink::take(const Reading& reading) {
  const ResultText text = format_result(reading, text_);
  console_.write(text.console);
  log_.append(text.record);
}

}  // namespace dralvex
