#include "algebra/matrix_operations.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "core/decimal_separator.h"
#include "core/number_text.h"
#include "core/shared_state.h"
#include "core/exact_rationals.h"

namespace kv {

MatrixArray InverseInput{};
MatrixArray InverseOutput{};

namespace {

[[maybe_unused]] const bool matrixResetRegistered = RegisterStateReset(ResetMatrixWorkArea);

}  // namespace

void ResetMatrixWorkArea() {
  InverseInput = {};
  InverseOutput = {};
}

std::optional<MatrixOperation> MatrixOperationOf(const QString& text) {
  const QString t = text.trimmed();
  if (t == QLatin1String("+")) return MatrixOperation::Add;
  if (t == QLatin1String("-")) return MatrixOperation::Subtract;
  if (t == QLatin1String("*")) return MatrixOperation::Multiply;
  return std::nullopt;
}

ExtendedMatrix CombineMatrices(int n, Extended f1, const ExtendedMatrix& A, MatrixOperation op, Extended f2,
                               const ExtendedMatrix& B) {
  ExtendedMatrix C{};
  n = std::min(n, MaxMatrixOrder);
  for (int p = 1; p <= n; ++p) {
    for (int d = 1; d <= n; ++d) {
      Extended c = 0;
      switch (op) {
        case MatrixOperation::Add:
          c = f1 * A[d][p] + f2 * B[d][p];
          break;
        case MatrixOperation::Subtract:
          c = f1 * A[d][p] - f2 * B[d][p];
          break;
        case MatrixOperation::Multiply:
          for (int l = 1; l <= n; ++l) c += ((f1 * A[d][l]) * f2) * B[l][p];
          break;
      }
      C[d][p] = c;
    }
  }
  return C;
}

bool InvertMatrix(int n, MatrixArray a, MatrixArray& target) {
  if (n < 1 || n > MaxMatrixOrder) return false;
  std::array<int, MaxMatrixOrder + 1> p{};
  std::array<double, MaxMatrixOrder + 1> h{};
  std::array<double, MaxMatrixOrder + 1> g{};
  for (int i = 1; i <= n; ++i) p[i] = i;
  for (int k = 1; k <= n; ++k) {
    int r = k;
    double v = a[k][k];
    for (int j = k + 1; j <= n; ++j) {
      if (std::fabs(a[k][j]) > std::fabs(v)) {
        r = j;
        v = a[k][j];
      }
    }
    if (!(std::fabs(v) >= 1e-10) || !std::isfinite(v)) return false;
    v = 1 / v;
    for (int i = 1; i <= n; ++i) {
      h[i] = a[i][r];
      a[i][r] = a[i][k];
      a[i][k] = -h[i] * v;
      a[k][i] = a[k][i] * v;
      g[i] = a[k][i];
    }
    a[k][k] = v;
    std::swap(p[k], p[r]);
    for (int i = 1; i <= n; ++i) {
      if (i == k) continue;
      for (int j = 1; j <= n; ++j) {
        if (j == k) continue;
        a[i][j] = a[i][j] - g[j] * h[i];
      }
    }
  }
  for (int k = 1; k <= n; ++k) {
    while (p[k] != k) {
      const int r = p[k];
      std::swap(a[k], a[r]);
      p[k] = p[r];
      p[r] = r;
    }
  }
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j)
      if (!std::isfinite(a[i][j])) return false;
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j) target[i][j] = a[i][j];
  return true;
}

Extended MatrixDeterminant(int n, const ExtendedMatrix& a) {
  if (n < 2 || n > MaxMatrixOrder) return 0;
  for (int r = 1; r <= n; ++r)
    for (int c = 1; c <= n; ++c)
      if (!std::isfinite(a[r][c])) return std::numeric_limits<Extended>::quiet_NaN();
  // The elimination runs on the cells' decimals as exact fractions, so that no pivot, small or not,
  // costs a digit: the value is the determinant of the numbers in the cells, rounded once.
  std::array<std::array<mpq_class, MaxMatrixOrder + 1>, MaxMatrixOrder + 1> A;
  for (int r = 1; r <= n; ++r)
    for (int c = 1; c <= n; ++c) A[r][c] = RationalOfExtended(a[r][c]);
  mpq_class determinant = 1;
  for (int k = 1; k <= n; ++k) {
    int pivotRow = 0;
    for (int r = k; r <= n && pivotRow == 0; ++r)
      if (sgn(A[r][k]) != 0) pivotRow = r;
    if (pivotRow == 0) return 0;
    if (pivotRow != k) {
      std::swap(A[k], A[pivotRow]);
      determinant = -determinant;
    }
    determinant *= A[k][k];
    for (int i = k + 1; i <= n; ++i) {
      if (sgn(A[i][k]) == 0) continue;
      const mpq_class q = A[i][k] / A[k][k];
      for (int c = k + 1; c <= n; ++c) A[i][c] -= q * A[k][c];
    }
  }
  return ExtendedOfRational(determinant);
}

