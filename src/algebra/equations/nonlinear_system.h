// Real solutions of one, two or three non-linear equations f1 = 0, f2 = 0, f3 = 0 in u, v, w:
// Broyden's method from the starts u = v = w = -10, -9, …, 10, each converged start polished by
// Newton steps, then Newton steps from the minima of a grid over the starts' range, repeated
// solutions dropped.
#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>

#include "core/types.h"

namespace kv {

inline constexpr int kBroydenIterations = 50;
inline constexpr double kBroydenStepTolerance = 1E-4;
inline constexpr double kSystemResidualLimit = 1E-4;

// The result of a calculation: the catalogue message that refused the input (74, 193 or 216; 0 when
// none) or the rows of the result list: "u", "u\tv" or "u\tv\tw" per solution with 4 decimals, or the
// single line "No results were found", "No solution found" (no equation with an unknown) or "No solution
// found from the start values -10 ... 10" (none of the starts reached one; one farther out may exist).
struct NonlinearSystemResult {
  int message = 0;
  QStringList rows;
};

NonlinearSystemResult SolveNonlinearSystem(const QString& f1, const QString& f2, const QString& f3);

// The fixed start matrix of the method, row i and column j (1 to 3), at the point (u, v, w).
Extended BroydenStartEntry(int i, int j, Extended u, Extended v, Extended w);

// The equations of a system, n of them (1 to 3), evaluated at a point of n unknowns; false where one
// of them is undefined.
using SystemEquations = std::function<bool(const std::array<Extended, 3>& x, std::array<Extended, 3>& f)>;

// One start of Broyden's method: the converged point, or nothing (no convergence within the
// iteration limit, a singular start matrix, an undefined point).
std::optional<std::array<Extended, 3>> BroydenStart(int n, const SystemEquations& equations, Extended start);

// Newton steps from `x` with the Jacobian by central differences, at most 30, until the step is below
// 1E-12 relative; the point with the smallest residual is kept.
std::array<Extended, 3> PolishSolution(int n, const SystemEquations& equations, std::array<Extended, 3> x);

// The rows of the solutions of the system: those the starts reach, in the order of the starts, then
// those with every unknown in [-10, 10] found from the grid, each once (two are one when they read the
// same to three decimals and lie within a thousandth of their size). A value below 0.1 keeps four
// significant digits where a further Newton step leaves them (not at a multiple root).
QStringList SystemSolutionRows(int n, const SystemEquations& equations);

// The text of a solution's value with `decimals` decimals; a value that rounds to 0 has no sign.
QString SystemValueText(Extended x, int decimals);

}  // namespace kv
