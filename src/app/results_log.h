// The results log temp.tkd, which collects the result lines of a text-file
// analysis until they are copied into the user's results file.
#ifndef DRALVEX_APP_RESULTS_LOG_H_
#define DRALVEX_APP_RESULTS_LOG_H_

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "io/file_system.h"

namespace dralvex {

class Console;

inline constexpr const char* RESULTS_LOG_NAME = "temp.tkd";

// "\n Cannot write temp.tkd: " and the reason.
std::string cannot_write_log(int error);

// One analysis owns the log from begin() until it is copied or deleted:
// the log is always created new, so nothing of another run is in it. The
// caller tells the user about a failed write (cannot_write_log), after the
// lines shown so far.
//
// Records are gathered and written in blocks of whole records, one write of
// at most BLOCK_SIZE bytes each (a longer record alone is one write of its
// own), so a log cut short by a crash still ends where a record ends.
class ResultsLog {
 public:
  static constexpr std::size_t BLOCK_SIZE = 65536;

  ResultsLog(FileSystem& fs, Console& console) : fs_(fs), console_(console) {}

  // Creates temp.tkd as a new file. When something has that name already,
  // or it cannot be created, says why on the console and returns false.
  bool begin();
  // Appends records (one or more, whole). Returns the failure of a write
  // that this call made; after the first failure the log is closed, and
  // every later record is dropped (and success returned).
  FileStatus append(std::string_view records);
  // True when a write failed since begin(): the log lacks records.
  bool failed() const { return failed_; }
  // Writes the records still gathered, then closes the log, so it can be
  // copied or deleted. Returns the failure of that write, as append() does.
  FileStatus close();

 private:
  FileStatus write_block();

  FileSystem& fs_;
  Console& console_;
  std::unique_ptr<AppendFile> file_;
  std::string block_;
  bool failed_ = false;
};

}  // namespace dralvex

#endif  // DRALVEX_APP_RESULTS_LOG_H_
