// The dialog "Text": one line of text at a position, turned by a self-rotation angle.
#pragma once

#include <QPointer>

#include "objects2d/dialogs/object_dialog.h"

class QLineEdit;

namespace kv {

class TForm149 : public ObjectDialog {
 public:
  explicit TForm149(QWidget* parent = nullptr);

  MaskEdit* Ed_A;  // x
  MaskEdit* Ed_B;  // y
  QLineEdit* Ed_Text;
  MaskEdit* Ed_Dreh;

 protected:
  void NewRecordDefaults(ObjectRecord& record) override;
  void ShowRecord(const ObjectRecord& record) override;
  bool CheckInputs() override;
  void StoreInputs(ObjectRecord& record) override;
  void WriteGrips(ObjectRecord& record) override;
  void FontChanged() override;
};

extern QPointer<TForm149> Form149;

// The font of a text record (name, style and colour) on a text box, at the box's own size.
void ShowTextRecordFont(QWidget* box, const ObjectRecord& record);
// FontName "MS Sans Serif", FontSize 8, plain style.
void SetDefaultTextFont(ObjectRecord& record);

}  // namespace kv
