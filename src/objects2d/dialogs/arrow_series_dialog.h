// The dialog "Series of arrows": the object's points entered row by row, or opened from a point list file.
#pragma once

#include <QPointer>

#include "objects2d/dialogs/series_dialog.h"

namespace kv {

class TForm162 : public SeriesDialog {
 public:
  explicit TForm162(QWidget* parent = nullptr);
};

extern QPointer<TForm162> Form162;

}  // namespace kv
