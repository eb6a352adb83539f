// The window "Gaussian algorithm".
#include "algebra/gaussian_algorithm_window.h"

#include "algebra/gauss_steps.h"
#include "algebra/gaussian_steps_view.h"
#include "algebra/linear_system_window.h"
#include "core/numerics/linear_system.h"
#include "core/messages.h"
#include "core/window_helpers.h"
#include "core/window_keys.h"
#include "platform/string_grid.h"

namespace kv {

QPointer<TForm234> Form234;

namespace {

EquationWindowSettings GaussSettings() {
  EquationWindowSettings s = NamedEquationSettings(kGaussianAlgorithmWindow, QStringLiteral("Gaussian algorithm"));
  s.optionsCaption = QStringLiteral("Options");
  s.helpContext = 7620;
  s.filePattern = QStringLiteral("*.lga");
  s.fileKind = EquationFileKind::Linear;
  s.constantsHeader = QStringLiteral("b");
  s.constantsColumnWidth = 112;
  s.examples = 3;
  return s;
}

}  // namespace

TForm234::TForm234(QWidget* parent) : SquareSystemWindow(GaussSettings(), 8, parent) { resize(766, 500); }

// The step record lives as long as the window.
TForm234::~TForm234() { GaussStepLines.clear(); }

void TForm234::FormCreate() {
  GaussStepLines.clear();
  StartWithOrder3();
}

// The order is kept in the global LinearSystemSize, not in the window, and Calculate takes its
// loop bounds from there.
int TForm234::SystemOrder() const { return LinearSystemSize; }
void TForm234::KeepOrder(int order) { LinearSystemSize = order; }

void TForm234::Calculate() {
  GaussOrder = quint8(LinearSystemSize);
  AlignBothGrids();
  const int n = LinearSystemSize;
  if (!SolveGridSystem(*this, n)) return;
  // The cells are collected in local arrays first, so a cell that cannot be read ends the
  // calculation without leaving GaussMatrix and GaussRightSide half overwritten.
  GaussExtendedMatrix a{};
  GaussExtendedVector b{};
  for (int i = 1; i <= n; ++i) {
    for (int j = 1; j <= n; ++j) {
      // The grid is addressed column first, the matrix row first, hence j, i here and [i][j]
      // below.
      const std::optional<Extended> v = ReadGridCell(StGd_Links, j, i);
      if (!v) return;
      a[i][j] = *v;
    }
    const std::optional<Extended> v = ReadGridCell(StdG_Rechts, 0, i);
    if (!v) return;
    b[i] = *v;
  }
  GaussMatrix = a;
  GaussRightSide = b;
  // The exact steps decide: a system too nearly singular for the rounded solution is still regular.
  QStringList steps;
  const bool regular = BuildGaussSteps(n, GaussMatrix, GaussRightSide, steps);
  // The message needs both methods to fail. If only the exact steps stop early, the shortened
  // record is still shown after a plain error message; if only the rounded solution fails, the
  // full record appears as usual.
  if (LinearSystemFailed && !regular) {
    ShowCatalogMessage(77, {QStringLiteral("linear")}, MsgError);
    return;
  }
  // Must be set before Form235 is created and shown, because its FormCreate builds the list and
  // the print columns from GaussStepLines and GaussOrder.
  GaussStepLines = steps;
  if (!regular) ShowPlainMessage(QStringLiteral("error"));
  CreateFormOnce(Form235);
  ShowForm(Form235, 1);
}

void TForm234::RunExample(int number) {
  static const QList<double> coefficients[] = {
      {-3, -1, -4, 3, 3, 2, 4, 3, 5},
      {2, 0, -5, 0, 4, 7, 3, 0, 2, 5, 5, 4, 7, 0, 6, 0, 3, 0, 6, 1, -2, 0, -4, 0, 2},
      {2,  0, -5, 0, 4, 1, 1, 0, 7, 3, 0, 2, 5, 1, 2, 1, 5, 4, 7, 0, 6, 1, 3, 0, 0,  3, 0,  6, 1, 1, 4, 1,
       -2, 0, -4, 0, 2, 5, 5, 4, 2, 1, 4, 1, 1, 7, 6, 0, 0, 1, 4, 1, 7, 2, 7, 6, -6, 1, -8, 1, 3, 3, 8, 2}};
  static const QList<double> constants[] = {{4, 0, 3}, {4, 3, 4, -5, 6}, {4, 3, 4, -5, 6, 1, -1, 4}};
  static const int orders[] = {3, 5, 8};
  // A number outside 1 to 3 falls back to the nearest example: 0 gives the first, 5 the third. The
  // three tables run in parallel, with order² coefficients (9, 25, 64) and as many constants as
  // the order.
  const int k = std::clamp(number, 1, 3) - 1;
  ShowOrder(orders[k]);
  WriteExampleCells(coefficients[k], constants[k]);
  Calculate();
}

}  // namespace kv
