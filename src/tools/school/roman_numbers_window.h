// The window "Roman numbers": a Roman numeral checked and read as a decimal number, or a decimal
// number of up to four digits written as a numeral.
#pragma once

#include <QPointer>
#include <QWidget>

#include "frames/number_window_frame.h"
#include "platform/widget_declarations.h"

namespace kv {

class TForm353 : public NumberWindowFrame {
  Q_OBJECT

 public:
  explicit TForm353(QWidget* parent = nullptr);

  void FormCreate();
  void Button1Click();
  void Beispiel11Click();
  void Beispiel21Click();

  QRadioButton* RadioButton1 = nullptr;  // Roman - Arabic
  QRadioButton* RadioButton2 = nullptr;  // Arabic - Roman
  MaskEdit* ED_1 = nullptr;
  MaskEdit* Ed_2 = nullptr;
  QLabel* Label2 = nullptr;
  QLabel* Label4 = nullptr;
  QPushButton* bsSkinButton1 = nullptr;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

extern QPointer<TForm353> Form353;

}  // namespace kv
