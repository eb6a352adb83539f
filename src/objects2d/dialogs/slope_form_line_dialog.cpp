/*
 * Edits a straight line by slope and intercept while keeping two points of the same line in the
 * record. ShowRecord reads the slope and intercept back, not the points. StoreInputs writes both
 * forms, and WriteGrips then works from the record alone, so the points have to be stored before
 * it runs.
 */
#include "objects2d/dialogs/slope_form_line_dialog.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>

#include "objects2d/model/object_geometry.h"
#include "platform/mask_edit.h"

namespace kv {

QPointer<TForm139> Form139;

TForm139::TForm139(QWidget* parent) : ObjectDialog(Kind::GTE, "Quantity of str. lines in slope form:", parent) {
  reportsChanges_ = false;
  Groupbox1->setTitle("Straight line in slope form y =m*x + b");
  Ed_A = NumberEdit("Ed_A");
  Ed_B = NumberEdit("Ed_B");
  InputGrid->addWidget(InputLabel("Y = "), 0, 0);
  InputGrid->addWidget(Ed_A, 0, 1);
  InputGrid->addWidget(InputLabel("*"), 0, 2);
  InputGrid->addWidget(InputLabel("X +"), 0, 3);
  InputGrid->addWidget(Ed_B, 0, 4);
  AddGeometryInput(Ed_A, kCoordinateMask);
  AddGeometryInput(Ed_B, kCoordinateMask);
  SetEnterOrder({Ed_A, Ed_B});
}

void TForm139::ShowRecord(const ObjectRecord& record) {
  ShowValue(Ed_A, record.Get(TGerade::Slope));
  ShowValue(Ed_B, record.Get(TGerade::Intercept));
}

void TForm139::StoreInputs(ObjectRecord& record) {
  const double m = Value(Ed_A), b = Value(Ed_B);
  record.Set(TGerade::Slope, m);
  record.Set(TGerade::Intercept, b);
  // The points are derived from the same m and b; storing one form without the other would leave
  // the record describing two different lines.
  StoreTwoPoints(record, SlopeFormPoints(m, b));
}

void TForm139::WriteGrips(ObjectRecord& record) { StoreTwoPointGrips(record); }

}  // namespace kv
