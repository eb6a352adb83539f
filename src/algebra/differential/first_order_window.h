// The window "Differential equations first order": y' = f(x, y) with y(a) = y0 solved by Runge-Kutta
// on [a, b] in n steps, listed row by row and handed to the graph window as the solution curve.
#pragma once

#include <QPointer>

#include "algebra/differential/equation_window_frame.h"
#include "platform/widget_declarations.h"

namespace kv {

inline constexpr int kFirstOrderDESection = 32;
inline constexpr int kFirstOrderDEHelp = 4510;

class TForm116 : public DEWindowFrame {
  Q_OBJECT

 public:
  explicit TForm116(QWidget* parent = nullptr);
  ~TForm116() override;

  void Formelspeichern1Click() override;
  void NumericExample(int number) override;

  QLineEdit* Ed_Formel = nullptr;
  MaskEdit* Ed_Start = nullptr;

 protected:
  int CheckedEquations() override;
  DEResult Solve(int equations, Extended a, Extended b, int n, const QList<Extended>& starts, DERowList& rows,
                 const std::function<bool()>& step, const DEPoll& poll) override;

 private:
  bool FormulaChecked(bool forSave);
};

extern QPointer<TForm116> Form116;

// The window's graph rows: topic form, layout row and example colours.
void RegisterFirstOrderDEWindow();

}  // namespace kv
