// The dialog "Options formula library": which lists the formula library window shows.
#pragma once

#include <QPointer>
#include <QWidget>

#include "platform/widget_declarations.h"
#include "tools/calculators/library_dialog_frame.h"

namespace kv {

class TForm128 : public LibraryDialogFrame {
  Q_OBJECT

 public:
  explicit TForm128(QWidget* parent = nullptr);
  void FormCreate();
  void Btn_OkClick();

  // The option chosen (0 to 6), -1 when none is.
  int SelectedOption() const;
  void SelectOption(int n);

  QGroupBox* Rg_Einstellung = nullptr;
  QButtonGroup* options_ = nullptr;
  QPushButton* Btn_Ok = nullptr;
  QPushButton* Btn_Fertig = nullptr;
};

extern QPointer<TForm128> Form128;

}  // namespace kv
