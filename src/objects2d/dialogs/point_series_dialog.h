// The dialog "Series of points": the object's points entered row by row, or opened from a point list file.
#pragma once

#include <QPointer>

#include "objects2d/dialogs/series_dialog.h"

namespace kv {

class TForm158 : public SeriesDialog {
 public:
  explicit TForm158(QWidget* parent = nullptr);
};

extern QPointer<TForm158> Form158;

}  // namespace kv
