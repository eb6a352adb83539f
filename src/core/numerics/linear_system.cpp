#include "core/numerics/linear_system.h"

#include <cmath>
#include <utility>

#include "core/shared_state.h"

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
  auto faulted = [](double v) { return !std::isfinite(v); };

  double largestRowSum = 0.0;
  for (int i = 1; i <= n; ++i) {
    double rowSum = 0.0;
    for (int j = 1; j <= n; ++j) rowSum += std::fabs(A[i][j]);
    if (rowSum > largestRowSum) largestRowSum = rowSum;
    x[i] = b[i];
  }
  const double eps = 1e-10 * largestRowSum;

  for (int k = 1; k <= n; ++k) {
    int pivotRow = k;
    double pivot = 0.0;
    for (int i = k; i <= n; ++i) {
      if (std::fabs(A[i][k]) > std::fabs(pivot)) {
        pivot = A[i][k];
        pivotRow = i;
      }
    }
    if (std::fabs(pivot) < eps || pivot == 0.0 || faulted(pivot)) {
      LinearSystemFailed = true;
      return;
    }
    if (pivotRow != k) {
      std::swap(x[pivotRow], x[k]);
      for (int j = 1; j <= n; ++j) std::swap(A[pivotRow][j], A[k][j]);
    }
    for (int i = k + 1; i <= n; ++i) {
      const double m = A[i][k] / pivot;
      A[i][k] = m;
      x[i] = x[i] - m * x[k];
      if (faulted(x[i])) {
        LinearSystemFailed = true;
        return;
      }
      for (int j = k + 1; j <= n; ++j) {
        A[i][j] = A[i][j] - m * A[k][j];
        if (faulted(A[i][j])) {
          LinearSystemFailed = true;
          return;
        }
      }
    }
  }

  for (int k = n; k >= 1; --k) {
    double s = x[k];
    for (int j = k + 1; j <= n; ++j) s -= A[k][j] * x[j];
    x[k] = s / A[k][k];
    if (faulted(x[k])) {
      LinearSystemFailed = true;
      return;
    }
  }
}

}  // namespace kv