namespace {

// Six decimals while the digits reach them; a small value that is no noise with four significant digits
// in exponent form, which takes no more places than the six decimals (3.333E-4 for 0.000333333).
QString CellNumberText(Extended x, Extended Scale) {
  const QString fixed = UnpaddedFixedText(x, 6, 15);
  if (KeepsFourSignificantDigits(x, 6) || WithinRoundingNoise(x, Scale)) return fixed;
  return ScientificText(x, 4);
}

// The place of the separator, or of the end of the integer part of a text without one (1E-7, 100).
qsizetype IntegerEnd(const QString& number) {
  const qsizetype separator = number.indexOf(DecimalSeparatorChar());
  if (separator >= 0) return separator;
  const qsizetype exponent = number.indexOf(u'E');
  return exponent >= 0 ? exponent : number.size();
}

}  // namespace

ExtendedMatrix CombinationMagnitudes(int n, Extended f1, const ExtendedMatrix& A, MatrixOperation op, Extended f2,
                                     const ExtendedMatrix& B) {
  ExtendedMatrix M{};
  n = std::min(n, MaxMatrixOrder);
  for (int p = 1; p <= n; ++p)
    for (int d = 1; d <= n; ++d) {
      Extended m = 0;
      if (op == MatrixOperation::Multiply) {
        for (int l = 1; l <= n; ++l) m += std::fabs(((f1 * A[d][l]) * f2) * B[l][p]);
      } else {
        m = std::fabs(f1 * A[d][p]) + std::fabs(f2 * B[d][p]);
      }
      M[d][p] = m;
    }
  return M;
}

std::optional<ExtendedMatrix> ExactInverse(int n, const ExtendedMatrix& a) {
  if (n < 1 || n > MaxMatrixOrder) return std::nullopt;
  for (int r = 1; r <= n; ++r)
    for (int c = 1; c <= n; ++c)
      if (!std::isfinite(a[r][c])) return std::nullopt;
  // Columns 1..n hold the matrix, n + 1..2n the identity that becomes the inverse.
  std::array<std::array<mpq_class, 2 * MaxMatrixOrder + 1>, MaxMatrixOrder + 1> A;
  for (int r = 1; r <= n; ++r)
    for (int c = 1; c <= 2 * n; ++c) A[r][c] = c <= n ? RationalOfExtended(a[r][c]) : mpq_class(c - n == r ? 1 : 0);
  for (int k = 1; k <= n; ++k) {
    int pivotRow = 0;
    for (int r = k; r <= n && pivotRow == 0; ++r)
      if (sgn(A[r][k]) != 0) pivotRow = r;
    if (pivotRow == 0) return std::nullopt;
    std::swap(A[k], A[pivotRow]);
    const mpq_class pivot = A[k][k];
    for (int c = k; c <= 2 * n; ++c) A[k][c] /= pivot;
    for (int i = 1; i <= n; ++i) {
      if (i == k || sgn(A[i][k]) == 0) continue;
      const mpq_class q = A[i][k];
      for (int c = k; c <= 2 * n; ++c) A[i][c] -= q * A[k][c];
    }
  }
  ExtendedMatrix inverse{};
  for (int r = 1; r <= n; ++r)
    for (int c = 1; c <= n; ++c) inverse[r][c] = ExtendedOfRational(A[r][n + c]);
  return inverse;
}

std::optional<QString> MatrixCellText(Extended x, Extended Scale) {
  if (!std::isfinite(x) || x < -1000000 || x >= 10000000) return std::nullopt;
  const QString number = CellNumberText(x, Scale);
  const qsizetype separator = IntegerEnd(number);
  // 9999999.9999999 rounds up to eight integer digits, which the cell mask has no room for.
  if (separator > 8 || (separator == 8 && !number.startsWith(u'-'))) return std::nullopt;
  return QString(int(std::max<qsizetype>(0, 7 - separator)), u' ') + number;
}

QString ResultCellText(Extended c, Extended Scale) {
  return QStringLiteral("     ") + CellNumberText(c, Scale);
}

QString ExampleCellText(Extended x) { return QString(x < 0 ? 5 : 6, u' ') + EightDigitNumberText(x); }

}  // namespace kv
