/*
 * Adds two coordinate fields and a diameter spin box to the shared object dialog for points. The
 * base class drives the overrides: ShowRecord fills the inputs for an edit, StoreInputs writes
 * them back on OK, and WriteGrips then derives the grip from the stored position.
 */
#include "objects2d/dialogs/point_dialog.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QSpinBox>
#include <cmath>

#include "objects2d/dialogs/object_dialog_modules.h"
#include "objects2d/dialogs/object_dialog_protocol.h"
#include "platform/mask_edit.h"

namespace kv {

QPointer<TForm148> Form148;

TForm148::TForm148(QWidget* parent) : ObjectDialog(Kind::PKT, "Quantity of points:", parent) {
  Ed_A = NumberEdit("Ed_A");
  Ed_B = NumberEdit("Ed_B");
  AddPointRow(0, "P", Ed_A, Ed_B);
  AddGeometryInput(Ed_A, kCoordinateMask);
  AddGeometryInput(Ed_B, kCoordinateMask);
  SetEnterOrder({Ed_A, Ed_B});
  Sp_DM = new QSpinBox(Groupbox2);
  Sp_DM->setObjectName("Sp_DM");
  Sp_DM->setRange(1, 5);
  Sp_DM->setSingleStep(1);
  Sp_DM->setValue(3);
  // Read once before adding, because the first addWidget makes the grid grow and a second
  // rowCount() would put the spin box a row lower.
  const int row = OptionGrid->rowCount();
  OptionGrid->addWidget(new QLabel("Diameter:", Groupbox2), row, 0);
  OptionGrid->addWidget(Sp_DM, row, 1);
}

void TForm148::NewRecordDefaults(ObjectRecord& record) { record.Set(TPunkt::Filled, quint8(1)); }

void TForm148::ShowRecord(const ObjectRecord& record) {
  ShowValue(Ed_A, record.Get(TPunkt::X));
  ShowValue(Ed_B, record.Get(TPunkt::Y));
  // Rounds to a whole step, and the spin box clamps to 1..5: a stored size of 7 shows as 5, and OK
  // then stores 5.
  Sp_DM->setValue(int(std::nearbyint(record.Get(TPunkt::PointSize))));
}

void TForm148::StoreInputs(ObjectRecord& record) {
  record.Set(TPunkt::BrushStyle, quint8(0));
  record.Set(TPunkt::PenStyle, quint8(0));
  record.Set(TPunkt::X, Value(Ed_A));
  record.Set(TPunkt::Y, Value(Ed_B));
  record.Set(TPunkt::PointSize, double(Sp_DM->value()));
}

void TForm148::WriteGrips(ObjectRecord& record) {
  record.Set(TPunkt::GripX, record.Get(TPunkt::X));
  record.Set(TPunkt::GripY, record.Get(TPunkt::Y));
}

void InstallPointDialog() { RegisterObjectDialog(Kind::PKT, Form148); }

}  // namespace kv
