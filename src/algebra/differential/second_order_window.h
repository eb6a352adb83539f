// The window "Differential equations second order": y'' = f(x, y, y') with y(a) = y0 and y'(a) = y'0
// solved by Runge-Kutta on [a, b] at N points, listed row by row and handed to the graph window as the solution curve.
#pragma once

#include <QPointer>

#include "algebra/differential/equation_window_frame.h"
#include "platform/widget_declarations.h"

namespace kv {

inline constexpr int kSecondOrderDESection = 45;
inline constexpr int kSecondOrderDEHelp = 4520;

class TForm132 : public DEWindowFrame {
  Q_OBJECT

 public:
  explicit TForm132(QWidget* parent = nullptr);
  ~TForm132() override;

  void Formelspeichern1Click() override;
  void NumericExample(int number) override;

  QLineEdit* Ed_Formel1 = nullptr;
  MaskEdit* Ed_Start1 = nullptr;
  MaskEdit* Ed_Start2 = nullptr;

 protected:
  int CheckedEquations() override;
  DEResult Solve(int equations, Extended a, Extended b, int n, const QList<Extended>& starts, DERowList& rows,
                 const std::function<bool()>& step, const DEPoll& poll) override;

 private:
  bool FormulaChecked();
};

extern QPointer<TForm132> Form132;

// The window's graph rows: topic form, layout row and example colours.
void RegisterSecondOrderDEWindow();

}  // namespace kv
