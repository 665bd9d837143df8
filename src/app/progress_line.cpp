/*
 * Draws and erases a single status line on standard error. Each update compares the clock with the
 * last drawing, formats the counts, cuts them to the width and overwrites the old line from its
 * first column. The drawn length is kept between calls, so that a redraw or an erase covers
 * everything still visible.
 */
#include "app/progress_line.h"

#include <algorithm>
#include <cstdio>

#include "io/console_io.h"

namespace dralvex {

namespace {

constexpr auto REDRAW_INTERVAL = std::chrono::milliseconds(100);
constexpr double MIB = 1024.0 * 1024.0;

}  // namespace

ProgressLine::ProgressLine(Console& console, bool enabled, int width, Clock clock)
    : console_(console), enabled_(enabled), width_(width > 0 ? static_cast<std::size_t>(width) : 0), clock_(std::move(clock)) {
  // Starting both times together holds back the first drawing for one interval, so the
  // words-per-second division in update() has at least 0.1 seconds to divide by.
  if (enabled_) start_ = drawn_at_ = clock_();
}

void ProgressLine::add_input(std::int64_t size) {
  // Once the total is -1 it stays so, whatever sizes follow.
  total_ = (total_ < 0 || size < 0) ? -1 : total_ + size;
}

void ProgressLine::update(std::uint64_t bytes, std::uint64_t words) {
  if (!enabled_) return;
  const auto now = clock_();
  if (now - drawn_at_ < REDRAW_INTERVAL) return;
  drawn_at_ = now;
  const double seconds = std::chrono::duration<double>(now - start_).count();
  char total[40] = "";
  if (total_ >= 0) std::snprintf(total, sizeof total, " of %.1f", static_cast<double>(total_) / MIB);
  char line[160];
  const int length = std::snprintf(line, sizeof line, "dralvex: %.1f%s MiB, %llu words, %.0f words/s",
                                   static_cast<double>(bytes) / MIB, total, static_cast<unsigned long long>(words),
                                   static_cast<double>(words) / seconds);
  if (length < 0) return;
  // snprintf returns the length the full text would have had, which can exceed the buffer; at most
  // 159 characters are really there.
  std::size_t shown = std::min(static_cast<std::size_t>(length), sizeof line - 1);
  // The last column is left free: a line that fills it wraps on some terminals.
  if (width_ > 0) shown = std::min(shown, width_ - 1);
  std::string text = "\r" + std::string(line, shown);
  // Blanks over the rest of a longer line drawn before.
  if (text.size() - 1 < drawn_length_) text.append(drawn_length_ - (text.size() - 1), ' ');
  drawn_length_ = text.size() - 1;
  console_.write_error_control(text);
}

void ProgressLine::erase() {
  if (drawn_length_ == 0) return;
  console_.write_error_control("\r" + std::string(drawn_length_, ' ') + "\r");
  drawn_length_ = 0;
}

}  // namespace dralvex
