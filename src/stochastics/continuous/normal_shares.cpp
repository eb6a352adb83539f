/*
 * Turns bounds and parameters into normal probabilities and their display text. The mean is
 * subtracted in rationals and rounded only afterwards; tails then come from erfc, which keeps
 * small values that 1 - erf would cancel to zero.
 */
#include "stochastics/continuous/normal_shares.h"

#include <cfloat>
#include <cmath>
#include <limits>
#include <numbers>

#include "core/exact_rationals.h"
#include "core/significant_text.h"

namespace kv {

namespace {

// |bound - m| / |s| / sqrt(2) from the typed decimals: a bound close to a large mean loses no digits to the
// binary roundings of the two.
Extended Distance(double bound, double m, double s) {
  mpq_class d = RationalOfDouble(bound) - RationalOfDouble(m);
  mpq_class spread = RationalOfDouble(s);
  d = abs(d) / abs(spread);
  return ExtendedOfRational(d) / std::sqrt(2.0L);
}

}  // namespace

NormalShares NormalSharesOf(double low, double high, double m, double s) {
  const Extended zHigh = Distance(high, m, s), zLow = Distance(low, m, s);
  NormalShares shares;
  shares.above = 0.5L * std::erfc(zHigh);
  shares.below = 0.5L * std::erfc(zLow);
  // Distance drops the sign, so the halves add up only with the mean between the bounds: at m ± s
  // each erf is about 0.683, and so is the share.
  shares.between = 0.5L * (std::erf(zHigh) + std::erf(zLow));
  return shares;
}

NormalTableValue NormalTableValues(double mean, double variance, double x) {
  const Extended d = ExtendedOfRational(RationalOfDouble(x) - RationalOfDouble(mean));
  const Extended v = ExtendedOfRational(RationalOfDouble(variance));
  NormalTableValue value;
  value.density = std::exp(-d * d / (2 * v)) / std::sqrt(2 * std::numbers::pi_v<Extended> * v);
  // For x below the mean the argument is positive, giving the small lower tail directly; x = mean
  // gives 0.5.
  value.distribution = 0.5L * std::erfc(-d / std::sqrt(2 * v));
  return value;
}

QString NormalShareText(Extended share, int precision) {
  if (share != 0 && std::isfinite(share) && std::fabs(share) < LDBL_MIN)
    return CertainShortText(share, std::numeric_limits<Extended>::denorm_min() / 2, 6);
  return FixedSignificantText(share, 5, precision);
}

}  // namespace kv
