// The window "Matrices" that shows the result matrix C of a calculation with its determinant, and can
// transpose or invert it, print the calculation, or hand C back as the new A.
#pragma once

#include <QList>
#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <functional>

#include "algebra/algebra_window.h"
#include "platform/widget_declarations.h"

namespace kv {

// How the result window ended its last showing.
enum class ResultWindowOutcome { None, Used, Cancelled };
extern ResultWindowOutcome ResultWindowResult;

class TForm34 : public AlgebraWindow {
  Q_OBJECT

 public:
  explicit TForm34(QWidget* parent = nullptr);

  void Btn_TransClick();
  void Btn_Invers_ResClick();
  void Btn_UebernehmenClick();
  void Drucken1Click();
  // Row and column counts and headers for order n; the data cells are kept.
  void ShapeGrid(int n);
  void RefreshDeterminant();

  QGroupBox* GroupBox1 = nullptr;
  QGroupBox* GroupBox2 = nullptr;
  StringGrid* StGd_Ergebnis = nullptr;
  QLabel* Lbl_Det_1 = nullptr;
  QPushButton* Btn_Trans = nullptr;
  QPushButton* Btn_Invers_Res = nullptr;
  QPushButton* Btn_Uebernehmen = nullptr;
  QPushButton* Btn_Fertig = nullptr;
  QFrame* Pan_Oben = nullptr;

  int ResultOrder = 0;
  QStringList OperationHistory;

 protected:
  void showEvent(QShowEvent* event) override;
};

extern QPointer<TForm34> Form34;

inline constexpr quint8 kMatrixPrintMode = 85;

}  // namespace kv
