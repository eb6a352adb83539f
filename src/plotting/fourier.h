// The harmonic analysis of the Fourier window: f sampled over one period 0..2π, the integrals of
// f cos(kx) and f sin(kx) by the composite Simpson rule, and one step of the coefficient loop.
#pragma once

#include <QString>
#include <array>
#include <optional>

#include "core/types.h"

namespace kv {

constexpr int kFourierIntervals = 100;

// The samples of f at x_i = i * 2π / 100, i = 0..100, as the long-formula evaluator gives them (an
// undefined point counts 0). A sample is left out at a pole or a jump: when it and the sample before
// it are both non-zero and their ratio is above 10000 or below 0.0001. A sample below a trillionth of
// both its neighbours counts as zero there: it is a zero of f, not a pole.
struct PeriodSamples {
  std::array<Extended, kFourierIntervals + 1> x{};
  std::array<Extended, kFourierIntervals + 1> y{};
  std::array<bool, kFourierIntervals + 1> kept{};
};
PeriodSamples SampleOverPeriod(const QString& formula);

enum class FourierFactor { One, Cosine, Sine };

// The Simpson integral over 0..2π of f(x) times 1, cos(kx) or sin(kx), over the kept samples; the
// positive and the negative products are summed apart.
Extended IntegrateOverPeriod(const PeriodSamples& samples, FourierFactor factor, int k);

// Coefficient k: a0 = (1/2π) ∫ f for k = 0, else a_k = (1/π) ∫ f cos(kx) and b_k = (1/π) ∫ f sin(kx);
// with the line of the result list: "k", tab, a, tab, and b for k >= 1 (5 decimals, locale separator).
struct FourierCoefficient {
  Extended a = 0, b = 0;
  QString line;
};
FourierCoefficient FourierCoefficientStep(const PeriodSamples& samples, int k);

// The order field: empty (blanks only) means 6; otherwise a whole number 1..36, or nothing.
std::optional<int> FourierOrderFromText(const QString& text);

}  // namespace kv
