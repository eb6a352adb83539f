// The window "Details Straight line" of the line shown or drawn.
#pragma once

#include <QPointer>

#include "space/line_details_window.h"

namespace kv {

class TForm180 : public LineDetailsWindow {
  Q_OBJECT

 public:
  explicit TForm180(QWidget* parent = nullptr);
};

extern QPointer<TForm180> Form180;

}  // namespace kv
