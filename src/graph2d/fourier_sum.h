// The coefficients of the last harmonic analysis and the partial Fourier sum the graph draws from
// them: a0 + sum over k = 1..n of (a_k cos(kx) + b_k sin(kx)).
#pragma once

#include <array>
#include <cstdint>

#include "core/types.h"

namespace kv {

constexpr int kMaxFourierTerms = 36;

// a0, a1 ... a36.
extern std::array<Extended, kMaxFourierTerms + 1> FourierCosineCoefficients;
// b1 ... b36 at their indices; entry 0 stays 0.
extern std::array<Extended, kMaxFourierTerms + 1> FourierSineCoefficients;
// The order n of the last calculation (at most kMaxFourierTerms).
extern std::uint8_t FourierTermCount;

// The partial sum at x (radians). A term whose k x is too large for the sine and cosine (2^63 and
// more in magnitude) adds nothing.
Extended EvaluateFourierSum(Extended X);

// Clears both tables and the count.
void ClearFourierCoefficients();

}  // namespace kv
