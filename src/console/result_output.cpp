#include "console/result_output.h"

#include "io/console_io.h"

namespace dralvex {

namespace {

constexpr std::string_view ORDERING_WARNING = "\n Incorrect suffix ordering.\n";

// By kind, 1 to 11. Noun and NominalizedVerb share their label.
constexpr std::string_view LABELS[] = {" N: ", " V: ", " P: ", " A: ", " #: ", " &: ",
                                       " !: ", " ?: ", " C: ", " N: ", " X: "};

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

std::string_view result_tag(std::int32_t kind) {
  return kind >= KindNoun && kind <= NotFound ? LABELS[kind - 1].substr(1, 1) : std::string_view();
}

void ConsoleSink::take(const Reading& reading) { console_.write(format_result(reading, text_).console); }

void WordTexts::take(const Reading& reading) {
  const std::size_t start = records.size();
  append_record(reading, records);
  console.append(records, start, std::string::npos);
  console += '\n';
}

void WordTexts::clear() {
  console.clear();
  records.clear();
}

}  // namespace dralvex
