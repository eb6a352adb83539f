// The dialog "Formula designation": the designation of the selected formula of the formula library.
#pragma once

#include <QPointer>
#include <QWidget>

#include "platform/widget_declarations.h"
#include "tools/calculators/library_dialog_frame.h"

namespace kv {

class TForm127 : public LibraryDialogFrame {
  Q_OBJECT

 public:
  explicit TForm127(QWidget* parent = nullptr);
  void FormCreate();
  void Btn_OkClick();

  QLineEdit* Ed_Text = nullptr;
  QPushButton* Btn_Uebernehmen = nullptr;
  QPushButton* Btn_Fertig = nullptr;
};

extern QPointer<TForm127> Form127;

}  // namespace kv
