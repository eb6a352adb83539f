#include "objects2d/Unit137.h"

#include <QGridLayout>
#include <QLabel>

#include "platform/mask_edit.h"

namespace kv {

QPointer<TForm137> Form137;

TForm137::TForm137(QWidget* parent) : ObjectDialog(Kind::GVE, "Quantity of vert. straight lines:", parent) {
  Ed_A = NumberEdit("Ed_A");
  InputGrid->addWidget(InputLabel("X ="), 0, 0);
  InputGrid->addWidget(Ed_A, 0, 1);
  AddGeometryInput(Ed_A, kCoordinateMask);
}

void TForm137::ShowRecord(const ObjectRecord& record) { ShowValue(Ed_A, record.Get(TGerade::X1)); }

void TForm137::StoreInputs(ObjectRecord& record) { record.Set(TGerade::X1, Value(Ed_A)); }

// Grip 1 and the other coordinates stay as they are.
void TForm137::WriteGrips(ObjectRecord& record) {
  record.Set(TGerade::GripX, record.Get(TGerade::X1), 0);
  record.Set(TGerade::GripY, record.Get(TGerade::Y1), 0);
}

}  // namespace kv
