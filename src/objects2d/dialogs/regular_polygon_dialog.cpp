/*
 * Edits a regular polygon through four number fields and a separate field for the count of edges.
 * ShowRecord fills them from the record; Input collects them again for the check in CheckInputs
 * and for the write in StoreInputs.
 */
#include "objects2d/dialogs/regular_polygon_dialog.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <cmath>

#include "core/number_text.h"
#include "objects2d/dialogs/figure_dialogs.h"
#include "platform/mask_edit.h"

namespace kv {

QPointer<TForm143> Form143;

TForm143::TForm143(QWidget* parent) : ObjectDialog(Kind::VIE, "Quantity of polygons:", parent) {
  Ed_A = NumberEdit("Ed_A");
  Ed_B = NumberEdit("Ed_B");
  Ed_C = new MaskEdit(Groupbox1);
  Ed_C->setObjectName("Ed_C");
  Ed_C->SetEditMask("99;1; ");
  Ed_D = NumberEdit("Ed_D");
  Ed_Dreh = NumberEdit("Ed_Dreh");
  AddPointRow(0, "Center point M:", Ed_A, Ed_B);
  AddInputRow(1, "Count of edges n:", Ed_C);
  AddInputRow(2, "Circumradius r:", Ed_D);
  AddInputRow(3, "Self-rotation angle \u03b1:", Ed_Dreh);
  AddGeometryInput(Ed_A, kCoordinateMask);
  AddGeometryInput(Ed_B, kCoordinateMask);
  // No mask is passed here, so the one set on Ed_C above stays the only one this constructor gives
  // it.
  AddGeometryInput(Ed_C);
  AddGeometryInput(Ed_D, kCoordinateMask);
  AddGeometryInput(Ed_Dreh, kSignedAngleMask);
  SetEnterOrder({Ed_A, Ed_B, Ed_C, Ed_D, Ed_Dreh});
}

RegularPolygonInput TForm143::Input() const {
  // The edge count goes last and as text, although it stands third in the form. Trimming removes
  // the blanks that the mask leaves for digits not typed.
  return {Value(Ed_A), Value(Ed_B), Value(Ed_D), Value(Ed_Dreh), Ed_C->Text().trimmed()};
}

void TForm143::ShowRecord(const ObjectRecord& record) {
  ShowValue(Ed_A, record.Get(TVieleck::CentreX));
  ShowValue(Ed_B, record.Get(TVieleck::CentreY));
  Ed_C->PlaceText(RoundedIntegerText(record.Get(TVieleck::EdgeCount)));
  ShowValue(Ed_D, record.Get(TVieleck::Radius));
  ShowValue(Ed_Dreh, record.Get(TVieleck::SelfRotationAngle));
}

bool TForm143::CheckInputs() { return !ShowInputRefusal(CheckRegularPolygon(Input())); }

void TForm143::StoreInputs(ObjectRecord& record) { ApplyRegularPolygon(record, Input()); }

}  // namespace kv
