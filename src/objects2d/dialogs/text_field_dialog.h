// The dialog "Text field": up to 21 lines of text at a position.
#pragma once

#include <QPointer>

#include "objects2d/dialogs/object_dialog.h"

class QPlainTextEdit;

namespace kv {

class TForm156 : public ObjectDialog {
 public:
  explicit TForm156(QWidget* parent = nullptr);

  QPlainTextEdit* Memo_Text;
  MaskEdit* Ed_A;  // x
  MaskEdit* Ed_B;  // y
  QPushButton* Btn_Loeschen;

  void Btn_LoeschenClick();
  // The lines of the text box as it shows them.
  QStringList ShownLines() const;

 protected:
  void NewRecordDefaults(ObjectRecord& record) override;
  void ShowRecord(const ObjectRecord& record) override;
  bool CheckInputs() override;
  void StoreInputs(ObjectRecord& record) override;
  void WriteGrips(ObjectRecord& record) override;
  void FontChanged() override;
};

extern QPointer<TForm156> Form156;

}  // namespace kv
