#include "objects2d/Unit161.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>

#include "core/messages.h"
#include "objects2d/object_geometry.h"
#include "platform/mask_edit.h"

namespace kv {

QPointer<TForm161> Form161;

TForm161::TForm161(QWidget* parent) : ObjectDialog(Kind::STR, "Quantity of line segments:", parent) {
  Groupbox1->setTitle("Line segment AB");
  Ed_A = NumberEdit("Ed_A");
  Ed_B = NumberEdit("Ed_B");
  Ed_C = NumberEdit("Ed_C");
  Ed_D = NumberEdit("Ed_D");
  AddPointRow(0, "A", Ed_A, Ed_B);
  AddPointRow(1, "B", Ed_C, Ed_D);
  for (MaskEdit* edit : {Ed_A, Ed_B, Ed_C, Ed_D}) AddGeometryInput(edit, kCoordinateMask);
  SetEnterOrder({Ed_A, Ed_B, Ed_C, Ed_D});
}

void TForm161::NewRecordDefaults(ObjectRecord& record) { record.Set(TPfeil::BrushColor, qint32(clBlack)); }

void TForm161::ShowRecord(const ObjectRecord& record) {
  const LinePoints p = TwoPointsOf(record);
  ShowValue(Ed_A, p.x1);
  ShowValue(Ed_B, p.y1);
  ShowValue(Ed_C, p.x2);
  ShowValue(Ed_D, p.y2);
}

bool TForm161::CheckInputs() {
  if (Value(Ed_A) != Value(Ed_C) || Value(Ed_B) != Value(Ed_D)) return true;
  ShowCatalogMessage(170, {"line segment"}, MsgError);
  return false;
}

void TForm161::StoreInputs(ObjectRecord& record) {
  StoreTwoPoints(record, {Value(Ed_A), Value(Ed_B), Value(Ed_C), Value(Ed_D)});
  record.Set(TPfeil::Filled, quint8(0));
}

void TForm161::WriteGrips(ObjectRecord& record) { StoreTwoPointGrips(record); }

}  // namespace kv
