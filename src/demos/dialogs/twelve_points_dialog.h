// "Point coordinates" with twelve rows: the vectors of the vector addition and the polygon and fixed
// points of the motions in the plane.
#pragma once

#include <QList>
#include <QPointer>

#include "demos/point_dialog.h"

namespace kv {

// The panels the dialog serves, in the order they are looked for.
const QList<PointDialogPanel>& Form327Panels();

class TForm327 : public PointCoordinateDialog {
 public:
  TForm327();

 protected:
  RowsHeight RowsHeights(int rows) const override;
};

extern QPointer<TForm327> Form327;

void InstallForm327();

}  // namespace kv
