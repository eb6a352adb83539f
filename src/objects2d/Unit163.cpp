#include "objects2d/Unit163.h"

#include <QGridLayout>
#include <QLabel>

#include "core/messages.h"
#include "objects2d/object_geometry.h"
#include "platform/mask_edit.h"

namespace kv {

QPointer<TForm163> Form163;

TForm163::TForm163(QWidget* parent) : ObjectDialog(Kind::PFD, "Quantity of double arrows", parent) {
  Ed_A = NumberEdit("Ed_A");
  Ed_B = NumberEdit("Ed_B");
  Ed_C = NumberEdit("Ed_C");
  Ed_D = NumberEdit("Ed_D");
  AddPointRow(0, "P1", Ed_A, Ed_B);
  AddPointRow(1, "P2", Ed_C, Ed_D);
  for (MaskEdit* edit : {Ed_A, Ed_B, Ed_C, Ed_D}) AddGeometryInput(edit, kCoordinateMask);
  SetEnterOrder({Ed_A, Ed_B, Ed_C, Ed_D});
}

void TForm163::NewRecordDefaults(ObjectRecord& record) { record.Set(TPfeil::Filled, quint8(1)); }

void TForm163::ShowRecord(const ObjectRecord& record) {
  const LinePoints p = TwoPointsOf(record);
  ShowValue(Ed_A, p.x1);
  ShowValue(Ed_B, p.y1);
  ShowValue(Ed_C, p.x2);
  ShowValue(Ed_D, p.y2);
}

bool TForm163::CheckInputs() {
  if (Value(Ed_A) != Value(Ed_C) || Value(Ed_B) != Value(Ed_D)) return true;
  ShowCatalogMessage(171, {"double arrow"}, MsgError);
  return false;
}

void TForm163::StoreInputs(ObjectRecord& record) {
  StoreTwoPoints(record, {Value(Ed_A), Value(Ed_B), Value(Ed_C), Value(Ed_D)});
}

void TForm163::WriteGrips(ObjectRecord& record) { StoreTwoPointGrips(record); }

}  // namespace kv
