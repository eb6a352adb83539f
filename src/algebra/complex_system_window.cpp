// The window "Complex set of equations".
#include "algebra/complex_system_window.h"

#include <QSpinBox>
#include <algorithm>

#include "algebra/complex_system.h"
#include "algebra/linear_system_results_view.h"
#include "core/messages.h"
#include "core/window_helpers.h"
#include "core/window_keys.h"
#include "platform/string_grid.h"

namespace kv {

// Becomes null by itself when the window is destroyed.
QPointer<TForm202> Form202;

namespace {

EquationWindowSettings ComplexSettings() {
  EquationWindowSettings s;
  s.objectName = kComplexSystemWindow.ObjectName();
  s.caption = QStringLiteral("Complex set of equations");
  s.optionsCaption = QStringLiteral("Option");
  s.helpContext = 7610;
  s.filePattern = QStringLiteral("*.lkm");
  s.fileKind = EquationFileKind::Complex;
  s.constantsHeader = QStringLiteral("Value");
  s.alignOnUpDown = false;
  s.loadCaption = QStringLiteral("Load");
  return s;
}

// One complex example: per equation the coefficients (real, imaginary) and the constant.
struct ComplexExample {
  // coefficients[i] holds `order` pairs for equation i, counted from 0, and constants[i] its right
  // side.
  int order;
  QList<QList<QPair<double, double>>> coefficients;
  QList<QPair<double, double>> constants;
};

}  // namespace

TForm202::TForm202(QWidget* parent) : SquareSystemWindow(ComplexSettings(), 10, parent) { resize(766, 500); }

void TForm202::FormCreate() {
  StartWithOrder3();
  SetStatusPanelText(QStringLiteral(" Complex set of equations"));
}

// Rows count from 1 and come in pairs: row 3 is odd and gives "Re 2", row 4 gives "Im 2", as 5 / 2
// is cut to 2.
QString TForm202::RowHeader(int row) const {
  return (row % 2 == 1 ? QStringLiteral("Re %1") : QStringLiteral("Im %1")).arg((row + 1) / 2);
}

void TForm202::Calculate() {
  // The part arrays hold indices 1 to MaxComplexOrder, so a larger number must not reach the loops
  // below.
  const int n = std::min(Sp_Anz_Unbekannt->value(), MaxComplexOrder);
  AlignBothGrids();
  ComplexSystem system;
  system.n = n;
  // Row 2i - 1 holds the real parts of equation i, row 2i the imaginary ones.
  for (int i = 1; i <= n; ++i) {
    // Part 0 is real, part 1 imaginary: for i = 2 they read rows 3 and 4.
    for (int part = 0; part < 2; ++part) {
      for (int j = 1; j <= n; ++j) {
        const std::optional<Extended> v = ReadGridCell(StGd_Links, j, 2 * i - 1 + part);
        // A cell without a value ends the calculation before anything is solved or shown.
        if (!v) return;
        (part == 0 ? system.reA : system.imA)[i][j] = *v;
      }
      const std::optional<Extended> v = ReadGridCell(StdG_Rechts, 0, 2 * i - 1 + part);
      if (!v) return;
      (part == 0 ? system.reB : system.imB)[i] = *v;
    }
  }
  // Each complex unknown becomes two real ones, so n = 3 gives a system of order 6. `r` goes into
  // the solver as the right side and comes back as the solution, with Re z1 in r[1] and Im z1 in
  // r[2].
  RealFormMatrix R{};
  RealFormVector r{};
  BuildRealForm(system, R, r);
  Extended det = 0, uncertainty = 0;
  // False includes a determinant of 0, where no unique solution exists; `r` and `det` are then
  // unusable, hence the return.
  if (!SolveComplexRealForm(2 * n, R, r, det, uncertainty)) {
    ShowCatalogMessage(77, {QStringLiteral("complex")}, MsgError);
    return;
  }
  ShowEquationResults(ComplexResultLines(n, r, det, uncertainty));
}

void TForm202::RunExample(int number) {
  static const ComplexExample examples[] = {
      {3,
       {{{1, 0}, {1, 0}, {0, 1}}, {{1, 0}, {0, 1}, {1, 0}}, {{0, 1}, {1, 0}, {1, 0}}},
       {{5, 0}, {0, -2}, {1, 0}}},
      {4,
       {{{-3, 1}, {2, 0}, {0, 0}, {2, 0}},
        {{4, -2}, {2, -1}, {3, 2}, {-1, 0}},
        {{1, 1}, {1, 2}, {-2, 0}, {1, 2}},
        {{2, 1}, {1, 2}, {1, 2}, {-3, 2}}},
       {{5, 0}, {1, 2}, {4, 2}, {-1, 2}}}};
  // Number 2 selects the second example; other numbers fall back to the first.
  const ComplexExample& e = examples[number == 2 ? 1 : 0];
  ShowOrder(e.order);
  QList<double> cells;
  QList<double> constants;
  for (int i = 0; i < e.order; ++i) {
    // The pairs are split into the grid's two rows per equation, first all real parts, then all
    // imaginary ones: the first equation of example 1 gives 1 1 0 and then 0 0 1, with the
    // constants 5 and 0.
    for (const auto& a : e.coefficients[i]) cells << a.first;
    for (const auto& a : e.coefficients[i]) cells << a.second;
    constants << e.constants[i].first << e.constants[i].second;
  }
  WriteExampleCells(cells, constants);
  AlignBothGrids();
  // The example runs through the same reading of the grids as typed input, so the cells must be
  // written first.
  Calculate();
}

}  // namespace kv
