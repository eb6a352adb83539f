// The window "Written exponentiation": the value of a power typed digit by digit from the left, then
// the power written out as a repeated product.
#pragma once

#include <QPointer>

#include "platform/widget_declarations.h"
#include "tools/school/drill_frame.h"
#include "tools/school/written_arithmetic.h"

namespace kv {

class TForm357 : public DrillWindow {
  Q_OBJECT

 public:
  explicit TForm357(QWidget* parent = nullptr);

  void FormCreate();
  void DigitPressed(int digit) override;
  void NewTask() override;
  void ShowResult() override;
  int HelpContext() const override { return 30086; }
  QString StatusText() const override { return QStringLiteral(" Exponentiation"); }

  const WrittenPowerTask& Task() const { return task_; }

  QLabel* Label18 = nullptr;  // base
  QLabel* Label19 = nullptr;  // exponent
  DisplayCell* Edit1 = nullptr;
  QLabel* Label21 = nullptr;  // success
  QLabel* Label7 = nullptr;   // repeated product
  QLabel* Label3 = nullptr;   // its continuation
  QGroupBox* GroupBox4 = nullptr;
  QGroupBox* GroupBox5 = nullptr;
  MaskEdit* Ed_Wert1 = nullptr;
  MaskEdit* Ed_Wert2 = nullptr;

 protected:
  void RunExample(int index) override;
  void ChoiceChanged(bool selfDefined) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  WrittenPowerTask task_;
};

extern QPointer<TForm357> Form357;

}  // namespace kv
