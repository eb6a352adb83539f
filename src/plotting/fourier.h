// The harmonic analysis of the Fourier window: f sampled over one period 0..2π, the integrals of
// f cos(kx) and f sin(kx) by the composite Simpson rule, and one step of the coefficient loop. The rule
// starts at 100 intervals and doubles them until the coefficient agrees to the decimals it is shown with.
#pragma once

#include <QString>
#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "core/types.h"

namespace kv {

constexpr int kFourierIntervals = 100;

// The intervals of the finest Simpson rule: 100 doubled 9 times.
constexpr int kFourierMaxIntervals = kFourierIntervals << 9;

// The samples of f at x_i = i * 2π / n, i = 0..n (n = `intervals`, even), as the long-formula evaluator
// gives them; a single undefined point takes its neighbours' value (linear from the two next to it). A
// sample is left out at a pole or a jump: when it and the sample before it are both non-zero and their
// ratio is above 10000 or below 0.0001. A sample below a trillionth of both its neighbours counts as zero
// there: it is a zero of f, not a pole. `undefinedFrom` is the first of the first two neighbouring
// samples where f is undefined: f has no value on a stretch of the period there, so it has no Fourier
// series.
struct PeriodSamples {
  std::vector<Extended> x, y;
  std::vector<bool> kept;
  std::optional<Extended> undefinedFrom;
  std::vector<std::size_t> patched;  // the single undefined points that took their neighbours' value
};
PeriodSamples SampleOverPeriod(const QString& formula, int intervals = kFourierIntervals);

// The samples of one formula at 100, 200, 400 ... intervals, each count sampled when first asked for.
class FourierSamples {
 public:
  explicit FourierSamples(QString formula) : formula_(std::move(formula)) {}
  // 100 * 2^level intervals.
  const PeriodSamples& Level(int level);
  // Where f is undefined on a stretch of the period, as the finest count of samples sees it.
  std::optional<Extended> UndefinedFrom();
  // A pole in 0..2π beside which |f| grows as 1/d or faster (1/X at 0, TAN(X) at π/2), so that the
  // integrals of the coefficients diverge: looked for at the ends, at the samples the rule leaves out or
  // fills in, and where |f| peaks at a thousand times its mean; a peak is placed by a golden section
  // search between its neighbours, and |f| read at 1e-4, 1e-6 and 1e-8 beside it.
  std::optional<Extended> NonIntegrablePole();

 private:
  int FinestLevel() const;
  QString formula_;
  std::vector<PeriodSamples> levels_;
};

enum class FourierFactor { One, Cosine, Sine };

// The Simpson integral over 0..2π of f(x) times 1, cos(kx) or sin(kx), over the kept samples; the
// positive and the negative products are summed apart.
Extended IntegrateOverPeriod(const PeriodSamples& samples, FourierFactor factor, int k);

// Coefficient k: a0 = (1/2π) ∫ f for k = 0, else a_k = (1/π) ∫ f cos(kx) and b_k = (1/π) ∫ f sin(kx);
// with the line of the result list: "k", tab, a, tab, and b for k >= 1 (5 decimals, locale separator).
// Each integral doubles its intervals from 100 until two counts give the coefficient to a quarter unit of
// the fifth decimal; one that has not settled at kFourierMaxIntervals is followed by kFourierUnsettledNote.
struct FourierCoefficient {
  Extended a = 0, b = 0;
  bool settled = true;
  QString line;
};
FourierCoefficient FourierCoefficientStep(FourierSamples& samples, int k);
inline constexpr char kFourierUnsettledNote[] = "   (not certain to the digits shown)";

// The order field: empty (blanks only) means 6; otherwise a whole number 1..36, or nothing.
std::optional<int> FourierOrderFromText(const QString& text);

}  // namespace kv
