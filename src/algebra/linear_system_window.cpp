// The window "Linear set of equations".
#include "algebra/linear_system_window.h"

#include <algorithm>
#include <vector>

#include "algebra/linear_system_results_view.h"
#include "algebra/overdetermined_system.h"
#include "core/numerics/linear_system.h"
#include "core/messages.h"
#include "core/window_keys.h"
#include "platform/string_grid.h"

namespace kv {

QPointer<TForm15> Form15;

namespace {

EquationWindowSettings LinearSettings() {
  EquationWindowSettings s = NamedEquationSettings(kLinearSystemWindow, QStringLiteral("Linear set of equations"));
  s.optionsCaption = QStringLiteral("Option");
  s.helpContext = 7600;
  s.filePattern = QStringLiteral("*.lga");
  s.fileKind = EquationFileKind::Linear;
  s.constantsHeader = QStringLiteral("b");
  return s;
}

}  // namespace

bool SolveGridSystem(const EquationGridWindow& window, int n, std::vector<Extended>* solution, Extended* uncertainty) {
  n = std::clamp(n, 0, MaxLinearSystemSize);
  LinearMatrix a = LinearSystemMatrix;
  LinearVector b = LinearSystemRightSide;
  std::vector<std::vector<Extended>> rows(static_cast<std::size_t>(n), std::vector<Extended>(static_cast<std::size_t>(n)));
  std::vector<Extended> right(static_cast<std::size_t>(n));
  for (int i = 1; i <= n; ++i) {
    for (int j = 1; j <= n; ++j) {
      const std::optional<Extended> v = ReadGridCell(window.StGd_Links, j, i);
      if (!v) return false;
      a[i][j] = double(*v);
      rows[std::size_t(i - 1)][std::size_t(j - 1)] = *v;
    }
    const std::optional<Extended> v = ReadGridCell(window.StdG_Rechts, 0, i);
    if (!v) return false;
    b[i] = double(*v);
    right[std::size_t(i - 1)] = *v;
  }
  LinearSystemMatrix = a;
  LinearSystemRightSide = b;
  // Orthogonal reflections in extended precision on the typed values: a nearly singular system that is
  // regular (9.000000001 in place of 9) keeps its digits instead of being refused or rounded in doubles.
  const std::optional<std::vector<Extended>> x = n > 0 ? SolveLeastSquares(rows, right, uncertainty) : std::vector<Extended>{};
  LinearSystemFailed = !x;
  if (x) {
    for (int k = 1; k <= n; ++k) LinearSystemSolution[std::size_t(k)] = double((*x)[std::size_t(k - 1)]);
    if (solution) *solution = *x;
  }
  return true;
}

TForm15::TForm15(QWidget* parent) : SquareSystemWindow(LinearSettings(), 20, parent) { resize(766, 500); }

void TForm15::FormCreate() { StartWithOrder3(); }

int TForm15::SystemOrder() const { return LinearSystemSize; }
void TForm15::KeepOrder(int order) { LinearSystemSize = order; }

bool TForm15::PrintFits() const { return LinearSystemSize <= 8; }

void TForm15::Calculate() {
  AlignBothGrids();
  const int n = LinearSystemSize;
  std::vector<Extended> x;
  Extended uncertainty = 0;
  if (!SolveGridSystem(*this, n, &x, &uncertainty)) return;
  if (LinearSystemFailed) {
    ShowCatalogMessage(77, {QStringLiteral("linear")}, MsgError);
    return;
  }
  ShowEquationResults(UnknownResultLines(x, false, uncertainty));
}

void TForm15::RunExample(int number) {
  if (number == 1) {
    ShowOrder(3);
    WriteExampleCells({-3, -1, -4, 3, 3, 2, 4, 3, 5}, {4, 0, 3});
  } else {
    ShowOrder(2);
    WriteExampleCells({-4, -2, 1, 2}, {5, 1});
  }
  Calculate();
}

}  // namespace kv
