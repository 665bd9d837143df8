/*
 * Gathers result records in memory and writes them to the log in blocks. begin() must succeed
 * before records are kept; append() fills the block and close() writes the remainder. A failed
 * write drops the file, which turns later calls into no-ops that report success, so failed() is
 * what tells whether the log is complete.
 */
#include "app/results_log.h"

#include <cerrno>

#include "io/console_io.h"
#include "io/file_system.h"

namespace dralvex {

bool ResultsLog::begin() {
  file_.reset();
  block_.clear();
  block_.reserve(BLOCK_SIZE);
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

std::string cannot_write_log(int error) {
  return std::string("\n Cannot write ") + RESULTS_LOG_NAME + ": " + error_text(error);
}

FileStatus ResultsLog::append(std::string_view records) {
  if (!file_) return {};
  // With 60000 bytes gathered, 6000 more would pass 65536, so the 60000 are written first and the
  // new records start the next block.
  if (!block_.empty() && block_.size() + records.size() > BLOCK_SIZE) {
    if (const FileStatus written = write_block(); !written) return written;
  }
  block_ += records;
  if (block_.size() >= BLOCK_SIZE) return write_block();
  return {};
}

FileStatus ResultsLog::write_block() {
  const FileStatus written = block_.empty() ? FileStatus{} : file_->append(block_);
  // Cleared after a failure too, so the same records are not written twice.
  block_.clear();
  if (!written) {
    failed_ = true;
    file_.reset();
  }
  return written;
}

FileStatus ResultsLog::close() {
  const FileStatus written = file_ ? write_block() : FileStatus{};
  file_.reset();
  return written;
}

}  // namespace dralvex
