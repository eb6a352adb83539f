#include "objects2d/Unit138.h"

#include <QGridLayout>
#include <QLabel>

#include "core/messages.h"
#include "objects2d/Unit135.h"
#include "objects2d/Unit136.h"
#include "objects2d/Unit137.h"
#include "objects2d/Unit139.h"
#include "objects2d/object_dialog_modules.h"
#include "objects2d/object_dialog_protocol.h"
#include "objects2d/object_geometry.h"
#include "platform/mask_edit.h"

namespace kv {

QPointer<TForm138> Form138;

TForm138::TForm138(QWidget* parent) : ObjectDialog(Kind::GSE, "Quantity of lines through points:", parent) {
  Ed_A = NumberEdit("Ed_A");
  Ed_B = NumberEdit("Ed_B");
  Ed_C = NumberEdit("Ed_C");
  Ed_D = NumberEdit("Ed_D");
  AddPointRow(0, "P1", Ed_A, Ed_B);
  AddPointRow(1, "P2", Ed_C, Ed_D);
  for (MaskEdit* edit : {Ed_A, Ed_B, Ed_C, Ed_D}) AddGeometryInput(edit, kCoordinateMask);
  SetEnterOrder({Ed_A, Ed_B, Ed_C, Ed_D});
}

void TForm138::ShowRecord(const ObjectRecord& record) {
  const LinePoints p = TwoPointsOf(record);
  ShowValue(Ed_A, p.x1);
  ShowValue(Ed_B, p.y1);
  ShowValue(Ed_C, p.x2);
  ShowValue(Ed_D, p.y2);
}

bool TForm138::CheckInputs() {
  if (Value(Ed_A) != Value(Ed_C) || Value(Ed_B) != Value(Ed_D)) return true;
  ShowCatalogMessage(170, {"line"}, MsgError);
  return false;
}

void TForm138::StoreInputs(ObjectRecord& record) {
  StoreTwoPoints(record, {Value(Ed_A), Value(Ed_B), Value(Ed_C), Value(Ed_D)});
}

void TForm138::WriteGrips(ObjectRecord& record) { StoreTwoPointGrips(record); }

void InstallLineDialogs() {
  RegisterObjectDialog(Kind::GPE, Form135);
  RegisterObjectDialog(Kind::GHE, Form136);
  RegisterObjectDialog(Kind::GVE, Form137);
  RegisterObjectDialog(Kind::GSE, Form138);
  RegisterObjectDialog(Kind::GTE, Form139);
}

}  // namespace kv
