// A button shown for as long as a run lasts: the Abort button beside Calculate while a long calculation
// runs, hidden again however the run ends.
#pragma once

#include <QPointer>
#include <QPushButton>

namespace kv {

class ShownWhileRunning {
 public:
  explicit ShownWhileRunning(QPushButton* button) : button_(button) {
    if (button_) button_->show();
  }
  ~ShownWhileRunning() {
    if (button_) button_->hide();
  }
  ShownWhileRunning(const ShownWhileRunning&) = delete;
  ShownWhileRunning& operator=(const ShownWhileRunning&) = delete;

 private:
  QPointer<QPushButton> button_;
};

}  // namespace kv
