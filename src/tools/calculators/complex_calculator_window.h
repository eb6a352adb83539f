// The window "Complex Calculator": real and imaginary input fields, keys, result line, value and angle.
#pragma once

#include <QHash>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>

#include "platform/widget_declarations.h"
#include "tools/calculators/complex_calculator.h"

namespace kv {

class TForm85 : public QWidget {
  Q_OBJECT

 public:
  explicit TForm85(QWidget* parent = nullptr);
  ~TForm85() override;

  void FormCreate();

  // The key or button of this name ("Btn_Zahl_3", "Btn_Im", ...); null when there is none.
  QAbstractButton* Key(const QString& name) const { return keys_.value(name, nullptr); }
  const ComplexCalculator& Calculator() const { return calculator_; }

  QLabel* Lbl_Real = nullptr;
  QLabel* Lbl_Im = nullptr;
  QLabel* Lbl_Real_Akt = nullptr;
  QLabel* Lbl_Im_Akt = nullptr;
  QLabel* Lbl_Ergebnis = nullptr;
  QLabel* Lbl_Betrag = nullptr;
  QLabel* Lbl_Phi = nullptr;
  QLabel* Lbl_Value = nullptr;  // the caption "Value:"
  QLabel* Lbl_Angle = nullptr;  // the caption "Angle:"
  QPushButton* Btn_Re = nullptr;
  QPushButton* Btn_Im = nullptr;
  QPushButton* Btn_Fertig = nullptr;
  QMenuBar* bsSkinMainMenuBar1 = nullptr;

 protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QToolButton* AddKey(const QString& name, const QString& caption, std::function<void(ComplexCalculator&)> step);
  void Run(const std::function<void(ComplexCalculator&)>& step);
  void ShowState();
  void Hilfe1Click();

  ComplexCalculator calculator_;
  QHash<QString, QAbstractButton*> keys_;
};

extern QPointer<TForm85> Form85;

}  // namespace kv
