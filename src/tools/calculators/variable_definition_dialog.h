// The dialog "Definition of variables": defines a constant of the formula library or changes the
// value and text of the selected one.
#pragma once

#include <QPointer>
#include <QWidget>

#include "platform/widget_declarations.h"
#include "tools/calculators/library_dialog_frame.h"

namespace kv {

class TForm126 : public LibraryDialogFrame {
  Q_OBJECT

 public:
  explicit TForm126(QWidget* parent = nullptr);
  void FormCreate();
  void FormActivate();
  // "&Use": closes the dialog unless the name is refused.
  void Btn_UebernehmenClick();

  MaskEdit* Ed_Bez = nullptr;
  MaskEdit* Ed_Wert = nullptr;
  QLineEdit* Ed_Text = nullptr;
  QPushButton* Btn_Uebernehmen = nullptr;
  QPushButton* Btn_Fertig = nullptr;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  bool activated_ = false;
};

extern QPointer<TForm126> Form126;

}  // namespace kv
