// The results log temp.tkd, which collects the result lines of a text-file
// analysis until they are copied into the user's results file.
#ifndef DRALVEX_CONSOLE_RESULTS_LOG_H_
#define DRALVEX_CONSOLE_RESULTS_LOG_H_

#include <memory>
#include <string>
#include <string_view>

#include "io/file_system.h"

namespace dralvex {

class Console;

inline constexpr const char* RESULTS_LOG_NAME = "temp.tkd";

class ResultsLog {
 public:
  ResultsLog(FileSystem& fs, Console& console) : fs_(fs), console_(console) {}

  // Starts a text-file analysis: the failure notice may be shown again.
  void begin();
  // Appends one record whole, opening the log (append mode) on first use.
  // If it cannot be opened, says so once per analysis and drops the record.
  void append(std::string_view record);
  // Closes the log, so it can be copied or deleted.
  void close();

 private:
  FileSystem& fs_;
  Console& console_;
  std::unique_ptr<AppendFile> file_;
  bool failure_reported_ = false;
};

}  // namespace dralvex

#endif  // DRALVEX_CONSOLE_RESULTS_LOG_H_
