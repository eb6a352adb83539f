#include "algebra/overdetermined_system.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

#include "core/exact_rationals.h"
#include "core/shared_state.h"

namespace kv {

int OverdeterminedEquations = 3;
int OverdeterminedUnknowns = 2;
LinearMatrix OverdeterminedMatrix{};
LinearVector OverdeterminedRightSide{};
LinearMatrix NormalMatrix{};
LinearVector NormalRightSide{};
LinearVector OverdeterminedSolution{};
bool OverdeterminedFailed = false;

namespace {
[[maybe_unused]] const bool overdeterminedResetRegistered = RegisterStateReset(ResetOverdeterminedState);
}  // namespace

void ResetOverdeterminedState() {
  OverdeterminedEquations = 3;
  OverdeterminedUnknowns = 2;
  OverdeterminedMatrix = {};
  OverdeterminedRightSide = {};
  NormalMatrix = {};
  NormalRightSide = {};
  OverdeterminedSolution = {};
  OverdeterminedFailed = false;
}

void BuildNormalEquations(const LinearMatrix& A, const LinearVector& b, LinearMatrix& N, int k, int m,
                          LinearVector& q) {
  k = std::clamp(k, 0, MaxLinearSystemSize);
  m = std::clamp(m, 0, MaxLinearSystemSize);
  for (int i = 1; i <= k; ++i) {
    for (int j = 1; j <= i; ++j) {
      double s = 0;
      for (int r = 1; r <= m; ++r) s += A[r][i] * A[r][j];
      N[i][j] = s;
      N[j][i] = s;
    }
    double s = 0;
    for (int r = 1; r <= m; ++r) s += b[r] * A[r][i];
    q[i] = s;
  }
}

void SolveOverdeterminedSystem(LinearMatrix& N, LinearVector q, LinearVector& x, bool& failed, int k) {
  failed = false;
  if (k < 1 || k > MaxLinearSystemSize) {
    failed = true;
    return;
  }
  double largest = 0;
  for (int i = 1; i <= k; ++i)
    for (int j = 1; j <= k; ++j) {
      if (!std::isfinite(N[i][j])) {
        failed = true;
        return;
      }
      largest = std::max(largest, std::fabs(N[i][j]));
    }
  const double threshold = 1e-10 * largest;
  LinearVector B = q;
  std::array<int, MaxLinearSystemSize + 1> pivots{};
  std::array<int, MaxLinearSystemSize + 1> rows{};
  std::array<int, MaxLinearSystemSize + 1> cols{};
  for (int step = 1; step <= k; ++step) {
    double big = 0;
    int r = 0;
    int c = 0;
    for (int j = 1; j <= k; ++j) {
      if (pivots[j] == 1) continue;
      for (int col = 1; col <= k; ++col) {
        if (pivots[col] > 1) {
          failed = true;
          return;
        }
        if (pivots[col] == 0 && std::fabs(N[j][col]) > big) {
          big = std::fabs(N[j][col]);
          r = j;
          c = col;
        }
      }
    }
    // Dependent columns leave rounding residues, not exact zeros, as pivots.
    if (r == 0 || !(big > 0) || big < threshold) {
      failed = true;
      return;
    }
    ++pivots[c];
    rows[step] = r;
    cols[step] = c;
    if (r != c) {
      std::swap(N[r], N[c]);
      std::swap(B[r], B[c]);
    }
    const double p = N[c][c];
    N[c][c] = 1;
    for (int j = 1; j <= k; ++j) N[c][j] /= p;
    B[c] /= p;
    for (int l = 1; l <= k; ++l) {
      if (l == c) continue;
      const double d = N[l][c];
      N[l][c] = 0;
      for (int j = 1; j <= k; ++j) N[l][j] -= d * N[c][j];
      B[l] -= d * B[c];
    }
  }
  for (int step = k; step >= 1; --step)
    if (rows[step] != cols[step])
      for (int i = 1; i <= k; ++i) std::swap(N[i][rows[step]], N[i][cols[step]]);
  for (int j = 1; j <= k; ++j)
    if (pivots[j] != 1 || !std::isfinite(B[j])) {
      failed = true;
      return;
    }
  for (int j = 1; j <= k; ++j) x[j] = B[j];
}

namespace {

// Below this part of its length a column counts as dependent: beyond it the solution's rounding would
// reach the digits shown.
constexpr Extended kIndependentPart = 1e-13L;

}  // namespace

std::optional<std::vector<Extended>> SolveLeastSquares(std::vector<std::vector<Extended>> a, std::vector<Extended> b,
                                                       Extended* uncertainty, Extended* determinant) {
  const std::size_t m = a.size(), k = m == 0 ? 0 : a[0].size();
  if (k == 0 || k > m || b.size() != m) return std::nullopt;
  std::vector<Extended> length(k, 0);
  for (std::size_t j = 0; j < k; ++j) {
    for (std::size_t r = 0; r < m; ++r) {
      if (!std::isfinite(a[r][j])) return std::nullopt;
      length[j] = std::hypot(length[j], a[r][j]);
    }
    if (!(length[j] > 0) || !std::isfinite(length[j])) return std::nullopt;
    for (std::size_t r = 0; r < m; ++r) a[r][j] /= length[j];
  }
  for (const Extended v : b)
    if (!std::isfinite(v)) return std::nullopt;
  Extended smallestPart = 1;
  // The reflections' determinants and the column exchanges: det(a) = ±(product of sigma)·(the lengths).
  Extended scaledDeterminant = 1;
  std::vector<std::size_t> column(k);
  for (std::size_t j = 0; j < k; ++j) column[j] = j;
  for (std::size_t s = 0; s < k; ++s) {
    std::size_t best = s;
    Extended bestNorm = -1;
    for (std::size_t j = s; j < k; ++j) {
      Extended norm = 0;
      for (std::size_t r = s; r < m; ++r) norm = std::hypot(norm, a[r][j]);
      if (norm > bestNorm) {
        bestNorm = norm;
        best = j;
      }
    }
    // Each column has length 1: what is left of it beside the columns before is its independent part.
    if (!(bestNorm > kIndependentPart)) return std::nullopt;
    smallestPart = std::min(smallestPart, bestNorm);
    if (best != s) {
      for (std::size_t r = 0; r < m; ++r) std::swap(a[r][s], a[r][best]);
      std::swap(column[s], column[best]);
      scaledDeterminant = -scaledDeterminant;
    }
    const Extended sigma = a[s][s] < 0 ? -bestNorm : bestNorm;
    scaledDeterminant *= sigma;
    std::vector<Extended> v(m, 0);
    v[s] = a[s][s] + sigma;
    for (std::size_t r = s + 1; r < m; ++r) v[r] = a[r][s];
    Extended vv = 0;
    for (std::size_t r = s; r < m; ++r) vv += v[r] * v[r];
    const auto reflect = [&](auto&& at) {
      Extended dot = 0;
      for (std::size_t r = s; r < m; ++r) dot += v[r] * at(r);
      const Extended f = 2 * dot / vv;
      for (std::size_t r = s; r < m; ++r) at(r) -= f * v[r];
    };
    for (std::size_t j = s + 1; j < k; ++j) reflect([&](std::size_t r) -> Extended& { return a[r][j]; });
    reflect([&](std::size_t r) -> Extended& { return b[r]; });
    a[s][s] = -sigma;
    for (std::size_t r = s + 1; r < m; ++r) a[r][s] = 0;
  }
  std::vector<Extended> y(k, 0), x(k, 0);
  for (std::size_t s = k; s-- > 0;) {
    Extended sum = b[s];
    for (std::size_t j = s + 1; j < k; ++j) sum -= a[s][j] * y[j];
    y[s] = sum / a[s][s];
    x[column[s]] = y[s] / length[column[s]];
    if (!std::isfinite(x[column[s]])) return std::nullopt;
  }
  if (uncertainty) *uncertainty = 1e-18L * Extended(m) / smallestPart;
  if (determinant && m == k) {
    *determinant = scaledDeterminant;
    for (const Extended l : length) *determinant *= l;
  }
  return x;
}

std::optional<std::vector<Extended>> ExactLeastSquares(const std::vector<std::vector<Extended>>& a,
                                                       const std::vector<Extended>& b) {
  const std::size_t m = a.size(), k = m == 0 ? 0 : a[0].size();
  if (k == 0 || k > m || b.size() != m) return std::nullopt;
  // A number that came through a double is taken as the decimal the double holds.
  const auto exact = [](Extended x) { return Extended(double(x)) == x ? RationalOfDouble(double(x)) : RationalOfExtended(x); };
  std::vector<std::vector<mpq_class>> q(m, std::vector<mpq_class>(k + 1));
  for (std::size_t r = 0; r < m; ++r) {
    if (a[r].size() != k) return std::nullopt;
    for (std::size_t j = 0; j <= k; ++j) {
      const Extended v = j < k ? a[r][j] : b[r];
      if (!std::isfinite(v)) return std::nullopt;
      q[r][j] = exact(v);
    }
  }
  // The normal equations with the right side as their last column.
  std::vector<std::vector<mpq_class>> n(k, std::vector<mpq_class>(k + 1));
  for (std::size_t i = 0; i < k; ++i)
    for (std::size_t j = 0; j <= k; ++j)
      for (std::size_t r = 0; r < m; ++r) n[i][j] += q[r][i] * q[r][j];
  for (std::size_t c = 0; c < k; ++c) {
    std::size_t pivot = c;
    while (pivot < k && sgn(n[pivot][c]) == 0) ++pivot;
    if (pivot == k) return std::nullopt;
    std::swap(n[pivot], n[c]);
    for (std::size_t i = c + 1; i < k; ++i) {
      if (sgn(n[i][c]) == 0) continue;
      const mpq_class f = n[i][c] / n[c][c];
      for (std::size_t j = c; j <= k; ++j) n[i][j] -= f * n[c][j];
    }
  }
  std::vector<mpq_class> x(k);
  std::vector<Extended> result(k);
  for (std::size_t i = k; i-- > 0;) {
    mpq_class sum = n[i][k];
    for (std::size_t j = i + 1; j < k; ++j) sum -= n[i][j] * x[j];
    x[i] = sum / n[i][i];
    result[i] = ExtendedOfRational(x[i]);
    if (!std::isfinite(result[i])) return std::nullopt;
  }
  return result;
}

}  // namespace kv
