#include "objects2d/Unit160.h"

#include <QGridLayout>
#include <QLabel>

#include "core/messages.h"
#include "objects2d/object_geometry.h"
#include "platform/mask_edit.h"

namespace kv {

QPointer<TForm160> Form160;

TForm160::TForm160(QWidget* parent) : ObjectDialog(Kind::BVE, "Quantity of vertical ranges:", parent) {
  locksInputs_ = false;
  Ed_A = NumberEdit("Ed_A");
  Ed_B = NumberEdit("Ed_B");
  InputGrid->addWidget(InputLabel("x1 ="), 0, 0);
  InputGrid->addWidget(Ed_A, 0, 1);
  InputGrid->addWidget(InputLabel("x2 ="), 1, 0);
  InputGrid->addWidget(Ed_B, 1, 1);
  AddGeometryInput(Ed_A, kCoordinateMask);
  AddGeometryInput(Ed_B, kCoordinateMask);
  SetEnterOrder({Ed_A, Ed_B});
}

void TForm160::ShowRecord(const ObjectRecord& record) {
  ShowValue(Ed_A, record.Get(TRange::X1));
  ShowValue(Ed_B, record.Get(TRange::X2));
}

bool TForm160::CheckInputs() {
  if (Value(Ed_A) != Value(Ed_B)) return true;
  ShowCatalogMessage(172, {"vertical"}, MsgError);
  return false;
}

void TForm160::StoreInputs(ObjectRecord& record) {
  record.Set(TRange::X1, Value(Ed_A));
  record.Set(TRange::X2, Value(Ed_B));
  record.Set(TRange::Y1, 0.0);
  record.Set(TRange::Y2, 0.0);
}

void TForm160::WriteGrips(ObjectRecord& record) { StoreTwoPointGrips(record); }

}  // namespace kv
