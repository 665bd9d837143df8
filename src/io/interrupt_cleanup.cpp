/*
 * Runs the registered undo inside a signal handler, which can reach no object: register_step()
 * therefore passes the step through file-wide atomics, and the destructor clears them before the
 * former handlers return. Both do so with the signals blocked.
 */
#include "io/interrupt_cleanup.h"

#include <unistd.h>

#include <atomic>
#include <cerrno>

namespace dralvex {

namespace {

constexpr int SIGNALS[3] = {SIGINT, SIGTERM, SIGHUP};

// What the handler undoes; lock-free atomics are safe to read in it.
std::atomic<const char*> remove_path{nullptr};
std::atomic<int> cut_fd{-1};
std::atomic<off_t> cut_length{0};

// SIGINT, number 2, ends with status 130. _exit() skips destructors and stdio flushing, which
// could deadlock or corrupt state in a handler.
extern "C" void on_interrupt(int signal_number) {
  if (const char* path = remove_path.load()) ::unlink(path);
  if (const int fd = cut_fd.load(); fd >= 0) {
    while (::ftruncate(fd, cut_length.load()) != 0 && errno == EINTR) {
    }
  }
  ::_exit(128 + signal_number);
}

sigset_t interrupt_signals() {
  sigset_t set;
  sigemptyset(&set);
  for (const int s : SIGNALS) sigaddset(&set, s);
  return set;
}

}  // namespace

InterruptCleanup::InterruptCleanup() {
  struct sigaction catching {};
  catching.sa_handler = on_interrupt;
  catching.sa_mask = interrupt_signals();  // one handler at a time
  for (int i = 0; i < 3; ++i) {
    // An ignored signal keeps caught_ false, so the destructor leaves it alone too.
    if (::sigaction(SIGNALS[i], nullptr, &previous_[i]) != 0 || previous_[i].sa_handler == SIG_IGN) continue;
    caught_[i] = ::sigaction(SIGNALS[i], &catching, nullptr) == 0;
  }
}

InterruptCleanup::~InterruptCleanup() {
  hold_signals();
  remove_path.store(nullptr);
  cut_fd.store(-1);
  for (int i = 0; i < 3; ++i)
    if (caught_[i]) ::sigaction(SIGNALS[i], &previous_[i], nullptr);
  // A signal that came meanwhile now gets the old handling.
  release_signals();
}

void InterruptCleanup::hold_signals() {
  // A second hold would save a mask that already blocks the three signals, and releasing would
  // then leave them blocked.
  if (held_) return;
  const sigset_t set = interrupt_signals();
  held_ = ::sigprocmask(SIG_BLOCK, &set, &held_mask_) == 0;
}

void InterruptCleanup::release_signals() {
  if (!held_) return;
  ::sigprocmask(SIG_SETMASK, &held_mask_, nullptr);
  held_ = false;
}

void InterruptCleanup::register_step(const std::string& path, int fd, off_t length) {
  hold_signals();
  // Assigning may free the characters remove_path still points to, so the handler must be held
  // off.
  path_ = path;
  remove_path.store(path_.empty() ? nullptr : path_.c_str());
  cut_length.store(length);
  cut_fd.store(fd);
  release_signals();
}

}  // namespace dralvex
