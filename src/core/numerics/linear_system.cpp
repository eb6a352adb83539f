#include "core/numerics/linear_system.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/shared_state.h"
#include "core/types.h"

namespace kv {

int LinearSystemSize = 0;
LinearMatrix LinearSystemMatrix{};
LinearVector LinearSystemRightSide{};
LinearVector LinearSystemSolution{};
bool LinearSystemFailed = false;

namespace {
[[maybe_unused]] const bool linearSystemResetRegistered =
    RegisterStateReset([] { ResetLinearSystemWorkArea(); });
}  // namespace

void ResetLinearSystemWorkArea() {
  LinearSystemSize = 0;
  LinearSystemMatrix = {};
  LinearSystemRightSide = {};
  LinearSystemSolution = {};
  LinearSystemFailed = false;
}

void SolveLinearSystem(int n, LinearMatrix A, LinearVector b, LinearVector& x) {
  LinearSystemFailed = false;
  if (n <= 0) return;
  if (n > MaxLinearSystemSize) {
    LinearSystemFailed = true;
    return;
  }
  // A value that is not finite stands for the floating-point fault that stops the solve.
  auto faulted = [](Extended v) { return !std::isfinite(v); };

  // Each row and then each column is scaled by a power of two (exactly) so that its largest entry lies in
  // [0.5, 1): the pivot test below then judges the matrix itself, not the units of its equations and
  // unknowns (a row of 1E-17 beside rows of 1, or a column of x^5 at x = 1E5, is no reason to refuse).
  std::array<std::array<Extended, MaxLinearSystemSize + 1>, MaxLinearSystemSize + 1> a{};
  std::array<Extended, MaxLinearSystemSize + 1> y{};
  std::array<int, MaxLinearSystemSize + 1> columnExponent{};
  const auto exponentOf = [](Extended largest) { return std::ilogb(largest) + 1; };
  for (int i = 1; i <= n; ++i) {
    Extended largest = 0;
    for (int j = 1; j <= n; ++j) {
      if (faulted(A[i][j])) {
        LinearSystemFailed = true;
        return;
      }
      largest = std::max(largest, std::fabs(Extended(A[i][j])));
    }
    if (largest == 0 || faulted(b[i])) {
      LinearSystemFailed = true;
      return;
    }
    const int e = exponentOf(largest);
    for (int j = 1; j <= n; ++j) a[i][j] = std::ldexp(Extended(A[i][j]), -e);
    y[i] = std::ldexp(Extended(b[i]), -e);
  }
  for (int j = 1; j <= n; ++j) {
    Extended largest = 0;
    for (int i = 1; i <= n; ++i) largest = std::max(largest, std::fabs(a[i][j]));
    if (largest == 0) {
      LinearSystemFailed = true;
      return;
    }
    columnExponent[j] = exponentOf(largest);
    for (int i = 1; i <= n; ++i) a[i][j] = std::ldexp(a[i][j], -columnExponent[j]);
  }

  Extended largestRowSum = 0;
  for (int i = 1; i <= n; ++i) {
    Extended rowSum = 0;
    for (int j = 1; j <= n; ++j) rowSum += std::fabs(a[i][j]);
    largestRowSum = std::max(largestRowSum, rowSum);
  }
  const Extended eps = 1e-10L * largestRowSum;

  for (int k = 1; k <= n; ++k) {
    int pivotRow = k;
    Extended pivot = 0;
    for (int i = k; i <= n; ++i) {
      if (std::fabs(a[i][k]) > std::fabs(pivot)) {
        pivot = a[i][k];
        pivotRow = i;
      }
    }
    if (std::fabs(pivot) < eps || pivot == 0 || faulted(pivot)) {
      LinearSystemFailed = true;
      return;
    }
    if (pivotRow != k) {
      std::swap(y[pivotRow], y[k]);
      std::swap(a[pivotRow], a[k]);
    }
    for (int i = k + 1; i <= n; ++i) {
      const Extended m = a[i][k] / pivot;
      a[i][k] = m;
      y[i] -= m * y[k];
      if (faulted(y[i])) {
        LinearSystemFailed = true;
        return;
      }
      for (int j = k + 1; j <= n; ++j) {
        a[i][j] -= m * a[k][j];
        if (faulted(a[i][j])) {
          LinearSystemFailed = true;
          return;
        }
      }
    }
  }

  for (int k = n; k >= 1; --k) {
    Extended s = y[k];
    for (int j = k + 1; j <= n; ++j) s -= a[k][j] * y[j];
    y[k] = s / a[k][k];
    if (faulted(y[k])) {
      LinearSystemFailed = true;
      return;
    }
  }
  // Unknown j was solved for in units of 2^columnExponent[j].
  LinearVector solution = x;
  for (int j = 1; j <= n; ++j) {
    solution[j] = double(std::ldexp(y[j], -columnExponent[j]));
    if (!std::isfinite(solution[j])) {
      LinearSystemFailed = true;
      return;
    }
  }
  x = solution;
}

}  // namespace kv
