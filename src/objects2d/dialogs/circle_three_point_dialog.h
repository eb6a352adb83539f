// The dialog "Circle in 3-P-Form": the circle through three points.
#pragma once

#include <QPointer>

#include "objects2d/dialogs/object_dialog.h"

namespace kv {

class TForm151 : public ObjectDialog {
 public:
  explicit TForm151(QWidget* parent = nullptr);

  MaskEdit* Ed_Ax;
  MaskEdit* Ed_Ay;
  MaskEdit* Ed_Bx;
  MaskEdit* Ed_By;
  MaskEdit* Ed_Cx;
  MaskEdit* Ed_Cy;

 protected:
  void ShowRecord(const ObjectRecord& record) override;
  bool CheckInputs() override;
  void StoreInputs(ObjectRecord& record) override;
};

extern QPointer<TForm151> Form151;

}  // namespace kv
