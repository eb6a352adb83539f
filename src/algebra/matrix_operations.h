// Square matrices of order 1 to 10: the combinations f1·A ± f2·B and (f1·A)·(f2·B), the Gauss-Jordan
// exchange inversion, the exact determinant of the cells, and the cell texts the
// matrix windows write.
#pragma once

#include <QString>
#include <array>
#include <optional>

#include "core/types.h"

namespace kv {

constexpr int MaxMatrixOrder = 10;

// Index 0 is unused: rows and columns are numbered from 1 to n.
using MatrixArray = std::array<std::array<double, MaxMatrixOrder + 1>, MaxMatrixOrder + 1>;
using ExtendedMatrix = std::array<std::array<Extended, MaxMatrixOrder + 1>, MaxMatrixOrder + 1>;

// The inversion's hand-over arrays; entry (i, j) holds the grid cell of column i and row j.
extern MatrixArray InverseInput;
extern MatrixArray InverseOutput;

enum class MatrixOperation { Add, Subtract, Multiply };

// The operation of an operation box text ("+", "-", "*"); nothing for another text.
std::optional<MatrixOperation> MatrixOperationOf(const QString& text);

// C(d, p) for rows d and columns p 1..n: f1·A ± f2·B, or the sum over l of ((f1·A(d,l))·f2)·B(l,p).
ExtendedMatrix CombineMatrices(int n, Extended f1, const ExtendedMatrix& A, MatrixOperation op, Extended f2,
                               const ExtendedMatrix& B);

// Inverts the leading n × n block of `source` into `target`; false, with `target` unwritten, when a
// pivot is below 1e-10 in magnitude or a value is not finite.
bool InvertMatrix(int n, MatrixArray source, MatrixArray& target);

// The determinant of a(r, c), r and c 1..n (2 to 10), by elimination on the exact decimals of the
// cells (the shortest decimal of each value), rounded once to an extended value; 0 for a singular
// matrix and for an order outside 2..10, NaN when a cell is not finite.
Extended MatrixDeterminant(int n, const ExtendedMatrix& a);

// The magnitude of the terms that CombineMatrices sums for each entry: |f1·A| + |f2·B|, or the sum over
// l of |f1·A(d,l)·f2·B(l,p)|; an entry far below it is the rounding of those terms.
ExtendedMatrix CombinationMagnitudes(int n, Extended f1, const ExtendedMatrix& A, MatrixOperation op, Extended f2,
                                     const ExtendedMatrix& B);

// The inverse of the leading n × n block of a(r, c), r and c 1..n, by elimination on the cells' decimals
// as exact fractions, each entry rounded once (an entry that is 0 is 0, not what rounding leaves of it);
// nothing for a singular matrix, an order outside 1..10 or a value that is not finite.
std::optional<ExtendedMatrix> ExactInverse(int n, const ExtendedMatrix& a);

// A number written into a grid cell: fixed notation with 6 decimals, the locale's separator, blanks in
// front so that the integer part ends in position 7. A value that is not 0 and that the six decimals
// would keep with fewer than four significant digits is written with four of them in exponent form
// (3.333E-4, 1.429E-7), unless it lies within the rounding noise at Scale (WithinRoundingNoise; Scale 0
// keeps the digits of every value). Nothing for a value below -1000000, of 10000000 or more, or not finite.
std::optional<QString> MatrixCellText(Extended x, Extended Scale = 0);

// A cell of the result grid: five blanks and the number part of MatrixCellText, for any finite value (one
// of more than nine integer digits with fewer decimals, beyond 15 digits in exponent form).
QString ResultCellText(Extended c, Extended Scale = 0);

// The number text of the matrix examples: five blanks before a negative value, six before the others.
QString ExampleCellText(Extended x);

void ResetMatrixWorkArea();

}  // namespace kv
