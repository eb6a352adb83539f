/*
 * Edits a circle through the equation (X - M)² = r², so the third field holds the squared radius
 * while the record holds the radius itself. ShowRecord squares it and StoreInputs takes the root.
 */
#include "objects2d/dialogs/circle_vector_form_dialog.h"

#include <QGridLayout>
#include <QLabel>
#include <cmath>

#include "core/messages.h"
#include "objects2d/model/object_geometry.h"
#include "platform/mask_edit.h"

namespace kv {

QPointer<TForm146> Form146;

TForm146::TForm146(QWidget* parent) : ObjectDialog(Kind::KRV, "Quantity of circles in vector form:", parent) {
  Ed_A = NumberEdit("Ed_A");
  Ed_B = NumberEdit("Ed_B");
  Ed_C = NumberEdit("Ed_C");
  // The labels spanning two rows stand beside both coordinates, while the exponent sits in the
  // upper row only.
  InputGrid->addWidget(InputLabel("X -"), 0, 0, 2, 1);
  InputGrid->addWidget(Ed_A, 0, 1);
  InputGrid->addWidget(Ed_B, 1, 1);
  InputGrid->addWidget(InputLabel("2"), 0, 2);
  InputGrid->addWidget(InputLabel("="), 0, 3, 2, 1);
  InputGrid->addWidget(Ed_C, 0, 4, 2, 1);
  InputGrid->addWidget(InputLabel("(r^2)"), 0, 5, 2, 1);
  AddGeometryInput(Ed_A, kCoordinateMask);
  AddGeometryInput(Ed_B, kCoordinateMask);
  AddGeometryInput(Ed_C, kLengthMask);
  SetEnterOrder({Ed_A, Ed_B, Ed_C});
}

void TForm146::ShowRecord(const ObjectRecord& record) {
  const double r = record.Get(TKreis::Radius);
  ShowValue(Ed_A, record.Get(TKreis::CentreX), 3);
  ShowValue(Ed_B, record.Get(TKreis::CentreY), 3);
  // A stored radius of 3 appears as 9.
  ShowValue(Ed_C, r * r, 3);
}

bool TForm146::CheckInputs() {
  // Only zero is refused here. StoreInputs takes the absolute value before the root, so 9 and -9
  // would both store a radius of 3.
  if (Value(Ed_C) != 0) return true;
  ShowCatalogMessage(121, {"no circle"}, MsgError);
  return false;
}

void TForm146::StoreInputs(ObjectRecord& record) {
  StoreCircleFigure(record, {Value(Ed_A), Value(Ed_B), std::sqrt(std::fabs(Value(Ed_C)))});
}

}  // namespace kv
