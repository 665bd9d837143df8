// A sink that keeps a copy of every reading it receives, for tests and
// fuzz targets.
#ifndef DRALVEX_TESTS_SUPPORT_COLLECTING_SINK_H_
#define DRALVEX_TESTS_SUPPORT_COLLECTING_SINK_H_

#include <vector>

#include "analysis/reading_sink.h"

namespace dralvex {

class CollectingSink : public ReadingSink {
 public:
  void take(const Reading& reading) override { readings.push_back(copy_of(reading)); }

  std::vector<ReadingCopy> readings;
};

}  // namespace dralvex

#endif  // DRALVEX_TESTS_SUPPORT_COLLECTING_SINK_H_
