// The window "Bar diagrams": the table columns as bar series over the table rows.
#pragma once

#include <QPointer>

#include "tools/diagrams/chart_window.h"

class QRadioButton;
namespace kv {

class TForm203 : public ChartWindow {
  Q_OBJECT

 public:
  explicit TForm203(QWidget* parent = nullptr);

  void RadioGroup2Click();
  void RadioButton2Click();
  void RadioButton3Click();
  void RadioButton4Click();

  RadioGroupBox* RadioGroup2 = nullptr;  // "Bar style"
  QRadioButton* RadioButton2 = nullptr;  // "Side to side"
  QRadioButton* RadioButton3 = nullptr;  // "Stacked"
  QRadioButton* RadioButton4 = nullptr;  // "Stacked 100%"

 protected:
  void SeriesChosen() override;
};

extern QPointer<TForm203> Form203;

}  // namespace kv
