/*
 * Edits an ellipse through its centre, half axes and self-rotation angle. ShowRecord fills the
 * fields from the record; on OK, CheckInputs and StoreInputs both work on the EllipseInput that
 * Input() builds, leaving the rules and the record layout to CheckEllipse and ApplyEllipse.
 */
#include "objects2d/dialogs/ellipse_dialog.h"

#include <QGridLayout>
#include <QLabel>

#include "objects2d/dialogs/figure_dialogs.h"
#include "platform/mask_edit.h"

namespace kv {

QPointer<TForm147> Form147;

TForm147::TForm147(QWidget* parent) : ObjectDialog(Kind::ELL, "Quantity of ellipses:", parent) {
  Ed_A = NumberEdit("Ed_A");
  Ed_B = NumberEdit("Ed_B");
  Ed_C = NumberEdit("Ed_C");
  Ed_D = NumberEdit("Ed_D");
  Ed_Dreh = NumberEdit("Ed_Dreh");
  AddPointRow(0, "Centre point M:", Ed_A, Ed_B);
  AddInputRow(1, "Half axis a:", Ed_C);
  AddInputRow(2, "Half axis b:", Ed_D);
  AddInputRow(3, "Self-rotation angle \u03b1:", Ed_Dreh);
  AddGeometryInput(Ed_A, kCoordinateMask);
  AddGeometryInput(Ed_B, kCoordinateMask);
  AddGeometryInput(Ed_C, kLengthMask);
  AddGeometryInput(Ed_D, kLengthMask);
  AddGeometryInput(Ed_Dreh, kSignedAngleMask);
  SetEnterOrder({Ed_A, Ed_B, Ed_C, Ed_D, Ed_Dreh});
}

// The values follow the struct's member order: centre x, centre y, half axis a, half axis b,
// angle. They come from the last NumbersValid run, so call this only after it has succeeded.
EllipseInput TForm147::Input() const { return {Value(Ed_A), Value(Ed_B), Value(Ed_C), Value(Ed_D), Value(Ed_Dreh)}; }

void TForm147::ShowRecord(const ObjectRecord& record) {
  ShowValue(Ed_A, record.Get(TEllipse::CentreX));
  ShowValue(Ed_B, record.Get(TEllipse::CentreY));
  ShowValue(Ed_C, record.Get(TEllipse::SemiAxisA));
  ShowValue(Ed_D, record.Get(TEllipse::SemiAxisB));
  ShowValue(Ed_Dreh, record.Get(TEllipse::SelfRotationAngle));
}

// ShowInputRefusal returns true for a refusal, hence the negation: a refused ellipse shows its
// message and keeps the dialog open.
bool TForm147::CheckInputs() { return !ShowInputRefusal(CheckEllipse(Input())); }

void TForm147::StoreInputs(ObjectRecord& record) { ApplyEllipse(record, Input()); }

}  // namespace kv
