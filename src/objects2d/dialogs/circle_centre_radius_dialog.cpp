#include "objects2d/dialogs/circle_centre_radius_dialog.h"

#include <QGridLayout>
#include <QLabel>

#include "core/messages.h"
#include "objects2d/dialogs/circle_coordinate_form_dialog.h"
#include "objects2d/dialogs/circle_three_point_dialog.h"
#include "objects2d/dialogs/circle_vector_form_dialog.h"
#include "objects2d/dialogs/object_dialog_modules.h"
#include "objects2d/dialogs/object_dialog_protocol.h"
#include "objects2d/model/object_geometry.h"
#include "platform/mask_edit.h"

namespace kv {

QPointer<TForm152> Form152;

TForm152::TForm152(QWidget* parent) : ObjectDialog(Kind::KRE, "Quantity of circles with center:", parent) {
  Ed_A = NumberEdit("Ed_A");
  Ed_B = NumberEdit("Ed_B");
  Ed_C = NumberEdit("Ed_C");
  AddPointRow(0, "Centre point M:", Ed_A, Ed_B);
  AddInputRow(1, "Radius r:", Ed_C);
  AddGeometryInput(Ed_A, kCoordinateMask);
  AddGeometryInput(Ed_B, kCoordinateMask);
  AddGeometryInput(Ed_C, kLengthMask);
  SetEnterOrder({Ed_A, Ed_B, Ed_C});
}

void TForm152::ShowRecord(const ObjectRecord& record) {
  ShowValue(Ed_A, record.Get(TKreis::CentreX));
  ShowValue(Ed_B, record.Get(TKreis::CentreY));
  ShowValue(Ed_C, record.Get(TKreis::Radius));
}

bool TForm152::CheckInputs() {
  if (Value(Ed_C) != 0) return true;
  ShowCatalogMessage(121, {"no circle"}, MsgError);
  return false;
}

void TForm152::StoreInputs(ObjectRecord& record) {
  StoreCircleFigure(record, {Value(Ed_A), Value(Ed_B), Value(Ed_C)});
}

void InstallCircleDialogs() {
  RegisterObjectDialog(Kind::KRE, Form152);
  RegisterObjectDialog(Kind::KRV, Form146);
  RegisterObjectDialog(Kind::KDP, Form151);
  RegisterObjectDialog(Kind::KKO, Form153);
}

}  // namespace kv
