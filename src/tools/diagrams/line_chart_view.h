// The window "Line diagram": one line series per table row.
#pragma once

#include <QPointer>

#include "tools/diagrams/chart_window.h"

namespace kv {

class TForm208 : public ChartWindow {
  Q_OBJECT

 public:
  explicit TForm208(QWidget* parent = nullptr);

};

extern QPointer<TForm208> Form208;

}  // namespace kv
