#include "algebra/overdetermined_system.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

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

}  // namespace kv
