// "Coordinate values - Measure points": the two points of a measurement typed in as numbers. OK writes
// them to MeasureP1X .. MeasureP2Y and clears MeasureCancelled only when both are numbers and differ.
#pragma once

#include <QDialog>
#include <QList>
#include <QPointer>

#include "platform/widget_declarations.h"

namespace kv {

class TForm329 : public QDialog {
 public:
  explicit TForm329(QWidget* parent = nullptr);

  void BtnOKClick();
  void Btn_AbbruchClick();

  MaskEdit *Ed_P1X = nullptr, *Ed_P1Y = nullptr, *Ed_P2X = nullptr, *Ed_P2Y = nullptr;
  QPushButton* BtnOK = nullptr;
  QPushButton* Btn_Abbruch = nullptr;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void reject() override;

 private:
  QList<MaskEdit*> Fields() const { return {Ed_P1X, Ed_P1Y, Ed_P2X, Ed_P2Y}; }
};

extern QPointer<TForm329> Form329;

// Shows the dialog modally over the graph window, made anew each time and released on close.
void RunMeasurePointsDialog();
void InstallMeasurePointsDialog();

}  // namespace kv
