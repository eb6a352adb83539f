#include "algebra/complex_system.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include "algebra/overdetermined_system.h"
#include "core/exact_rationals.h"
#include "core/number_text.h"
#include "core/significant_text.h"

namespace kv {

namespace {

// A part within the rounding of the elimination against the largest part is 0 (no "-0.000000"); a small
// one that is not keeps its significant digits.
QString ComplexPartText(Extended x, Extended largest) {
  if (x == 0 || std::fabs(x) <= 64 * std::numeric_limits<Extended>::epsilon() * largest) x = 0;
  return std::fabs(x) >= 1e12L ? ShortText(x) : FixedSignificantText(x, 6);
}

// Extended precision holds 18 significant decimal digits; the elimination's roundings take the last.
constexpr int kCarriedDigits = 17;

// x rounded to the digits the elimination carries, so that a determinant that is exactly a half (102.5)
// is shown as one.
Extended CarriedDigits(Extended x) {
  // Below 1/4 there is no half to keep.
  if (!std::isfinite(x) || std::fabs(x) < 0.25L) return x;
  const int shift = kCarriedDigits - 1 - int(std::floor(std::log10(std::fabs(x))));
  if (shift >= 0) {
    const Extended scale = std::pow(Extended(10), shift);
    return std::nearbyint(x * scale) / scale;
  }
  const Extended unit = std::pow(Extended(10), -shift);
  return std::nearbyint(x / unit) * unit;
}

// The determinant of the cells' decimals by elimination on exact fractions, rounded once (the pivots'
// roundings left 9999999999.99999 for 1E10), and, when `B` is given and the determinant is not 0, the
// exact solution into B.
Extended ExactElimination(int N, const RealFormMatrix& A, RealFormVector* B) {
  const std::size_t n = static_cast<std::size_t>(N);
  std::vector<std::vector<mpq_class>> m(n, std::vector<mpq_class>(n + 1));
  for (std::size_t i = 0; i < n; ++i)
    for (std::size_t j = 0; j <= n; ++j) {
      const Extended v = j < n ? A[i + 1][j + 1] : (B ? (*B)[i + 1] : Extended(0));
      if (!std::isfinite(v)) return std::numeric_limits<Extended>::quiet_NaN();
      m[i][j] = RationalOfExtended(v);
    }
  mpq_class det = 1;
  for (std::size_t k = 0; k < n; ++k) {
    std::size_t pivot = k;
    while (pivot < n && sgn(m[pivot][k]) == 0) ++pivot;
    if (pivot == n) return 0;
    if (pivot != k) {
      std::swap(m[pivot], m[k]);
      det = -det;
    }
    det *= m[k][k];
    for (std::size_t i = k + 1; i < n; ++i) {
      if (sgn(m[i][k]) == 0) continue;
      const mpq_class q = m[i][k] / m[k][k];
      for (std::size_t j = k + 1; j <= n; ++j) m[i][j] -= q * m[k][j];
    }
  }
  if (B) {
    std::vector<mpq_class> x(n);
    for (std::size_t i = n; i-- > 0;) {
      mpq_class sum = m[i][n];
      for (std::size_t j = i + 1; j < n; ++j) sum -= m[i][j] * x[j];
      x[i] = sum / m[i][i];
    }
    for (std::size_t i = 0; i < n; ++i) (*B)[i + 1] = ExtendedOfRational(x[i]);
  }
  return ExtendedOfRational(det);
}

}  // namespace

void BuildRealForm(const ComplexSystem& s, RealFormMatrix& R, RealFormVector& r) {
  R = {};
  r = {};
  const int n = std::min(s.n, MaxComplexOrder);
  for (int i = 1; i <= n; ++i) {
    for (int j = 1; j <= n; ++j) {
      R[2 * i - 1][2 * j - 1] = s.reA[i][j];
      R[2 * i - 1][2 * j] = -s.imA[i][j];
      R[2 * i][2 * j - 1] = s.imA[i][j];
      R[2 * i][2 * j] = s.reA[i][j];
    }
    r[2 * i - 1] = s.reB[i];
    r[2 * i] = s.imB[i];
  }
}

bool SolveComplexGauss(int N, RealFormMatrix& A, Extended& Det, RealFormVector& B) {
  Det = 1;
  if (N < 1 || N > MaxRealFormOrder) return false;
  Extended largest = 0;
  for (int i = 1; i <= N; ++i)
    for (int j = 1; j <= N; ++j) {
      if (!std::isfinite(A[i][j])) return false;
      largest = std::max(largest, std::fabs(A[i][j]));
    }
  const Extended threshold = 1e-10L * largest;
  std::array<int, MaxRealFormOrder + 1> pivotColumn{};
  std::array<int, MaxRealFormOrder + 1> pivotRow{};
  std::array<Extended, MaxRealFormOrder + 1> saved{};
  for (int k = 1; k <= N; ++k) {
    int r = k;
    int c = k;
    Extended p = A[k][k];
    for (int i = k; i <= N; ++i)
      for (int j = k; j <= N; ++j)
        if (std::fabs(A[i][j]) > std::fabs(p)) {
          p = A[i][j];
          r = i;
          c = j;
        }
    pivotColumn[k] = c;
    pivotRow[k] = r;
    if (r != k) Det = -Det;
    if (c != k) Det = -Det;
    Det *= p;
    if (!(std::fabs(p) >= threshold) || p == 0 || !std::isfinite(p)) return false;
    if (r != k) {
      std::swap(A[r], A[k]);
      std::swap(B[r], B[k]);
    }
    if (c != k)
      for (int i = 1; i <= N; ++i) std::swap(A[i][c], A[i][k]);
    for (int i = 1; i <= N; ++i) {
      saved[i] = A[i][k];
      A[i][k] = 0;
    }
    saved[k] = 0;
    A[k][k] = 1;
    for (int j = 1; j <= N; ++j) A[k][j] /= p;
    B[k] /= p;
    for (int i = 1; i <= N; ++i) {
      if (i == k) continue;
      for (int j = 1; j <= N; ++j) A[i][j] -= saved[i] * A[k][j];
      B[i] -= saved[i] * B[k];
      if (!std::isfinite(B[i])) return false;
    }
  }
  for (int k = N; k >= 1; --k)
    if (pivotColumn[k] != k) {
      std::swap(A[k], A[pivotColumn[k]]);
      std::swap(B[k], B[pivotColumn[k]]);
    }
  for (int k = N; k >= 1; --k)
    if (pivotRow[k] != k)
      for (int i = 1; i <= N; ++i) std::swap(A[i][k], A[i][pivotRow[k]]);
  for (int i = 1; i <= N; ++i)
    if (!std::isfinite(B[i])) return false;
  return true;
}

bool SolveComplexRealForm(int N, const RealFormMatrix& A, RealFormVector& B, Extended& Det, Extended& uncertainty) {
  uncertainty = 0;
  std::vector<std::vector<Extended>> rows(static_cast<std::size_t>(N), std::vector<Extended>(static_cast<std::size_t>(N)));
  std::vector<Extended> right(static_cast<std::size_t>(N));
  for (int i = 1; i <= N; ++i) {
    for (int j = 1; j <= N; ++j) rows[std::size_t(i - 1)][std::size_t(j - 1)] = A[i][j];
    right[std::size_t(i - 1)] = B[i];
  }
  // The typed numbers' exact fractions decide and give the solution, rounded once: the elimination's
  // pivot bound let 100000 100000 / 100000 100000.00001 through with -99997.999958 for -99998.
  RealFormVector exact = B;
  const Extended exactDet = ExactElimination(N, A, &exact);
  if (std::isfinite(exactDet)) {
    Det = exactDet;
    if (Det == 0) return false;
    B = exact;
    return true;
  }
  RealFormMatrix inverse = A;
  if (!SolveComplexGauss(N, inverse, Det, B)) {
    const std::optional<std::vector<Extended>> x = SolveLeastSquares(std::move(rows), std::move(right), &uncertainty, &Det);
    if (!x) return false;
    for (int k = 1; k <= N; ++k) B[k] = (*x)[std::size_t(k - 1)];
  }
  return true;
}

QStringList ComplexResultLines(int n, const RealFormVector& x, Extended det, Extended uncertainty) {
  QStringList lines;
  n = std::min(n, MaxComplexOrder);
  Extended largest = 0;
  for (int k = 1; k <= 2 * n; ++k)
    if (std::isfinite(x[k])) largest = std::max(largest, std::fabs(x[k]));
  for (int i = 1; i <= n; ++i) {
    QString re = ComplexPartText(x[2 * i - 1], largest), im = ComplexPartText(x[2 * i], largest);
    const Extended error = uncertainty * largest;
    bool certain = true;
    for (const auto& [part, text] : {std::pair{x[2 * i - 1], &re}, std::pair{x[2 * i], &im}}) {
      if (part == 0 || std::fabs(part) <= 64 * std::numeric_limits<Extended>::epsilon() * largest || !(error > 5e-7L)) continue;
      // Six decimals would show digits the rounding of a nearly singular system has reached.
      *text = ShortText(part, std::clamp(int(std::floor(std::log10(std::fabs(part) / (2 * error)))), 1, 18));
      certain = false;
    }
    lines << QStringLiteral(" z %1 ").arg(i) + (certain ? QStringLiteral("= ") : QStringLiteral("~ ")) + re +
                 (im.startsWith(u'-') ? QStringLiteral(" ") : QStringLiteral(" +")) + im + QStringLiteral(" i");
  }
  // The determinant with its decimals (102.5 is not 102), the elimination's remainder taken off.
  if (std::isfinite(det)) lines << QStringLiteral(" DET = ") + ResultNumberOrSignificantText(CarriedDigits(det));
  return lines;
}

}  // namespace kv
