// The progress of a window's derivative scans: the list of the running scan shows the x it has come to,
// and the pending events run once in a few hundred intervals.
#pragma once

#include <functional>
#include <vector>

#include "core/poll_clock.h"
#include "core/types.h"

class QListWidget;

namespace kv {

class ScanProgress {
 public:
  // The scans run over from … to in steps of `step`; `stopRequested` is asked when the events have run.
  ScanProgress(std::vector<QListWidget*> lists, Extended from, Extended to, Extended step, int pollMs,
               std::function<bool()> stopRequested);

  // The poll the scans ask before every interval: true stops them.
  bool Poll();
  // The scan whose results go into lists[`list`] starts: the lists are emptied and the intervals counted
  // from its start.
  void Starts(int list);
  // A search before the scans shows its progress in lists[`list`] without emptying the others.
  void ShowIn(int list) { running_ = list; }

  // The scans let pending events run once in this many intervals.
  static constexpr int kIntervalsPerPoll = 256;

 private:
  std::vector<QListWidget*> lists_;
  Extended from_, to_, step_;
  std::function<bool()> stopRequested_;
  PollClock clock_;
  long long intervals_ = 0;
  int running_ = -1;
};

}  // namespace kv
