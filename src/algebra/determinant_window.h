// The window "Determinants": the determinant of one square matrix of order 2 to 10.
#pragma once

#include <QList>
#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <functional>

#include "algebra/algebra_window.h"
#include "platform/widget_declarations.h"

namespace kv {

class TForm82 : public AlgebraWindow {
  Q_OBJECT

 public:
  explicit TForm82(QWidget* parent = nullptr);
  void FormCreate();

  void OrderChanged(int value);
  void Btn_BerechnenClick();
  void RunExample(int number);
  void Laden1Click();
  // The save dialog for the determinant; true when the file was written.
  bool Speichern1Click();
  void Drucken1Click();
  void Hilfe1Click();

  QGroupBox* Gb_Links = nullptr;
  StringGrid* StGd_Det = nullptr;
  QLabel* Lbl_EmptyCell = nullptr;
  QGroupBox* GroupBox1 = nullptr;
  QSpinBox* Sp_Anz_Unbekannt = nullptr;
  QGroupBox* GroupBox2 = nullptr;
  QLabel* Lbl_Det_Text = nullptr;
  QLabel* Lbl_Det_Text_2 = nullptr;
  QLabel* Lbl_Wert = nullptr;
  QPushButton* Btn_Berechnen = nullptr;
  QPushButton* Btn_Fertig = nullptr;
  QToolButton* Image2 = nullptr;
  QFrame* Pan_Oben = nullptr;

  int DeterminantOrder = 3;
  QStringList DeterminantFileLines;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  bool event(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void SetOrderAlways(int value);
  // Before an example, Load, a new order or Close replaces typed cells: message 144 ("Yes" opens the save
  // dialog). False keeps them (the save cancelled or failed).
  bool MayReplaceCells();
  void KeepCells();
  QStringList keptValues_;
};

extern QPointer<TForm82> Form82;

inline constexpr quint8 kDeterminantPrintMode = 86;

}  // namespace kv
