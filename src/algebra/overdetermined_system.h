// Overdetermined linear systems (k unknowns, m >= k equations, both up to 20): the normal equations
// and their Gauss-Jordan solve with complete pivoting, and the state of the window that solves them.
#pragma once

#include <optional>
#include <vector>

#include "core/numerics/linear_system.h"
#include "core/types.h"

namespace kv {

// The window's counts and work area.
extern int OverdeterminedEquations;  // m, 3 at start
extern int OverdeterminedUnknowns;   // k, 2 at start
extern LinearMatrix OverdeterminedMatrix;
extern LinearVector OverdeterminedRightSide;
extern LinearMatrix NormalMatrix;
extern LinearVector NormalRightSide;
extern LinearVector OverdeterminedSolution;
extern bool OverdeterminedFailed;

// N := transpose(A)·A (k × k), q := transpose(A)·b, over the m equations.
void BuildNormalEquations(const LinearMatrix& A, const LinearVector& b, LinearMatrix& N, int k, int m,
                          LinearVector& q);

// Solves N·x = q for k unknowns; N becomes its inverse. `failed` is set on a pivot below 1e-10 times
// the largest absolute entry of N, or on a value that is not finite.
void SolveOverdeterminedSystem(LinearMatrix& N, LinearVector q, LinearVector& x, bool& failed, int k);

// The least-squares solution of the m equations a(r)·x = b(r) in k unknowns (k <= m <= 20), rows and
// columns from 0: Householder reflections on the columns scaled to length 1, largest remaining column
// first, in extended precision. The normal equations square the condition, so that an exact fit of data
// such as the years 2020 … 2024 would lose all its digits or fail. Nothing when the columns are
// dependent (a remaining column below 1E-13 of its length) or a value is not finite. With m = k it solves
// a square system.
// `uncertainty`, when given, receives a bound of the solution's rounding relative to its largest unknown
// (the extended rounding times the order and the condition the reflections meet).
// `determinant`, when given and m = k, receives the determinant of a.
std::optional<std::vector<Extended>> SolveLeastSquares(std::vector<std::vector<Extended>> a, std::vector<Extended> b,
                                                       Extended* uncertainty = nullptr, Extended* determinant = nullptr);

// The least-squares solution of the same equations from the normal equations on exact fractions of the
// numbers, rounded once: for columns too nearly dependent for the reflections. Nothing where the columns
// are dependent (the normal matrix is singular) or a value is not finite.
std::optional<std::vector<Extended>> ExactLeastSquares(const std::vector<std::vector<Extended>>& a,
                                                       const std::vector<Extended>& b);

void ResetOverdeterminedState();

}  // namespace kv
