// The window "Calculator": the scientific pocket calculator's keys, display and keyboard.
#pragma once

#include <QHash>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>

#include "platform/widget_declarations.h"
#include "tools/calculators/pocket_calculator.h"

namespace kv {

// Ties one PocketCalculator to named buttons and labels: a calculator button or a mapped key
// changes it, and the labels are then rewritten from it. The constructor does not call FormCreate,
// while FormActivate also runs by itself when the window becomes active.
class TForm12 : public QWidget {
  Q_OBJECT

 public:
  explicit TForm12(QWidget* parent = nullptr);
  ~TForm12() override;

  void FormCreate();
  void FormActivate();

  // The key of this name ("Btn_Zahl_7", "Btn_SIN", ...); null when there is none.
  QToolButton* Key(const QString& name) const { return keys_.value(name, nullptr); }
  // Read-only, since a change made from outside would not reach the labels.
  const PocketCalculator& Calculator() const { return calculator_; }

  QLabel* Lbl_Anzeig = nullptr;
  QLabel* Lbl_Exakt = nullptr;
  QLabel* Lbl_Klamm = nullptr;
  QLabel* Lbl_M = nullptr;
  QCheckBox* Chb_Rad = nullptr;
  QPushButton* Btn_Fertig = nullptr;
  QToolButton* Image5 = nullptr;
  QMenuBar* bsSkinMainMenuBar1 = nullptr;

 protected:
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QToolButton* AddKey(const QString& name, const QString& caption, std::function<void()> press);
  void Run(const std::function<void(PocketCalculator&)>& step);
  void ShowState();
  void Hilfe1Click();

  PocketCalculator calculator_;
  // Filled by AddKey; the buttons belong to their parent widgets, not to the hash.
  QHash<QString, QToolButton*> keys_;
};

extern QPointer<TForm12> Form12;

}  // namespace kv
