#include "objects2d/Unit140.h"

#include <QGridLayout>
#include <QLabel>

#include "core/messages.h"
#include "objects2d/Unit160.h"
#include "objects2d/object_dialog_modules.h"
#include "objects2d/object_dialog_protocol.h"
#include "objects2d/object_geometry.h"
#include "platform/mask_edit.h"

namespace kv {

QPointer<TForm140> Form140;

TForm140::TForm140(QWidget* parent) : ObjectDialog(Kind::BHO, "Quantity of horizontal ranges:", parent) {
  locksInputs_ = false;
  Ed_A = NumberEdit("Ed_A");
  Ed_B = NumberEdit("Ed_B");
  InputGrid->addWidget(InputLabel("y1 ="), 0, 0);
  InputGrid->addWidget(Ed_A, 0, 1);
  InputGrid->addWidget(InputLabel("y2 ="), 0, 2);
  InputGrid->addWidget(Ed_B, 0, 3);
  AddGeometryInput(Ed_A, kCoordinateMask);
  AddGeometryInput(Ed_B, kCoordinateMask);
  SetEnterOrder({Ed_A, Ed_B});
}

void TForm140::ShowRecord(const ObjectRecord& record) {
  ShowValue(Ed_A, record.Get(TRange::Y1));
  ShowValue(Ed_B, record.Get(TRange::Y2));
}

bool TForm140::CheckInputs() {
  if (Value(Ed_A) != Value(Ed_B)) return true;
  ShowCatalogMessage(172, {"horizontal"}, MsgError);
  return false;
}

void TForm140::StoreInputs(ObjectRecord& record) {
  record.Set(TRange::Y1, Value(Ed_A));
  record.Set(TRange::Y2, Value(Ed_B));
  record.Set(TRange::X1, 0.0);
  record.Set(TRange::X2, 0.0);
}

void TForm140::WriteGrips(ObjectRecord& record) { StoreTwoPointGrips(record); }

void InstallRangeDialogs() {
  RegisterObjectDialog(Kind::BHO, Form140);
  RegisterObjectDialog(Kind::BVE, Form160);
}

}  // namespace kv
