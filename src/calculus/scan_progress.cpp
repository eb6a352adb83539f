/*
 * Counts the intervals of a running scan and on one call in 256 writes its position into the list
 * and runs pending events. With no list chosen, the events still run.
 */
#include "calculus/scan_progress.h"

#include <QCoreApplication>
#include <QListWidget>
#include <algorithm>
#include <utility>

#include "core/number_text.h"

namespace kv {

ScanProgress::ScanProgress(std::vector<QListWidget*> lists, Extended from, Extended to, Extended step, int pollMs,
                           std::function<bool()> stopRequested)
    : lists_(std::move(lists)), from_(from), to_(to), step_(step), stopRequested_(std::move(stopRequested)),
      clock_(pollMs, 1) {}

bool ScanProgress::Poll() {
  // Call 1 of a scan takes the long way below, then calls 257, 513 and so on.
  if (intervals_++ % kIntervalsPerPoll != 0) return stopRequested_();
  if (clock_.Due() && running_ >= 0 && std::size_t(running_) < lists_.size()) {
    // The count is already raised here: call 1 gives index -1, which the clamp lifts to from_, and
    // call 257 gives from_ + 255 steps.
    QListWidget* list = lists_[std::size_t(running_)];
    // Short enough for a narrow list; the Abort button beside Calculate says how to stop.
    const QString text = QStringLiteral("Calculating at x = ") +
                         FormatFixed5(std::clamp<Extended>(from_ + Extended(intervals_ - 2) * step_, from_, to_)) +
                         QStringLiteral(" ...");
    if (list->count() == 0) list->addItem(text);
    else list->item(0)->setText(text);
  }
  QCoreApplication::processEvents();
  return stopRequested_();
}

void ScanProgress::Starts(int list) {
  running_ = list;
  intervals_ = 0;
  for (QListWidget* l : lists_) l->clear();
}

}  // namespace kv
