// The window "Overdetermined linear set of equations".
#include "algebra/overdetermined_system_window.h"

#include <QSpinBox>
#include <algorithm>
#include <vector>

#include "algebra/linear_system_results_view.h"
#include "algebra/overdetermined_system.h"
#include "core/messages.h"
#include "core/window_keys.h"
#include "platform/string_grid.h"

namespace kv {

QPointer<TForm232> Form232;

namespace {

EquationWindowSettings OverdeterminedSettings() {
  EquationWindowSettings s =
      NamedEquationSettings(kOverdeterminedSystemWindow, QStringLiteral("Overdetermined linear set of equations"));
  s.optionsCaption = QStringLiteral("Options");
  s.helpContext = 7630;
  s.filePattern = QStringLiteral("*.lue");
  s.fileKind = EquationFileKind::Overdetermined;
  s.constantsHeader = QStringLiteral("b");
  return s;
}

}  // namespace

TForm232::TForm232(QWidget* parent) : EquationGridWindow(OverdeterminedSettings(), parent) {
  Sp_Anz_Links = AddOrderSpin(QStringLiteral("Sp_Anz_Links"), QStringLiteral("Number of unknowns:"), 2, 20, 2,
                              [this](int v) { UnknownsChanged(v); });
  Sp_Anz_Rechts = AddOrderSpin(QStringLiteral("Sp_Anz_Rechts"), QStringLiteral("Number of equations:"), 2, 20,
                               3, [this](int v) { EquationsChanged(v); });
  resize(766, 500);
}

void TForm232::FormCreate() { SetCounts(2, 3); }

void TForm232::SetCounts(int unknowns, int equations) {
  equations = std::clamp(equations, 2, 20);
  unknowns = std::clamp(unknowns, 2, equations);
  SetSpinQuietly(Sp_Anz_Rechts, equations);
  SetSpinQuietly(Sp_Anz_Links, unknowns);
  OverdeterminedEquations = equations;
  OverdeterminedUnknowns = unknowns;
  RebuildGrids();
}

void TForm232::UnknownsChanged(int value) {
  if (value > Sp_Anz_Rechts->value()) value = Sp_Anz_Rechts->value();
  SetCounts(value, Sp_Anz_Rechts->value());
}

void TForm232::EquationsChanged(int value) {
  if (value < Sp_Anz_Links->value()) value = Sp_Anz_Links->value();
  SetCounts(Sp_Anz_Links->value(), value);
}

int TForm232::ValueRows() const { return OverdeterminedEquations; }
int TForm232::ValueCols() const { return OverdeterminedUnknowns; }

QPair<int, int> TForm232::FileCounts() const { return {OverdeterminedUnknowns, OverdeterminedEquations}; }

EquationFileLimits TForm232::FileLimits() const {
  EquationFileLimits limits;
  limits.minFirst = Sp_Anz_Links->minimum();
  limits.maxFirst = Sp_Anz_Links->maximum();
  limits.minSecond = Sp_Anz_Rechts->minimum();
  limits.maxSecond = Sp_Anz_Rechts->maximum();
  limits.secondAtLeastFirst = true;
  return limits;
}

void TForm232::ApplyFileCounts(const EquationFileContents& contents) {
  const int equations = std::clamp(contents.rows, 2, 20);
  const int unknowns = std::clamp(contents.columns, 2, equations);
  SetSpinQuietly(Sp_Anz_Rechts, equations);
  SetSpinQuietly(Sp_Anz_Links, unknowns);
  OverdeterminedEquations = equations;
  OverdeterminedUnknowns = unknowns;
}

bool TForm232::PrintFits() const { return OverdeterminedUnknowns <= 8 && OverdeterminedEquations <= 8; }

QString TForm232::PrintOrderLine() const {
  return QStringLiteral("Count of unknowns: %1    Count of equations: %2")
      .arg(Sp_Anz_Links->value())
      .arg(Sp_Anz_Rechts->value());
}

void TForm232::Calculate() {
  AlignBothGrids();
  const int k = OverdeterminedUnknowns;
  const int m = OverdeterminedEquations;
  LinearMatrix a{};
  LinearVector b{};
  std::vector<std::vector<Extended>> rows(std::size_t(std::max(m, 0)), std::vector<Extended>(std::size_t(std::max(k, 0))));
  std::vector<Extended> right(std::size_t(std::max(m, 0)));
  for (int i = 1; i <= m; ++i) {
    for (int j = 1; j <= k; ++j) {
      const std::optional<Extended> v = ReadGridCell(StGd_Links, j, i);
      if (!v) return;
      a[i][j] = double(*v);
      rows[std::size_t(i - 1)][std::size_t(j - 1)] = *v;
    }
    const std::optional<Extended> v = ReadGridCell(StdG_Rechts, 0, i);
    if (!v) return;
    b[i] = double(*v);
    right[std::size_t(i - 1)] = *v;
  }
  OverdeterminedMatrix = a;
  OverdeterminedRightSide = b;
  BuildNormalEquations(OverdeterminedMatrix, OverdeterminedRightSide, NormalMatrix, k, m, NormalRightSide);
  // The normal equations on the exact fractions of the typed numbers, each unknown rounded once: no
  // rounding reaches the digits shown, however nearly dependent the columns.
  const Extended uncertainty = 0;
  const std::optional<std::vector<Extended>> x = ExactLeastSquares(rows, right);
  OverdeterminedFailed = !x;
  if (OverdeterminedFailed) {
    ShowCatalogMessage(77, {QStringLiteral("linear")}, MsgError);
    return;
  }
  for (int j = 1; j <= k; ++j) OverdeterminedSolution[size_t(j)] = double((*x)[size_t(j - 1)]);
  ShowEquationResults(UnknownResultLines(*x, true, uncertainty));
}

void TForm232::RunExample(int number) {
  if (number == 2) {
    SetCounts(3, 6);
    WriteExampleCells({1, 2, 4, -4, 1, 2, 4, 1, 5, 2, 2, -6, 2, 3, 0, 0, 4, 3}, {2, -4, 4, 2, -3, 4});
  } else {
    SetCounts(2, 3);
    WriteExampleCells({1, -1, 2, 3, 4, 1}, {2, -3, 4});
  }
  Calculate();
}

}  // namespace kv
