/*
 * Gathers records in memory and appends them to the log in blocks. file_ serves as the state:
 * append drops records while it is null, which it is before a successful begin, after close and
 * after a failed write.
 */
#include "console/results_log.h"

#include <cerrno>

#include "io/console_io.h"
#include "io/file_system.h"

namespace dralvex {

bool ResultsLog::begin() {
  file_.reset();
  block_.clear();
  failed_ = false;
  auto created = fs_.create_new(RESULTS_LOG_NAME);
  if (created.error == EEXIST) {
    // Never read or reuse it: it may be the only copy of another run's results.
    console_.write(std::string("\n ") + RESULTS_LOG_NAME +
                   " already exists: it may hold the results of an interrupted analysis. Move it away, then try "
                   "again.");
  } else if (!created.file) {
    console_.write(std::string("\n Cannot create ") + RESULTS_LOG_NAME + ": " + error_text(created.error));
  }
  file_ = std::move(created.file);
  return file_ != nullptr;
}

void ResultsLog::append(std::string_view records) {
  if (!file_) return;
  // Keeps records whole: one that does not fit beside the waiting ones makes them go out first,
  // and one larger than BLOCK_SIZE is written alone.
  if (!block_.empty() && block_.size() + records.size() > BLOCK_SIZE) write_block();
  // A failed write_block has reset file_, so it is tested again.
  if (!file_) return;
  block_ += records;
  if (block_.size() >= BLOCK_SIZE) write_block();
}

void ResultsLog::write_block() {
  if (block_.empty()) return;
  // file_ must not be null here; both callers test it first.
  const FileStatus written = file_->append(block_);
  block_.clear();
  if (!written) {
    console_.write(std::string("\n Cannot write ") + RESULTS_LOG_NAME + ": " + error_text(written.error));
    failed_ = true;
    file_.reset();
  }
}

void ResultsLog::close() {
  if (file_) write_block();
  file_.reset();
}

}  // namespace dralvex
