// The dialog "Polygon": the object's points entered row by row, or opened from a point list file.
#pragma once

#include <QPointer>

#include "objects2d/dialogs/series_dialog.h"

namespace kv {

class TForm164 : public SeriesDialog {
 public:
  explicit TForm164(QWidget* parent = nullptr);
};

extern QPointer<TForm164> Form164;

}  // namespace kv
