#include "console/results_log.h"

#include "io/console_io.h"
#include "io/file_system.h"

namespace dralvex {

void ResultsLog::begin() {
  close();
  failure_reported_ = false;
}

void ResultsLog::append(std::string_view record) {
  if (!file_) file_ = fs_.open_for_appending(RESULTS_LOG_NAME).file;
  if (!file_) {
    if (!failure_reported_) console_.write("\n Cannot open temp.tkd");
    failure_reported_ = true;
    return;
  }
  file_->append(record);
}

void ResultsLog::close() { file_.reset(); }

}  // namespace dralvex
