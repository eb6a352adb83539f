// The dialog "Polyline": the object's points entered row by row, or opened from a point list file.
#pragma once

#include <QPointer>

#include "objects2d/dialogs/series_dialog.h"

namespace kv {

class TForm145 : public SeriesDialog {
 public:
  explicit TForm145(QWidget* parent = nullptr);
};

extern QPointer<TForm145> Form145;

}  // namespace kv
