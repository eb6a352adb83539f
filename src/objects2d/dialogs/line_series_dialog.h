// The dialog "Series of lines": the object's points entered row by row, or opened from a point list file.
#pragma once

#include <QPointer>

#include "objects2d/dialogs/series_dialog.h"

namespace kv {

class TForm144 : public SeriesDialog {
 public:
  explicit TForm144(QWidget* parent = nullptr);
};

extern QPointer<TForm144> Form144;

}  // namespace kv
