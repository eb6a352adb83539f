// The equation windows of a square system (linear, complex, Gaussian): the order spin edit and the grids,
// file counts and print line that follow the one order.
#pragma once

#include "algebra/equation_grid.h"

class QSpinBox;

namespace kv {

class SquareSystemWindow : public EquationGridWindow {
  Q_OBJECT

 public:
  QString PrintOrderLine() const override;
  // A new order from the spin edit: the grids are rebuilt (orders outside 1 to 20 are passed over).
  void OrderChanged(int value);

  QSpinBox* Sp_Anz_Unbekannt = nullptr;

 protected:
  // The spin edit "Order:" from 2 to `maximum`, at 3.
  SquareSystemWindow(const EquationWindowSettings& settings, int maximum, QWidget* parent);

  // Where the window keeps its order.
  virtual int SystemOrder() const = 0;
  virtual void KeepOrder(int order) = 0;

  // Order 3 and its grids, at creation.
  void StartWithOrder3();
  // The spin edit at `order` and the grids rebuilt, as for an example.
  void ShowOrder(int order);

  int ValueRows() const override { return SystemOrder(); }
  int ValueCols() const override { return SystemOrder(); }
  QPair<int, int> FileCounts() const override { return {SystemOrder(), SystemOrder()}; }
  void ApplyFileCounts(const EquationFileContents& contents) override;
  EquationFileLimits FileLimits() const override;
};

}  // namespace kv
