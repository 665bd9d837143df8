#include "analysis/reading_sink.h"

namespace dralvex {

bool ReadingCopy::operator==(const ReadingCopy& other) const {
  return kind == other.kind && word == other.word && english == other.english && warning == other.warning;
}

void CollectingSink::take(const Reading& reading) {
  readings.push_back({reading.kind, std::string(reading.word), std::string(reading.english), reading.warning});
}

}  // namespace dralvex
