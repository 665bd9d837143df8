// The progress line of a long filter run, on standard error.
#ifndef DRALVEX_APP_PROGRESS_LINE_H_
#define DRALVEX_APP_PROGRESS_LINE_H_

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

namespace dralvex {

class Console;

// One line, "dralvex: 12.3 of 100.0 MiB, 1234567 words, 345678 words/s"
// (without "of ..." when a total is not known), redrawn in place at most
// ten times a second, cut to the terminal's width so that a redraw never
// wraps, and erased at the end and before any message. A disabled line
// writes nothing.
class ProgressLine {
 public:
  using Clock = std::function<std::chrono::steady_clock::time_point()>;

  // `width` is the terminal's, in columns; 0 when not known.
  ProgressLine(Console& console, bool enabled, int width = 0, Clock clock = &std::chrono::steady_clock::now);

  // Adds the size of the next input to the total; -1 (not known) leaves the
  // total unknown from then on.
  void add_input(std::int64_t size);
  // The counts so far; redraws when a tenth of a second has passed since
  // the last drawing.
  void update(std::uint64_t bytes, std::uint64_t words);
  // Erases the line, if one was drawn.
  void erase();

 private:
  Console& console_;
  bool enabled_;
  std::size_t width_;
  Clock clock_;
  std::chrono::steady_clock::time_point start_;
  std::chrono::steady_clock::time_point drawn_at_;
  std::int64_t total_ = 0;  // -1 once an input of unknown size came
  std::size_t drawn_length_ = 0;
};

}  // namespace dralvex

#endif  // DRALVEX_APP_PROGRESS_LINE_H_
