// "Point coordinates" with six rows: the points of the circle, straight line and point figure, of the
// polynomials through points and the ranges of the piecewise defined functions.
#pragma once

#include <QList>
#include <QPointer>

#include "demos/point_dialog.h"

namespace kv {

// The panels the dialog serves, in the order they are looked for.
const QList<PointDialogPanel>& Form326Panels();

class TForm326 : public PointCoordinateDialog {
 public:
  TForm326();

 protected:
  RowsHeight RowsHeights(int rows) const override;
};

extern QPointer<TForm326> Form326;

void InstallForm326();

}  // namespace kv
