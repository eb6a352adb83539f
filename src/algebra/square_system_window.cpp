// The equation windows of a square system.
#include "algebra/square_system_window.h"

#include <QSpinBox>

namespace kv {

SquareSystemWindow::SquareSystemWindow(const EquationWindowSettings& settings, int maximum, QWidget* parent)
    : EquationGridWindow(settings, parent) {
  Sp_Anz_Unbekannt = AddOrderSpin(QStringLiteral("Sp_Anz_Unbekannt"), QStringLiteral("Order:"), 2, maximum, 3,
                                  [this](int v) { OrderChanged(v); });
}

void SquareSystemWindow::StartWithOrder3() {
  KeepOrder(3);
  SetSpinQuietly(Sp_Anz_Unbekannt, 3);
  RebuildGrids();
}

void SquareSystemWindow::OrderChanged(int value) {
  if (value < 1 || value > 20) return;
  KeepOrder(value);
  RebuildGrids();
}

void SquareSystemWindow::ShowOrder(int order) {
  SetSpinQuietly(Sp_Anz_Unbekannt, order);
  OrderChanged(order);
}

EquationFileLimits SquareSystemWindow::FileLimits() const {
  EquationFileLimits limits;
  limits.minFirst = Sp_Anz_Unbekannt->minimum();
  limits.maxFirst = Sp_Anz_Unbekannt->maximum();
  return limits;
}

void SquareSystemWindow::ApplyFileCounts(const EquationFileContents& contents) {
  SetSpinQuietly(Sp_Anz_Unbekannt, contents.columns);
  KeepOrder(Sp_Anz_Unbekannt->value());
}

QString SquareSystemWindow::PrintOrderLine() const {
  return QStringLiteral("Order of the system: %1").arg(Sp_Anz_Unbekannt->value());
}

}  // namespace kv
