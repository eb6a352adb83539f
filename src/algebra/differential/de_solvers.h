// The differential equations of the windows, solved from their typed formulas: the formula is
// compiled once and evaluated with the exact values of x and the solution.
#pragma once

#include <QString>
#include <array>

#include "algebra/differential/runge_kutta.h"

namespace kv {

// The sub-steps between two result rows of the second-order and system windows.
inline constexpr int kDESubSteps = 20;

// The formula with the two-letter names Y1, Y2, Y3 written as the letters U, V, W; an empty (blank)
// formula becomes "0".
QString PrepareDEFormula(const QString& formula);

// y' = f(X, Y), y(a) = y0, n steps.
DEResult SolveFirstOrder(const QString& formula, Extended a, Extended b, int n, Extended y0, const DERowSink& sink,
                         const DEPoll& poll = {});

// y'' = f(X, Y, Y1) with y(a) = y0, y'(a) = dy0: N rows, kDESubSteps steps between two rows.
DEResult SolveSecondOrder(const QString& formula, Extended a, Extended b, int N, Extended y0, Extended dy0,
                          const DERowSink& sink, const DEPoll& poll = {});

// y_k' = f_k(X, Y1, Y2, Y3), k = 1 ... 3 (an empty formula is y' = 0): N rows of the three components.
DEResult SolveSystem(const std::array<QString, 3>& formulas, Extended a, Extended b, int N,
                     const std::array<Extended, 3>& start, const DERowSink& sink, const DEPoll& poll = {});

}  // namespace kv
