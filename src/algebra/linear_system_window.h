// The window "Linear set of equations": a real system of order 2 to 20 solved by Gaussian elimination.
#pragma once

#include <QPointer>
#include <vector>

#include "algebra/square_system_window.h"
#include "core/types.h"

namespace kv {

class TForm15 : public SquareSystemWindow {
  Q_OBJECT

 public:
  explicit TForm15(QWidget* parent = nullptr);
  void FormCreate();

  void Calculate() override;
  void RunExample(int number) override;
  QString PrintTitle() const override { return QStringLiteral("LINEAR SET OF EQUATIONS"); }
  QString ResultsCaption() const override { return QStringLiteral("Results linear set of equations"); }
  bool PrintFits() const override;

 protected:
  int SystemOrder() const override;
  void KeepOrder(int order) override;
};

extern QPointer<TForm15> Form15;

// Reads a square system of order n from the two grids into the solver's work area and solves it in
// extended precision from the cells' values (`solution` receives the unknowns and `uncertainty` the bound
// of their rounding when given). False, with nothing read or solved, when a cell holds no number
// (ReadGridCell has refused it).
bool SolveGridSystem(const EquationGridWindow& window, int n, std::vector<Extended>* solution = nullptr,
                     Extended* uncertainty = nullptr);

}  // namespace kv
