// Complex linear systems of order 1 to 10: the real form of order 2n and its Gauss-Jordan solve with
// complete pivoting in extended precision.
#pragma once

#include <QStringList>
#include <array>

#include "core/types.h"

namespace kv {

constexpr int MaxComplexOrder = 10;
constexpr int MaxRealFormOrder = 2 * MaxComplexOrder;

// Index 0 is unused.
using ComplexPartMatrix = std::array<std::array<Extended, MaxComplexOrder + 1>, MaxComplexOrder + 1>;
using ComplexPartVector = std::array<Extended, MaxComplexOrder + 1>;
using RealFormMatrix = std::array<std::array<Extended, MaxRealFormOrder + 1>, MaxRealFormOrder + 1>;
using RealFormVector = std::array<Extended, MaxRealFormOrder + 1>;

struct ComplexSystem {
  int n = 0;
  ComplexPartMatrix reA{}, imA{};
  ComplexPartVector reB{}, imB{};
};

// The real system of order 2n with the unknowns Re z1, Im z1, Re z2, ...
void BuildRealForm(const ComplexSystem& system, RealFormMatrix& R, RealFormVector& r);

// Solves A·x = B for N unknowns (1 to 20): A becomes its inverse, B the solution and Det the
// determinant. False on a pivot below 1e-10 times the largest absolute entry of A, or on a value
// that is not finite; A, B and Det are then of no use.
bool SolveComplexGauss(int N, RealFormMatrix& A, Extended& Det, RealFormVector& B);

// The real form's N unknowns into B: on the exact fractions of A's and B's numbers, rounded once, with Det
// their determinant (false where it is 0); for numbers that are not finite by SolveComplexGauss and, where
// its pivot bound refuses, by orthogonal reflections (SolveLeastSquares), with `uncertainty` the bound of
// their rounding relative to the largest unknown (0 otherwise). B and Det are of no use after false.
bool SolveComplexRealForm(int N, const RealFormMatrix& A, RealFormVector& B, Extended& Det, Extended& uncertainty);

// The lines of the results dialog: " z i = " with the real and imaginary parts (6 decimals, the
// locale's separator; below 0.001 six significant digits, below 1E-12 of the largest part 0) for each
// unknown, then " DET = " and the determinant, taken to the 17 significant digits the elimination
// carries and shown as a result (102.5, 20, 1E-6), unless it is not finite.
// `uncertainty` bounds the rounding of the parts relative to the largest of them: where it reaches the six
// decimals, a part keeps only the digits it leaves certain and the line reads "~".
QStringList ComplexResultLines(int n, const RealFormVector& solution, Extended det, Extended uncertainty = 0);

}  // namespace kv
