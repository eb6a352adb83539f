/*
 * Holds the cosine and sine coefficients of a harmonic analysis in global tables and adds up their
 * partial sum for one x; a registered state reset empties them.
 */
#include "graph2d/fourier_sum.h"

#include <algorithm>
#include <cmath>

#include "core/shared_state.h"

namespace kv {

std::array<Extended, kMaxFourierTerms + 1> FourierCosineCoefficients{};
std::array<Extended, kMaxFourierTerms + 1> FourierSineCoefficients{};
std::uint8_t FourierTermCount = 0;

namespace {

constexpr Extended kTrigArgumentLimit = 9223372036854775808.0L;  // 2^63

[[maybe_unused]] const bool fourierSumResetRegistered = RegisterStateReset(ClearFourierCoefficients);

}  // namespace

void ClearFourierCoefficients() {
  FourierCosineCoefficients.fill(0);
  FourierSineCoefficients.fill(0);
  FourierTermCount = 0;
}

Extended EvaluateFourierSum(Extended X) {
  Extended s = 0;
  // The cap keeps k inside the 37 table entries whatever the count says.
  const int n = std::min<int>(FourierTermCount, kMaxFourierTerms);
  for (int k = 1; k <= n; ++k) {
    const Extended a = k * X;
    // Written as a negation so that NaN is skipped too: for x = NaN the result is a0 alone.
    if (!(std::fabs(a) < kTrigArgumentLimit)) continue;
    s = (std::cos(a) * FourierCosineCoefficients[size_t(k)] + s) + std::sin(a) * FourierSineCoefficients[size_t(k)];
  }
  return FourierCosineCoefficients[0] + s;
}

}  // namespace kv
