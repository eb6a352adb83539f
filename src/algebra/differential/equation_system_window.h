// The window "Set of differential equations": up to three equations y_k' = f_k(x, y1, y2, y3) with their
// initial values at x = a solved by Runge-Kutta on [a, b] at N points, listed row by row and handed to
// the graph window as one curve per equation.
#pragma once

#include <QPointer>
#include <array>

#include "algebra/differential/equation_window_frame.h"
#include "platform/widget_declarations.h"

namespace kv {

inline constexpr int kDESystemSection = 46;
inline constexpr int kDESystemHelp = 4530;

class TForm133 : public DEWindowFrame {
  Q_OBJECT

 public:
  explicit TForm133(QWidget* parent = nullptr);
  ~TForm133() override;

  void Formelspeichern1Click() override;
  void NumericExample(int number) override;

  std::array<QLineEdit*, 3> Ed_Formel{};  // Ed_Formel1 … Ed_Formel3
  std::array<QRadioButton*, 3> Rb{};      // Rb_1 … Rb_3: the formula field entered last
  std::array<MaskEdit*, 3> Ed_Start{};    // Ed_Start1 … Ed_Start3

 protected:
  // The checks of Calculate; the number of equations, or 0 when refused (its message shown).
  int CheckedEquations() override;
  DEResult Solve(int equations, Extended a, Extended b, int n, const QList<Extended>& starts, DERowList& rows,
                 const std::function<bool()>& step, const DEPoll& poll) override;
};

extern QPointer<TForm133> Form133;

// The window's graph rows: topic form, layout row and example colours.
void RegisterDESystemWindow();

}  // namespace kv
