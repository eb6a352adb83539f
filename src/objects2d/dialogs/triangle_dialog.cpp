/*
 * Edits a triangle by the coordinates of its three corners. ShowRecord fills the six fields, and
 * Input gathers them into one value that both CheckInputs and StoreInputs use, so the triangle
 * tested is the triangle stored.
 */
#include "objects2d/dialogs/triangle_dialog.h"

#include <QGridLayout>
#include <QLabel>

#include "core/messages.h"
#include "objects2d/dialogs/figure_dialogs.h"
#include "platform/mask_edit.h"

namespace kv {

QPointer<TForm142> Form142;

TForm142::TForm142(QWidget* parent) : ObjectDialog(Kind::DRE, "Quantity of triangles:", parent) {
  Ed_A = NumberEdit("Ed_A");
  Ed_B = NumberEdit("Ed_B");
  Ed_C = NumberEdit("Ed_C");
  Ed_D = NumberEdit("Ed_D");
  Ed_E = NumberEdit("Ed_E");
  Ed_F = NumberEdit("Ed_F");
  AddNumberedPointRows({Ed_A, Ed_B, Ed_C, Ed_D, Ed_E, Ed_F});
}

// The order is x, y for P1, P2 and P3; the initialiser is positional, so swapping two entries
// would silently exchange coordinates.
TriangleInput TForm142::Input() const {
  return {Value(Ed_A), Value(Ed_B), Value(Ed_C), Value(Ed_D), Value(Ed_E), Value(Ed_F)};
}

void TForm142::ShowRecord(const ObjectRecord& record) {
  ShowValue(Ed_A, record.Get(TDreieck::X1));
  ShowValue(Ed_B, record.Get(TDreieck::Y1));
  ShowValue(Ed_C, record.Get(TDreieck::X2));
  ShowValue(Ed_D, record.Get(TDreieck::Y2));
  ShowValue(Ed_E, record.Get(TDreieck::X3));
  ShowValue(Ed_F, record.Get(TDreieck::Y3));
}

bool TForm142::CheckInputs() {
  // Corners on one line, such as (0,0), (1,1) and (2,2), enclose no area and give message 100.
  if (TriangleHasArea(Input())) return true;
  ShowCatalogMessage(100, {}, MsgError);
  return false;
}

void TForm142::StoreInputs(ObjectRecord& record) { ApplyTriangle(record, Input()); }

}  // namespace kv
