/*
 * Defines a circle by three points and keeps both the points and the circle computed from them in
 * the record. CheckInputs refuses points that give no circle before anything is written;
 * StoreInputs then computes the circle again from the same numbers.
 */
#include "objects2d/dialogs/circle_three_point_dialog.h"

#include <QGridLayout>
#include <QLabel>

#include "core/messages.h"
#include "objects2d/model/object_geometry.h"
#include "platform/mask_edit.h"

namespace kv {

QPointer<TForm151> Form151;

TForm151::TForm151(QWidget* parent) : ObjectDialog(Kind::KDP, "Quantity of circles in 3-P-Form:", parent) {
  Ed_Ax = NumberEdit("Ed_Ax");
  Ed_Ay = NumberEdit("Ed_Ay");
  Ed_Bx = NumberEdit("Ed_Bx");
  Ed_By = NumberEdit("Ed_By");
  Ed_Cx = NumberEdit("Ed_Cx");
  Ed_Cy = NumberEdit("Ed_Cy");
  // The list must alternate x and y, as consecutive pairs become the rows P1, P2 and P3.
  AddNumberedPointRows({Ed_Ax, Ed_Ay, Ed_Bx, Ed_By, Ed_Cx, Ed_Cy});
}

void TForm151::ShowRecord(const ObjectRecord& record) {
  MaskEdit* xs[3] = {Ed_Ax, Ed_Bx, Ed_Cx};
  MaskEdit* ys[3] = {Ed_Ay, Ed_By, Ed_Cy};
  for (int i = 0; i < 3; ++i) {
    ShowValue(xs[i], record.Get(TKreis::PointX, i));
    ShowValue(ys[i], record.Get(TKreis::PointY, i));
  }
}

bool TForm151::CheckInputs() {
  if (CircleThroughPoints(Value(Ed_Ax), Value(Ed_Ay), Value(Ed_Bx), Value(Ed_By), Value(Ed_Cx), Value(Ed_Cy)))
    return true;
  ShowCatalogMessage(121, {"no circle"}, MsgError);
  return false;
}

void TForm151::StoreInputs(ObjectRecord& record) {
  const double x[3] = {Value(Ed_Ax), Value(Ed_Bx), Value(Ed_Cx)};
  const double y[3] = {Value(Ed_Ay), Value(Ed_By), Value(Ed_Cy)};
  // CheckInputs has already found a circle for these numbers, so the empty figure only covers a
  // call without that check.
  const CircleFigure circle = CircleThroughPoints(x[0], y[0], x[1], y[1], x[2], y[2]).value_or(CircleFigure{});
  for (int i = 0; i < 3; ++i) {
    record.Set(TKreis::PointX, x[i], i);
    record.Set(TKreis::PointY, y[i], i);
  }
  StoreCircleFigure(record, circle);
  // The copies receive the same numbers as the main fields, so both sets must be written together
  // to stay equal.
  record.Set(TKreis::RadiusCopy, circle.radius);
  record.Set(TKreis::CentreCopyX, circle.centreX);
  record.Set(TKreis::CentreCopyY, circle.centreY);
  for (int i = 0; i < 3; ++i) {
    record.Set(TKreis::PointCopyX, x[i], i);
    record.Set(TKreis::PointCopyY, y[i], i);
  }
}

}  // namespace kv
