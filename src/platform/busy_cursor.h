// The hourglass while a long drawing pass runs: set when made, taken back when it ends.
#pragma once

#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>

namespace kv {

class BusyCursor {
 public:
  BusyCursor() {
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
      QGuiApplication::setOverrideCursor(Qt::WaitCursor);
      active_ = true;
    }
  }
  ~BusyCursor() {
    if (active_) QGuiApplication::restoreOverrideCursor();
  }
  BusyCursor(const BusyCursor&) = delete;
  BusyCursor& operator=(const BusyCursor&) = delete;
  // Changes the shape while the pass runs (the arrow while an animation waits).
  void Set(Qt::CursorShape shape) {
    if (active_) QGuiApplication::changeOverrideCursor(shape);
  }

 private:
  bool active_ = false;
};

}  // namespace kv
