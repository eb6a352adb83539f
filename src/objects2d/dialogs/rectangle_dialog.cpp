/*
 * Puts two corner points and an angle into five number fields and carries them between the widgets
 * and a record. ShowRecord fills the fields, and Input gathers them for both CheckInputs and
 * StoreInputs, so the check and the store read the form in the same way.
 */
#include "objects2d/dialogs/rectangle_dialog.h"

#include <QGridLayout>
#include <QLabel>

#include "objects2d/dialogs/figure_dialogs.h"
#include "platform/mask_edit.h"

namespace kv {

QPointer<TForm141> Form141;

TForm141::TForm141(QWidget* parent) : ObjectDialog(Kind::REC, "Quantity of rectangles:", parent) {
  Ed_A = NumberEdit("Ed_A");
  Ed_B = NumberEdit("Ed_B");
  Ed_C = NumberEdit("Ed_C");
  Ed_D = NumberEdit("Ed_D");
  Ed_Dreh = NumberEdit("Ed_Dreh");
  AddPointRow(0, "P1", Ed_A, Ed_B);
  AddPointRow(1, "P2", Ed_C, Ed_D);
  InputGrid->addWidget(InputLabel("Self-rotation angle \u03b1:"), 2, 0, 1, 2);
  InputGrid->addWidget(Ed_Dreh, 2, 3);
  for (MaskEdit* edit : {Ed_A, Ed_B, Ed_C, Ed_D}) AddGeometryInput(edit, kCoordinateMask);
  AddGeometryInput(Ed_Dreh, kSignedAngleMask);
  SetEnterOrder({Ed_A, Ed_B, Ed_C, Ed_D, Ed_Dreh});
}

// The values go in by position, so their order must follow the members of RectangleInput: both
// coordinates of P1, both of P2, then the angle.
RectangleInput TForm141::Input() const { return {Value(Ed_A), Value(Ed_B), Value(Ed_C), Value(Ed_D), Value(Ed_Dreh)}; }

void TForm141::ShowRecord(const ObjectRecord& record) {
  ShowValue(Ed_A, record.Get(TRechteck::X1));
  ShowValue(Ed_B, record.Get(TRechteck::Y1));
  ShowValue(Ed_C, record.Get(TRechteck::X2));
  ShowValue(Ed_D, record.Get(TRechteck::Y2));
  ShowValue(Ed_Dreh, record.Get(TRechteck::SelfRotationAngle));
}

bool TForm141::CheckInputs() { return !ShowInputRefusal(CheckRectangle(Input())); }

void TForm141::StoreInputs(ObjectRecord& record) { ApplyRectangle(record, Input()); }

}  // namespace kv
