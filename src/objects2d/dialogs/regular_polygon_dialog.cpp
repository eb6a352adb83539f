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
  InputGrid->addWidget(InputLabel("Center point M:"), 0, 0);
  InputGrid->addWidget(Ed_A, 0, 1);
  InputGrid->addWidget(InputLabel(";"), 0, 2);
  InputGrid->addWidget(Ed_B, 0, 3);
  InputGrid->addWidget(InputLabel("Count of edges n:"), 1, 0);
  InputGrid->addWidget(Ed_C, 1, 1);
  InputGrid->addWidget(InputLabel("Circumradius r:"), 2, 0);
  InputGrid->addWidget(Ed_D, 2, 1);
  InputGrid->addWidget(InputLabel("Self-rotation angle \u03b1 :"), 3, 0);
  InputGrid->addWidget(Ed_Dreh, 3, 1);
  AddGeometryInput(Ed_A, kCoordinateMask);
  AddGeometryInput(Ed_B, kCoordinateMask);
  AddGeometryInput(Ed_C);
  AddGeometryInput(Ed_D, kCoordinateMask);
  AddGeometryInput(Ed_Dreh, kSignedAngleMask);
  SetEnterOrder({Ed_A, Ed_B, Ed_C, Ed_D, Ed_Dreh});
}

RegularPolygonInput TForm143::Input() const {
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
