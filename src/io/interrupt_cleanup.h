// Undoing a half-done file step when SIGINT, SIGTERM or SIGHUP ends the
// program, so that an interrupted save or copy leaves no partial file.
#ifndef DRALVEX_IO_INTERRUPT_CLEANUP_H_
#define DRALVEX_IO_INTERRUPT_CLEANUP_H_

#include <signal.h>
#include <sys/types.h>

#include <string>

namespace dralvex {

// While the object lives, each of the three signals (unless the program was
// started with it ignored) removes the registered file and cuts the
// registered descriptor back to its length, then ends the program with
// status 128 + the signal's number. One object at a time; signals are
// blocked while a step is registered, so none comes between a file's
// creation and its registration.
class InterruptCleanup {
 public:
  InterruptCleanup();
  ~InterruptCleanup();
  InterruptCleanup(const InterruptCleanup&) = delete;
  InterruptCleanup& operator=(const InterruptCleanup&) = delete;

  // Blocks the three signals until register_step() or the end of the
  // object: a file created meanwhile is registered before any of them runs.
  void hold_signals();
  // Registers the step (an empty path: remove nothing; fd -1: cut nothing)
  // and lets held signals in.
  void register_step(const std::string& remove_path, int cut_fd = -1, off_t cut_length = 0);

 private:
  void release_signals();

  std::string path_;
  struct sigaction previous_[3];
  bool caught_[3] = {false, false, false};
  bool held_ = false;
  sigset_t held_mask_;
};

}  // namespace dralvex

#endif  // DRALVEX_IO_INTERRUPT_CLEANUP_H_
