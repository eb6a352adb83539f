#include "objects2d/dialogs/circle_coordinate_form_dialog.h"

#include <QGridLayout>
#include <QLabel>

#include "core/messages.h"
#include "objects2d/model/object_geometry.h"
#include "platform/mask_edit.h"

namespace kv {

QPointer<TForm153> Form153;

TForm153::TForm153(QWidget* parent) : ObjectDialog(Kind::KKO, "Quantity of circles in coordinate form:", parent) {
  Ed_A = NumberEdit("Ed_A");
  Ed_B = NumberEdit("Ed_B");
  Ed_C = NumberEdit("Ed_C");
  InputGrid->addWidget(InputLabel("x^2+y^2+"), 0, 0);
  InputGrid->addWidget(Ed_A, 0, 1);
  InputGrid->addWidget(InputLabel("*"), 0, 2);
  InputGrid->addWidget(InputLabel("x"), 0, 3);
  InputGrid->addWidget(Ed_B, 0, 4);
  InputGrid->addWidget(InputLabel("*"), 0, 5);
  InputGrid->addWidget(InputLabel("y"), 0, 6);
  InputGrid->addWidget(InputLabel(" ="), 0, 7);
  InputGrid->addWidget(Ed_C, 0, 8);
  for (MaskEdit* edit : {Ed_A, Ed_B, Ed_C}) AddGeometryInput(edit, kCoordinateMask);
  SetEnterOrder({Ed_A, Ed_B, Ed_C});
}

void TForm153::ShowRecord(const ObjectRecord& record) {
  ShowValue(Ed_A, -2 * record.Get(TKreis::FormCentreX));
  ShowValue(Ed_B, -2 * record.Get(TKreis::FormCentreY));
  ShowValue(Ed_C, record.Get(TKreis::FormConstant));
}

bool TForm153::CheckInputs() {
  if (CircleFromCoordinateForm(Value(Ed_A), Value(Ed_B), Value(Ed_C))) return true;
  ShowCatalogMessage(121, {"no circle"}, MsgError);
  return false;
}

void TForm153::StoreInputs(ObjectRecord& record) {
  const double a = Value(Ed_A), b = Value(Ed_B), c = Value(Ed_C);
  const CircleFigure circle = CircleFromCoordinateForm(a, b, c).value_or(CircleFigure{});
  record.Set(TKreis::FormCentreX, -a / 2);
  record.Set(TKreis::FormCentreY, -b / 2);
  record.Set(TKreis::FormConstant, c);
  record.Set(TKreis::FormRadiusSquared, (a / 2) * (a / 2) + (b / 2) * (b / 2) + c);
  StoreCircleFigure(record, circle);
}

}  // namespace kv
