// The window "Symbolic differentiation": the first and second derivative of a function of x as
// formulas, or one primitive while the integrals window is open, taken from the window that opens it.
#pragma once

#include <QPointer>
#include <QString>
#include <QtGlobal>
#include <functional>
#include <optional>

#include "frames/calculus_window_frame.h"
#include "platform/widget_declarations.h"

namespace kv {

inline constexpr quint8 kSymbolicPrintMode = 82;
inline constexpr int kSymbolicDerivativeHelp = 2210;
inline constexpr int kSymbolicPrimitiveHelp = 10100;

inline constexpr char kSymbolicDerivativeRefusal[] = "Function too complex - symbolic differentiation not possible";
inline constexpr char kSymbolicPrimitiveRefusal[] = "Function too complex - symbolic integration not possible";

class TForm184 : public CalculusWindowFrame {
  Q_OBJECT

 public:
  explicit TForm184(QWidget* parent = nullptr);

  void FormCreate();
  // The derivatives (two passes) or the primitive (one) of Ed_Formel into the memos.
  void Btn_BerechnenClick();
  void Drucken1Click();
  void Hilfe1Click() override;

  // A primitive while the integrals window is open, else the derivatives.
  static bool Integrating();

  QLineEdit* Ed_Formel = nullptr;
  QLabel* Label17 = nullptr;
  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
  QPlainTextEdit* Memo1 = nullptr;
  QPlainTextEdit* Memo2 = nullptr;
  QPlainTextEdit* Memo_Druck = nullptr;  // the lines of the print, never shown
  QGroupBox* GroupBox1 = nullptr;
  QPushButton* Btn_Abbruch = nullptr;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildControls();
  void BuildMenus();
  void WriteRefusal();
  void ShowFirstResultOnly();
};

extern QPointer<TForm184> Form184;

// What a window that opens this one hands over while it is created: its formula when it has one for
// it now (an example runs), else nothing. The steps run in their order (1 differentiation, 2 tangent,
// 3 "Mathematical functions II", 4 integrals, 5 rational functions); a step that hands over a formula
// fills Ed_Formel and calculates. A step of the same order is replaced.
using SymbolicFormulaSource = std::function<std::optional<QString>()>;
void RegisterSymbolicFormulaSource(int order, SymbolicFormulaSource source);

// Registers the window for the commands that open it, its formula hand-over from the tangent window
// and "Mathematical functions II", and its print mode 82.
void RegisterSymbolicWindow();

}  // namespace kv
