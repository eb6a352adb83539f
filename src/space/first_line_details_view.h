// The hidden twin of "Details Straight line" that keeps the first of two straight lines for the 3D
// legend while the second line's dialog is open.
#pragma once

#include <QPointer>

#include "space/line_details_window.h"

namespace kv {

class TForm243 : public LineDetailsWindow {
  Q_OBJECT

 public:
  explicit TForm243(QWidget* parent = nullptr);
};

extern QPointer<TForm243> Form243;

}  // namespace kv
