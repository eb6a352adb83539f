// Gaussian elimination with partial pivoting for real systems of up to 20 equations.
#pragma once

#include <array>

namespace kv {

constexpr int MaxLinearSystemSize = 20;

// Index 0 is unused: rows, columns and unknowns are numbered from 1 to n.
using LinearMatrix = std::array<std::array<double, MaxLinearSystemSize + 1>, MaxLinearSystemSize + 1>;
using LinearVector = std::array<double, MaxLinearSystemSize + 1>;

// The shared work area of the solver's callers.
extern int LinearSystemSize;
extern LinearMatrix LinearSystemMatrix;
extern LinearVector LinearSystemRightSide;
extern LinearVector LinearSystemSolution;
// True after a call that found no unique solution or met a floating-point fault.
extern bool LinearSystemFailed;

// Solves A·x = b for n unknowns (0 to 20; a larger n is refused as failed) in extended precision, on the
// matrix with its rows and columns scaled to entries of at most 1: a pivot below 1E-10 of the largest row
// sum of that matrix is taken for a singular one, whatever the sizes of the rows and columns. A and b are
// copied; only x[1..n] is written, and only on success.
void SolveLinearSystem(int n, LinearMatrix A, LinearVector b, LinearVector& x);

// Resets the work area to its start values (for tests).
void ResetLinearSystemWorkArea();

}  // namespace kv
