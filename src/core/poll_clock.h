// When a long run's poll lets pending events through: the first time, then once an interval has passed,
// with the clock read only every few polls (a read costs as much as a step of a fast run).
#pragma once

#include <QElapsedTimer>

namespace kv {

class PollClock {
 public:
  explicit PollClock(int intervalMs, int pollsPerRead = 32) : intervalMs_(intervalMs), pollsPerRead_(pollsPerRead) {}

  // True at the first call and whenever `intervalMs` have passed since the last true; the clock then
  // starts again.
  bool Due() {
    // A flag of our own: QElapsedTimer::isValid is a call into the library, as dear as the rest of a poll.
    if (started_) {
      if (++polls_ < pollsPerRead_) return false;
      polls_ = 0;
      if (since_.elapsed() < intervalMs_) return false;
    }
    since_.start();
    started_ = true;
    return true;
  }
  // The interval starts again now (after a pass whose own time must not count as the run's).
  void Restart() {
    since_.start();
    started_ = true;
    polls_ = 0;
  }

 private:
  QElapsedTimer since_;
  int intervalMs_;
  int pollsPerRead_;
  int polls_ = 0;
  bool started_ = false;
};

}  // namespace kv
