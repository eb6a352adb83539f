// The window "Linear set of equations": a real system of order 2 to 20 solved by Gaussian elimination.
#pragma once

#include <QPointer>

#include "algebra/equation_grid.h"

class QSpinBox;

namespace kv {

class TForm15 : public EquationGridWindow {
  Q_OBJECT

 public:
  explicit TForm15(QWidget* parent = nullptr);
  void FormCreate();

  void Calculate() override;
  void RunExample(int number) override;
  QString PrintOrderLine() const override;
  QString PrintTitle() const override { return QStringLiteral("LINEAR SET OF EQUATIONS"); }
  QString ResultsCaption() const override { return QStringLiteral("Results linear set of equations"); }
  bool PrintFits() const override;
  void OrderChanged(int value);

  QSpinBox* Sp_Anz_Unbekannt = nullptr;

 protected:
  int ValueRows() const override;
  int ValueCols() const override;
  QPair<int, int> FileCounts() const override;
  void ApplyFileCounts(const EquationFileContents& contents) override;
};

extern QPointer<TForm15> Form15;

// Reads a square system of order n from the two grids into the solver's work area and solves it.
void SolveGridSystem(const EquationGridWindow& window, int n);

}  // namespace kv
